/*
 * Teaches Qt's accessibility to describe a tab bar and its buttons. One factory serves both: the
 * bar is recognised by its class name, a tab by a dynamic property that markTab sets on an
 * otherwise ordinary button. Role, state and actions are worked out on each call from the button
 * and its parent bar's kind, so a change of kind shows at the next query.
 */
#include "platform/private/AccessibleTab.h"

#include "platform/AccessibleOverride.h"
#include "platform/TabBar.h"
#include "platform/private/AccessibleTabList.h"

#include <QAbstractButton>

namespace platform {

namespace {
const char* const tabProperty = "platformTabOfBar";

QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (className == QLatin1String("platform::TabBar"))
        return new AccessibleTabList(static_cast<TabBar*>(object));
    // The class name is not compared here: the mark alone decides, so a button of whatever class
    // can be a tab.
    auto* button = qobject_cast<QAbstractButton*>(object);
    if (button && AccessibleTab::isTab(button))
        return new AccessibleTab(button);
    return nullptr;
}
} // namespace

AccessibleTab::AccessibleTab(QAbstractButton* tab) : QAccessibleWidget(tab, QAccessible::PageTab) {}

void AccessibleTab::install() {
    static const bool installed = [] {
        QAccessible::installFactory(&factory);
        return true;
    }();
    (void)installed;
}

void AccessibleTab::markTab(QAbstractButton* tab) {
    if (tab)
        tab->setProperty(tabProperty, true);
}

bool AccessibleTab::isTab(const QObject* object) {
    return object && object->property(tabProperty).toBool();
}

QAbstractButton* AccessibleTab::tab() const {
    return static_cast<QAbstractButton*>(widget());
}

TabBar* AccessibleTab::bar() const {
    // Only the direct parent counts. A tab placed in another kind of widget gets null here and is
    // then described as a page tab.
    return qobject_cast<TabBar*>(widget()->parent());
}

bool AccessibleTab::isChoice() const {
    const TabBar* b = bar();
    return b && b->kind() == TabBar::Kind::Choice;
}

QAccessible::Role AccessibleTab::role() const {
    return isChoice() ? QAccessible::RadioButton : QAccessible::PageTab;
}

QAccessible::State AccessibleTab::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    if (isChoice()) {
        s.checkable = true;
        s.checked = tab()->isChecked();
    } else {
        s.selectable = true;
        s.selected = tab()->isChecked();
    }
    // Keeps the state in step with doAction, which refuses a tab out of reach.
    if (!AccessibleOverride::isReachable(widget()))
        s.focusable = false;
    return s;
}

QString AccessibleTab::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        const QString name = tab()->accessibleName();
        return name.isEmpty() ? tab()->text() : name;
    }
    return QAccessibleWidget::text(t);
}

QStringList AccessibleTab::actionNames() const {
    // The same list whatever the tab's state: a disabled or hidden tab refuses them.
    if (isChoice())
        return {toggleAction(), setFocusAction()};
    return {pressAction(), setFocusAction()};
}

void AccessibleTab::doAction(const QString& actionName) {
    if (!AccessibleOverride::isReachable(widget()))
        return;
    // Both names are accepted whatever the kind, so a name read before the kind changed still
    // works.
    if (actionName == pressAction() || actionName == toggleAction())
        tab()->click();
    else if (actionName == setFocusAction())
        tab()->setFocus(Qt::OtherFocusReason);
}

} // namespace platform
