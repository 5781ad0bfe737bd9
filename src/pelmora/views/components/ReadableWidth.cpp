/*
 * Keeps a layout's content no wider than a set maximum, centred, by adjusting its left and right
 * margins whenever the watched area is resized.
 */
#include "pelmora/views/components/ReadableWidth.h"

#include <QBoxLayout>
#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace pelmora {

ReadableWidth* ReadableWidth::keep(QBoxLayout* layout, QWidget* area, int maxWidth, int sideMargin) {
    if (!layout || !area)
        return nullptr;
    return new ReadableWidth(layout, area, maxWidth, sideMargin);
}

// The area is the QObject parent, so it deletes this object and the caller needn't keep the
// pointer.
ReadableWidth::ReadableWidth(QBoxLayout* layout, QWidget* area, int maxWidth, int sideMargin)
    : QObject(area), area_(area), layout_(layout), maxWidth_(maxWidth), sideMargin_(sideMargin) {
    area->installEventFilter(this);
    apply();
}

bool ReadableWidth::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_ && event->type() == QEvent::Resize)
        apply();
    return QObject::eventFilter(watched, event);
}

void ReadableWidth::apply() {
    if (!area_)
        return;
    // With maxWidth 600 and sideMargin 16, an area 1000 wide gets 200 on each side, while one 500
    // wide gets max(16, -50) = 16.
    const int side = std::max(sideMargin_, (area_->width() - maxWidth_) / 2);
    QMargins margins = layout_->contentsMargins();
    if (margins.left() == side && margins.right() == side)
        return;
    margins.setLeft(side);
    margins.setRight(side);
    layout_->setContentsMargins(margins);
}

} // namespace pelmora
