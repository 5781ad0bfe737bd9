#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

class QAbstractButton;
class QHBoxLayout;

namespace platform {

// A row of tabs with exactly one selected as soon as it has tabs. Each tab is a checkable button
// named "tab<index>" whose accessible name is its caption. Every tab is a stop of the keyboard's
// Tab order, and a tab checked by any path (a tap, a key, an accessible action) selects it.
class TabBar : public QWidget {
    Q_OBJECT
public:
    // What the bar is to screen readers: page tabs that switch what is shown under them, or one
    // choice among values shown as radio buttons (a patient's sex, say).
    enum class Kind { Pages, Choice };

    explicit TabBar(QWidget* parent = nullptr);
    ~TabBar() override;

    void setTabs(const QStringList& captions);
    int addTab(const QString& caption);
    int count() const { return static_cast<int>(buttons_.size()); }
    QString tabText(int index) const;

    // -1 only while there are no tabs. Out-of-range indices are ignored.
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);
    QString selectedText() const { return tabText(selected_); }

    QAbstractButton* tabButton(int index) const;
    int indexOf(const QAbstractButton* tab) const;

    void setKind(Kind kind);
    Kind kind() const { return kind_; }

Q_SIGNALS:
    // The selection changed, by the user or by the program.
    void selectionChanged(int index);
    // The user tapped a tab, also the selected one.
    void tabClicked(int index);

private:
    void onToggled(QAbstractButton* tab, bool checked);
    void showSelection();

    QHBoxLayout* layout_ = nullptr;
    std::vector<QAbstractButton*> buttons_;
    int selected_ = -1;
    Kind kind_ = Kind::Pages;
    // Set while the bar checks and unchecks its own tabs.
    bool showing_ = false;
};

} // namespace platform
