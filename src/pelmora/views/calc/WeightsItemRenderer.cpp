/*
 * Draws a list row with a bold label at the left and an optional weight at the right. setData()
 * prepares the weight text and the spoken name once per item, and paintEvent() draws from what is
 * stored, over the background supplied by the base class.
 */
#include "pelmora/views/calc/WeightsItemRenderer.h"

#include <QPainter>
#include <QVariantMap>

namespace pelmora {

WeightsItemRenderer::WeightsItemRenderer(QWidget* parent) : platform::ItemRenderer(parent) {}

void WeightsItemRenderer::setData(const QVariant& item) {
    // The base goes first so that label(), used below for the spoken name, can reflect the new
    // item.
    platform::ItemRenderer::setData(item);
    // An item that is not a map, or has no labelValue, gives an empty string and so a row without
    // a weight. A value of "64.5" becomes "64,5 kg".
    const QString value = item.toMap().value(QStringLiteral("labelValue")).toString();
    weightText_ = value.isEmpty()
                      ? QString()
                      : QString(value).replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" kg");
    setAccessibleName(weightText_.isEmpty() ? label() : label() + QLatin1Char(' ') + weightText_);
    update();
}

QColor WeightsItemRenderer::textColor() const {
    return isSelected() || isPressed() || hasCaret() ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x33, 0x33, 0x33);
}

void WeightsItemRenderer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawBackground(painter);
    painter.setPen(textColor());
    const QRect text = rect().adjusted(14, 0, -14, 0);
    QFont bold = painter.font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, label());
    if (!weightText_.isEmpty()) {
        bold.setBold(false);
        painter.setFont(bold);
        painter.drawText(text, Qt::AlignVCenter | Qt::AlignRight | Qt::TextSingleLine, weightText_);
    }
}

} // namespace pelmora
