/*
 * Describes one list row to assistive tools by reading the row's state afresh on each query.
 * Actions take the opposite path: press and toggle go through the owning list, which activates the
 * row by its item index.
 */
#include "platform/AccessibleListRow.h"

#include "platform/ItemRenderer.h"
#include "platform/ListView.h"

namespace platform {

AccessibleListRow::AccessibleListRow(ItemRenderer* row) : QAccessibleWidget(row, QAccessible::ListItem) {}

ItemRenderer* AccessibleListRow::row() const {
    return static_cast<ItemRenderer*>(widget());
}

QAccessibleInterface* AccessibleListRow::parent() const {
    // Naming the list as parent matches the list naming the row as child, whatever widgets lie
    // between them.
    if (ListView* list = row()->list())
        return QAccessible::queryAccessibleInterface(list);
    return QAccessibleWidget::parent();
}

QString AccessibleListRow::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        const QString name = row()->accessibleName();
        // An accessible name set on the row wins over its visible label.
        return name.isEmpty() ? row()->label() : name;
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleListRow::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.selectable = row()->isTouchEnabled();
    s.selected = row()->isSelected();
    s.focused = row()->hasCaret();
    // A row that takes no touches is reported as disabled even when its widget is enabled.
    s.disabled = !row()->isTouchEnabled() || !row()->isEnabled();
    return s;
}

QStringList AccessibleListRow::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (row()->isTouchEnabled())
        names << pressAction() << toggleAction();
    return names;
}

void AccessibleListRow::doAction(const QString& actionName) {
    if (actionName != pressAction() && actionName != toggleAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    if (ListView* list = row()->list())
        list->activateRow(row()->itemIndex());
}

} // namespace platform
