#pragma once

#include <QObject>
#include <QString>

namespace pelmora {

// The single choice of one questionnaire item, shared by all its options: the value of the
// selected option (none at first) and a lock that disables every choice control at once. A
// selection can move to another option but never be cleared.
class AnswerGroup : public QObject {
    Q_OBJECT
public:
    explicit AnswerGroup(QObject* parent = nullptr);

    bool hasSelection() const { return selectedIndex_ >= 0; }
    // Position of the selected option in its item, -1 for none.
    int selectedIndex() const { return selectedIndex_; }
    // Point value text of the selected option, empty for none.
    QString selectedValue() const { return selectedValue_; }

    // Selects the option at index with its value; refused (false) while the group is locked or
    // for a negative index.
    bool select(int index, const QString& value);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

Q_SIGNALS:
    void selectionChanged(int index);
    void enabledChanged(bool enabled);

private:
    int selectedIndex_ = -1;
    QString selectedValue_;
    bool enabled_ = true;
};

} // namespace pelmora
