#include "platform/private/AccessibleScrollArea.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace platform {

namespace {
QAccessibleInterface* factory(const QString& className, QObject* object) {
    // Asked with the most derived class first: an answer there comes before Qt's own for the
    // scroll area classes. Views that have an interface of their own keep it.
    if (className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto* area = qobject_cast<QAbstractScrollArea*>(object);
    if (!area)
        return nullptr;
    for (const char* own :
         {"QTextEdit", "QPlainTextEdit", "QAbstractItemView", "QMdiArea", "platform::ListView"})
        if (object->inherits(own))
            return nullptr;
    return new AccessibleScrollArea(area);
}
} // namespace

AccessibleScrollArea::AccessibleScrollArea(QAbstractScrollArea* area)
    : QAccessibleWidget(area, QAccessible::Client) {}

void AccessibleScrollArea::install() {
    static const bool installed = [] {
        QAccessible::installFactory(&factory);
        return true;
    }();
    (void)installed;
}

QWidgetList AccessibleScrollArea::children() const {
    QWidgetList list;
    const auto* area = static_cast<const QAbstractScrollArea*>(widget());
    if (!area)
        return list;
    if (QWidget* viewport = area->viewport())
        list << viewport;
    for (const QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
        // A bar lives in a container of the area's, which also holds the widgets added beside it.
        if (bar && bar->isVisible() && bar->parentWidget() && bar->parentWidget() != area)
            list << bar->parentWidget();
    }
    if (QWidget* corner = area->cornerWidget(); corner && corner->isVisible())
        list << corner;
    return list;
}

int AccessibleScrollArea::childCount() const {
    return static_cast<int>(children().size());
}

QAccessibleInterface* AccessibleScrollArea::child(int index) const {
    const QWidgetList list = children();
    if (index < 0 || index >= list.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(list.at(index));
}

int AccessibleScrollArea::indexOfChild(const QAccessibleInterface* child) const {
    if (!child || !child->object())
        return -1;
    return static_cast<int>(children().indexOf(qobject_cast<QWidget*>(child->object())));
}

QAccessibleInterface* AccessibleScrollArea::childAt(int x, int y) const {
    for (QWidget* w : children()) {
        const QRect onScreen(w->mapToGlobal(QPoint(0, 0)), w->size());
        if (onScreen.contains(x, y))
            return QAccessible::queryAccessibleInterface(w);
    }
    return nullptr;
}

} // namespace platform
