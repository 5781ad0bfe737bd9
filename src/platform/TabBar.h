#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;

namespace platform {

// A row of tabs with exactly one selected as soon as it has tabs. Each tab is a checkable button
// named "tab<index>" whose accessible name is its caption.
class TabBar : public QWidget {
    Q_OBJECT
public:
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

Q_SIGNALS:
    // The selection changed, by the user or by the program.
    void selectionChanged(int index);
    // The user tapped a tab, also the selected one.
    void tabClicked(int index);

private:
    void onButton(int index);

    QHBoxLayout* layout_ = nullptr;
    QButtonGroup* group_ = nullptr;
    std::vector<QAbstractButton*> buttons_;
    int selected_ = -1;
};

} // namespace platform
