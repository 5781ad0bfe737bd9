/*
 * Turns pointer input on one list row into state flags, and the flags and data item into a painted
 * background and label. Mouse and hover handlers change the flags through private setters, which
 * the owning list also uses for selection and caret; a real change calls lookStateChanged(), then
 * emits lookChanged(). Presses, releases inside or outside the row, and hovers are passed on to
 * the list, which decides what they mean.
 */
#include "platform/ItemRenderer.h"

#include "platform/ListView.h"
#include "platform/WidgetEvents.h"

#include <QEnterEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantMap>
#include <cmath>

namespace platform {

ItemRenderer::ItemRenderer(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

ItemRenderer::~ItemRenderer() = default;

void ItemRenderer::setData(const QVariant& item) {
    data_ = item;
    // label() reads data_, so the item has to be stored first.
    setAccessibleName(label());
    update();
}

QString ItemRenderer::labelOf(const QVariant& item) {
    switch (item.typeId()) {
    case QMetaType::QString:
        return item.toString();
    case QMetaType::QVariantMap:
        // The field goes through the same rules again, so a numeric label is formatted too.
        return labelOf(item.toMap().value(QStringLiteral("label")));
    case QMetaType::QVariantHash:
        return labelOf(item.toHash().value(QStringLiteral("label")));
    case QMetaType::Double:
    case QMetaType::Float: {
        const double v = item.toDouble();
        if (!std::isfinite(v))
            return {};
        // Fifteen significant digits in the C locale hide binary rounding noise: 0.1 + 0.2 shows
        // as 0.3, with a decimal point whatever the system language.
        return QLocale::c().toString(v, 'g', 15);
    }
    case QMetaType::UnknownType:
        return {};
    default:
        return item.toString();
    }
}

void ItemRenderer::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled)
        setPressed(false);
}

void ItemRenderer::tapped() {}

void ItemRenderer::raiseEvent(const trelix::Event& event) {
    WidgetEvents::raise(this, event);
}

QSize ItemRenderer::sizeHint() const {
    const int line = fontMetrics().height();
    // The 32 pixels are the two 16-pixel margins paintEvent() leaves beside the text. A 17-pixel
    // font line gives max(44, 41) = 44, a 24-pixel one 48.
    return {fontMetrics().horizontalAdvance(label()) + 32, std::max(44, line + 24)};
}

void ItemRenderer::lookStateChanged() {
    update();
}

void ItemRenderer::drawBackground(QPainter& painter) {
    QColor fill = palette().color(QPalette::Base);
    // Several flags can be on at once; pressed wins over selected or caret, and those over
    // hovered.
    if (pressed_)
        fill = pressedColor();
    else if (selected_ || caret_)
        fill = selectionColor();
    else if (hovered_)
        fill = hoverColor();
    painter.fillRect(rect(), fill);
    painter.setPen(QColor(0xDD, 0xDD, 0xDD));
    painter.drawLine(0, height() - 1, width(), height() - 1);
}

void ItemRenderer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawBackground(painter);
    painter.setPen(isHighlighted() ? QColor(Qt::white) : palette().color(QPalette::Text));
    painter.drawText(rect().adjusted(16, 0, -16, 0), Qt::AlignVCenter | Qt::AlignLeft, label());
}

void ItemRenderer::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !touchEnabled_) {
        QWidget::mousePressEvent(event);
        return;
    }
    setPressed(true);
    if (list_)
        list_->rendererPressed(this);
    event->accept();
}

void ItemRenderer::mouseMoveEvent(QMouseEvent* event) {
    // Leaving the row while pressed gives up the press, as a finger sliding off does.
    if (pressed_ && !rect().contains(event->position().toPoint()))
        setPressed(false);
    QWidget::mouseMoveEvent(event);
}

void ItemRenderer::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // setPressed(false) clears the flag, so it is read first. A press given up by sliding off the
    // row is not reported, even when the pointer comes back before the release.
    const bool wasPressed = pressed_;
    setPressed(false);
    if (wasPressed && list_)
        list_->rendererReleased(this, rect().contains(event->position().toPoint()));
    event->accept();
}

void ItemRenderer::enterEvent(QEnterEvent* event) {
    setHovered(true);
    if (list_)
        list_->rendererHovered(this);
    QWidget::enterEvent(event);
}

void ItemRenderer::leaveEvent(QEvent* event) {
    setHovered(false);
    setPressed(false);
    QWidget::leaveEvent(event);
}

void ItemRenderer::setSelected(bool on) {
    // Setting the same value again stops here, so no repaint or signal follows.
    if (on == selected_)
        return;
    selected_ = on;
    lookStateChanged();
    Q_EMIT lookChanged();
}

void ItemRenderer::setPressed(bool on) {
    if (on == pressed_)
        return;
    pressed_ = on;
    lookStateChanged();
    Q_EMIT lookChanged();
}

void ItemRenderer::setHovered(bool on) {
    if (on == hovered_)
        return;
    hovered_ = on;
    lookStateChanged();
    Q_EMIT lookChanged();
}

void ItemRenderer::setCaret(bool on) {
    if (on == caret_)
        return;
    caret_ = on;
    lookStateChanged();
    Q_EMIT lookChanged();
}

} // namespace platform
