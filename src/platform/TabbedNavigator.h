#pragma once

#include <QString>
#include <QWidget>
#include <vector>

class QStackedWidget;

namespace platform {

class Screen;
class ScreenNavigator;
class TabBar;

// Several navigators behind a tab bar; only the selected one is shown and active, so switching tabs
// deactivates the screen of the tab left and activates the screen of the tab chosen.
class TabbedNavigator : public QWidget {
    Q_OBJECT
public:
    enum class BarPosition { Top, Bottom };

    explicit TabbedNavigator(QWidget* parent = nullptr);
    ~TabbedNavigator() override;

    // Adds a tab holding `navigator` (the tabbed navigator takes ownership); returns its index.
    int addTab(const QString& caption, ScreenNavigator* navigator);
    // Convenience: a new navigator whose first screen is `first`.
    int addTab(const QString& caption, Screen* first);
    int count() const { return static_cast<int>(navigators_.size()); }
    ScreenNavigator* navigatorAt(int index) const;

    int selectedIndex() const;
    void setSelectedIndex(int index);
    ScreenNavigator* selectedNavigator() const { return navigatorAt(selectedIndex()); }
    // The active screen of the selected tab, or nullptr.
    Screen* activeScreen() const;

    TabBar* tabBar() const { return tabBar_; }
    void setBarPosition(BarPosition position);

Q_SIGNALS:
    // After the selected tab changed and its screen was activated.
    void selectedIndexChanged(int index);

private:
    void onSelection(int index);

    TabBar* tabBar_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    std::vector<ScreenNavigator*> navigators_;
    int shown_ = -1;
};

} // namespace platform
