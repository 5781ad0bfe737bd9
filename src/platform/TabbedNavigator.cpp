/*
 * Pairs a tab bar with a stack of navigators, one per tab, so that the chosen tab's navigator is
 * shown and active. The tab bar owns the selection: setSelectedIndex only forwards to it, and its
 * selectionChanged signal drives onSelection, which switches the stack and the activity. Tab
 * indices and positions in the navigator list must therefore stay the same.
 */
#include "platform/TabbedNavigator.h"

#include "platform/Screen.h"
#include "platform/ScreenNavigator.h"
#include "platform/TabBar.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace platform {

TabbedNavigator::TabbedNavigator(QWidget* parent)
    : QWidget(parent), tabBar_(new TabBar(this)), stack_(new QStackedWidget(this)) {
    tabBar_->setObjectName(QStringLiteral("tabBar"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(stack_, 1);
    column->addWidget(tabBar_);
    connect(tabBar_, &TabBar::selectionChanged, this, &TabbedNavigator::onSelection);
}

TabbedNavigator::~TabbedNavigator() = default;

int TabbedNavigator::addTab(const QString& caption, ScreenNavigator* navigator) {
    if (!navigator)
        return -1;
    const int index = count();
    navigators_.push_back(navigator);
    stack_->addWidget(navigator);
    // Tabs other than the shown one keep their screens inactive; the first tab is shown at once.
    if (index != 0)
        navigator->setNavigatorActive(false);
    // Has to come after the navigator is stored and stacked: for the first tab the bar emits
    // selectionChanged(0) from inside this call, and onSelection looks the navigator up at once.
    tabBar_->addTab(caption);
    return index;
}

int TabbedNavigator::addTab(const QString& caption, Screen* first) {
    auto* navigator = new ScreenNavigator;
    // Only the first tab's screen is activated, and only once.
    navigator->setNavigatorActive(count() == 0);
    if (first)
        navigator->pushScreen(first, nullptr);
    navigator->finishTransition();
    return addTab(caption, navigator);
}

ScreenNavigator* TabbedNavigator::navigatorAt(int index) const {
    if (index < 0 || index >= count())
        return nullptr;
    return navigators_[static_cast<std::size_t>(index)];
}

int TabbedNavigator::selectedIndex() const {
    return tabBar_->selectedIndex();
}

void TabbedNavigator::setSelectedIndex(int index) {
    tabBar_->setSelectedIndex(index);
}

Screen* TabbedNavigator::activeScreen() const {
    ScreenNavigator* nav = selectedNavigator();
    return nav ? nav->activeScreen() : nullptr;
}

void TabbedNavigator::setBarPosition(BarPosition position) {
    auto* column = static_cast<QVBoxLayout*>(layout());
    // This takes the bar out of the layout only; it stays a child of this widget and can be
    // inserted again at the other end.
    column->removeWidget(tabBar_);
    if (position == BarPosition::Top)
        column->insertWidget(0, tabBar_);
    else
        column->addWidget(tabBar_);
}

void TabbedNavigator::onSelection(int index) {
    if (index == shown_)
        return;
    // The tab left is deactivated before the chosen one is activated.
    if (ScreenNavigator* old = navigatorAt(shown_))
        old->setNavigatorActive(false);
    // Updated before the activation and the signal below, so a nested call with the same index
    // returns early. An index without a navigator, such as -1, leaves the stack as it is but is
    // still announced.
    shown_ = index;
    if (ScreenNavigator* now = navigatorAt(index)) {
        stack_->setCurrentWidget(now);
        now->setNavigatorActive(true);
    }
    Q_EMIT selectedIndexChanged(index);
}

} // namespace platform
