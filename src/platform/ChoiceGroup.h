#pragma once

#include <QObject>
#include <QVariant>
#include <vector>

class QAbstractButton;
class QButtonGroup;

namespace platform {

// A single choice among rows: at most one selected value (none at first), rows bound to their
// values, and one enabled flag that locks every row at once. The user can move the selection to
// another row but never clear it; the program can set or clear it. A row checked by any path (a
// tap, a key, an accessible Toggle or Press action) selects its value.
class ChoiceGroup : public QObject {
    Q_OBJECT
public:
    explicit ChoiceGroup(QObject* parent = nullptr);
    ~ChoiceGroup() override;

    // Binds a row to a value; the row becomes checkable and takes the group's enabled flag. The
    // group does not own its rows.
    void addChoice(QAbstractButton* row, const QVariant& value);
    int count() const { return static_cast<int>(choices_.size()); }
    QAbstractButton* rowAt(int index) const;
    QVariant valueAt(int index) const;

    // Invalid while nothing is selected.
    QVariant selectedValue() const;
    int selectedIndex() const { return selected_; }
    // Selects the row of `value`; a value of no row (an invalid one included) clears the selection.
    void setSelectedValue(const QVariant& value);
    void clearSelection() { setSelectedValue(QVariant()); }

    // A locked group refuses every tap and key and keeps its selection.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

Q_SIGNALS:
    // The selection changed, by the user or by the program (invalid when cleared).
    void selectedValueChanged(const QVariant& value);
    // The user picked a row (also emitted when the row was already selected).
    void picked(const QVariant& value);

private:
    struct Choice {
        QAbstractButton* row;
        QVariant value;
    };
    void select(int index);
    void showSelection();
    void onRowClicked(QAbstractButton* row);
    void onRowToggled(QAbstractButton* row, bool checked);
    int indexOf(const QAbstractButton* row) const;

    QButtonGroup* buttons_;
    std::vector<Choice> choices_;
    int selected_ = -1;
    bool enabled_ = true;
    // Set while the group itself checks and unchecks rows, so that is not taken for the user's.
    bool showing_ = false;
    // The row whose check in the current press already announced the pick.
    QAbstractButton* pickedInPress_ = nullptr;
};

} // namespace platform
