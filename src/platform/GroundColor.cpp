/*
 * Keeps a helper object as a direct child of the widget, holding the wanted colour. apply() stores
 * the colour, and settle() compares it with the widget's palette at once if the widget is visible,
 * otherwise when it is shown. A later change of parent makes it compare again, as the inherited
 * palette may differ.
 */
#include "platform/GroundColor.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>

namespace platform {

void GroundColor::apply(QWidget* widget, const QColor& color) {
    if (!widget)
        return;
    widget->setAutoFillBackground(true);
    if (auto* earlier = widget->findChild<GroundColor*>(QString(), Qt::FindDirectChildrenOnly)) {
        earlier->color_ = color;
        earlier->settle();
        return;
    }
    new GroundColor(widget, color);
}

GroundColor::GroundColor(QWidget* widget, const QColor& color)
    : QObject(widget), widget_(widget), color_(color) {
    widget->installEventFilter(this);
    settle();
}

bool GroundColor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget_ && (event->type() == QEvent::Show || event->type() == QEvent::ParentChange))
        settle();
    return QObject::eventFilter(watched, event);
}

void GroundColor::settle() {
    // Until it is shown the widget may still move under the parent that decides.
    if (!widget_->isVisible())
        return;
    const QPalette& current = widget_->palette();
    bool same = true;
    // Brushes are compared, not just colours, so a gradient or pattern counts as different.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        same = same && current.brush(group, QPalette::Window) == QBrush(color_);
    if (same)
        return;
    QPalette look = current;
    look.setColor(QPalette::Window, color_);
    widget_->setPalette(look);
}

} // namespace platform
