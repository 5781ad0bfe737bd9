/*
 * Presents a list view to accessibility as a list whose children are its row renderers. The one
 * factory registered here serves both lists and rows, and child() goes back through Qt's query, so
 * a row's interface is made by that same factory. Children are looked up in the live list on each
 * call rather than stored.
 */
#include "platform/private/AccessibleList.h"

#include "platform/ItemRenderer.h"
#include "platform/ListView.h"
#include "platform/private/AccessibleListRow.h"

namespace platform {

namespace {
QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (className == QLatin1String("platform::ListView"))
        return new AccessibleList(static_cast<ListView*>(object));
    if (className == QLatin1String("platform::ItemRenderer"))
        return new AccessibleListRow(static_cast<ItemRenderer*>(object));
    return nullptr;
}
} // namespace

AccessibleList::AccessibleList(ListView* list) : QAccessibleWidget(list, QAccessible::List) {}

void AccessibleList::install() {
    static const bool installed = [] {
        QAccessible::installFactory(&factory);
        return true;
    }();
    (void)installed;
}

ListView* AccessibleList::list() const {
    return static_cast<ListView*>(widget());
}

int AccessibleList::childCount() const {
    return list()->count();
}

QAccessibleInterface* AccessibleList::child(int index) const {
    ItemRenderer* row = list()->rendererAt(index);
    // An index without a renderer gives nullptr.
    return row ? QAccessible::queryAccessibleInterface(row) : nullptr;
}

int AccessibleList::indexOfChild(const QAccessibleInterface* child) const {
    if (!child)
        return -1;
    for (int i = 0; i < list()->count(); ++i) {
        // Interfaces are matched by the widget behind them, which makes this the inverse of
        // child(); an object that is no row gives -1.
        if (child->object() == list()->rendererAt(i))
            return i;
    }
    return -1;
}

QAccessible::State AccessibleList::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.selectable = false;
    return s;
}

} // namespace platform
