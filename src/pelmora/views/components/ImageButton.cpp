/*
 * Paints a button by stretching one of two pictures over its whole area, chosen by whether the
 * button is down. The pressed and released signals trigger the repaint that swaps them.
 */
#include "pelmora/views/components/ImageButton.h"

#include "platform/FocusRing.h"

#include <QPainter>

namespace pelmora {

ImageButton::ImageButton(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Pressing, releasing and leaving the button all change the picture shown.
    connect(this, &QAbstractButton::pressed, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::released, this, qOverload<>(&QWidget::update));
}

// The size hint comes from this picture, so the layout must be told as well; the down picture
// needs a repaint only.
void ImageButton::setUpImage(const QPixmap& picture) {
    up_ = picture;
    updateGeometry();
    update();
}

void ImageButton::setDownImage(const QPixmap& picture) {
    down_ = picture;
    update();
}

QString ImageButton::state() const {
    return isDown() ? QStringLiteral("down") : QStringLiteral("up");
}

QSize ImageButton::sizeHint() const {
    if (up_.isNull())
        return {44, 44};
    // Counts in logical pixels: an 88 x 88 picture with a device pixel ratio of 2 asks for 44 x
    // 44.
    return up_.deviceIndependentSize().toSize();
}

void ImageButton::paintEvent(QPaintEvent*) {
    const QPixmap picture = currentImage();
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture);
    if (platform::FocusRing::shows(this))
        platform::FocusRing::paint(painter, rect(), 8.0);
}

} // namespace pelmora
