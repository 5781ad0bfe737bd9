/*
 * Presents a tab bar to assistive technology by asking the bar afresh on every call: the children
 * are its tab buttons by index, and the role follows its kind.
 */
#include "platform/private/AccessibleTabList.h"

#include "platform/TabBar.h"

#include <QAbstractButton>

namespace platform {

AccessibleTabList::AccessibleTabList(TabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}

TabBar* AccessibleTabList::bar() const {
    return static_cast<TabBar*>(widget());
}

QAccessible::Role AccessibleTabList::role() const {
    return bar()->kind() == TabBar::Kind::Choice ? QAccessible::Grouping : QAccessible::PageTabList;
}

int AccessibleTabList::childCount() const {
    return bar()->count();
}

QAccessibleInterface* AccessibleTabList::child(int index) const {
    QAbstractButton* tab = bar()->tabButton(index);
    // An index for which the bar has no button gives the reader null.
    return tab ? QAccessible::queryAccessibleInterface(tab) : nullptr;
}

int AccessibleTabList::indexOfChild(const QAccessibleInterface* child) const {
    if (!child)
        return -1;
    return bar()->indexOf(qobject_cast<QAbstractButton*>(child->object()));
}

} // namespace platform
