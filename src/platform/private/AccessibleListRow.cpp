/*
 * Describes one list row to accessibility and turns its actions into a pick in the list. State and
 * name come from the row, while parent() and doAction() go through the list the row belongs to.
 */
#include "platform/private/AccessibleListRow.h"

#include "platform/AccessibleOverride.h"
#include "platform/ItemRenderer.h"
#include "platform/ListView.h"

namespace platform {

AccessibleListRow::AccessibleListRow(ItemRenderer* row) : QAccessibleWidget(row, QAccessible::ListItem) {}

ItemRenderer* AccessibleListRow::row() const {
    return static_cast<ItemRenderer*>(widget());
}

QAccessibleInterface* AccessibleListRow::parent() const {
    // Naming the list itself as parent, whatever widgets lie between, agrees with
    // AccessibleList::child(); a row without a list falls back to its widget parent.
    if (ListView* list = row()->list())
        return QAccessible::queryAccessibleInterface(list);
    return QAccessibleWidget::parent();
}

QString AccessibleListRow::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        const QString name = row()->accessibleName();
        return name.isEmpty() ? row()->label() : name;
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleListRow::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.selectable = row()->isTouchEnabled();
    s.selected = row()->isSelected();
    // Focus follows the row's caret and replaces what the base class reported.
    s.focused = row()->hasCaret();
    s.disabled = !row()->isTouchEnabled() || !row()->isEnabled();
    return s;
}

QStringList AccessibleListRow::actionNames() const {
    // The same list in the same order whatever the row's state; a row that takes no pick, or one
    // out of reach, refuses them.
    QStringList names{pressAction(), toggleAction()};
    if (row()->focusPolicy() != Qt::NoFocus)
        names << setFocusAction();
    return names;
}

void AccessibleListRow::doAction(const QString& actionName) {
    if (!AccessibleOverride::isReachable(row()))
        return;
    // Other actions, setting the focus among them, go to the base class, but only for a reachable
    // row.
    if (actionName != pressAction() && actionName != toggleAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    ListView* list = row()->list();
    // Press and toggle both activate the row by its index, and the list must be reachable as well
    // as the row.
    if (list && row()->isTouchEnabled() && AccessibleOverride::isReachable(list))
        list->activateRow(row()->itemIndex());
}

} // namespace platform
