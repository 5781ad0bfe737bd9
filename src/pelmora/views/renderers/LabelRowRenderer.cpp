/*
 * Paints a one-line text row over the background drawn by ItemRenderer.
 */
#include "pelmora/views/renderers/LabelRowRenderer.h"

#include <QPainter>

namespace pelmora {

LabelRowRenderer::LabelRowRenderer(QWidget* parent) : platform::ItemRenderer(parent) {}

QColor LabelRowRenderer::textColor() const {
    return isHighlighted() ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x00, 0x00, 0x00);
}

void LabelRowRenderer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawBackground(painter);
    painter.setPen(textColor());
    // The text keeps 12 pixels free on each side, hence the 24 in the elision width: a row 200
    // pixels wide leaves 176, and longer text ends in an ellipsis.
    painter.drawText(rect().adjusted(12, 0, -12, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(label(), Qt::ElideRight, width() - 24));
}

} // namespace pelmora
