/*
 * Draws one row with a bold label, its value and unit at the right and a chevron, and turns a tap
 * into a request for the row's picker. setData() decides how the row behaves: it caches the texts
 * that paintEvent() draws, blocks taps on the height row and starts the delayed removal of that
 * row's arrow. The id of the delayed action is kept, both to avoid starting a second one and to
 * stop it on destruction.
 */
#include "pelmora/views/calc/HarrisItemRenderer.h"

#include "pelmora/events/PelmoraEvent.h"
#include "pelmora/util/Color.h"
#include "trelix/util/Util.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVariantMap>

namespace pelmora {

HarrisItemRenderer::HarrisItemRenderer(QWidget* parent) : platform::ItemRenderer(parent) {}

HarrisItemRenderer::~HarrisItemRenderer() {
    // A negative id means that no action is pending.
    if (arrowTimer_ >= 0)
        trelix::Util::stopDoLaterAction(arrowTimer_);
}

void HarrisItemRenderer::setData(const QVariant& item) {
    platform::ItemRenderer::setData(item);
    const QVariantMap row = item.toMap();
    valueText_ = row.value(QStringLiteral("display")).toString();
    unitText_ = row.value(QStringLiteral("unit")).toString();
    // A missing key reads as false, so a row without "height" is an ordinary one that can be
    // tapped.
    const bool height = row.value(QStringLiteral("height")).toBool();
    state_ = height ? QStringLiteral("heightState") : QString();
    setTouchEnabled(!height);
    // The parts are joined as in "Peso: 70 kg"; without a unit, no trailing space is left.
    setAccessibleName(label() + QStringLiteral(": ") + valueText_ +
                      (unitText_.isEmpty() ? QString() : QLatin1Char(' ') + unitText_));
    // Data set again during the delay does not start a second action, and once the arrow is gone
    // no further one is needed.
    if (height && arrowVisible_ && arrowTimer_ < 0) {
        // The height row's arrow goes once the row has settled with its data.
        QPointer<HarrisItemRenderer> self(this);
        arrowTimer_ = trelix::Util::doLater(
            [self] {
                if (!self)
                    return;
                self->arrowTimer_ = -1;
                self->arrowVisible_ = false;
                self->update();
            },
            arrowDelayMs);
    } else if (!height) {
        arrowVisible_ = true;
    }
    update();
}

void HarrisItemRenderer::tapped() {
    // The row names itself as the origin, from which CalcStep2 reads the item index.
    if (isTouchEnabled())
        raiseEvent(PelmoraEvent(PelmoraEvent::SHOW_POPUP_LIST, true, false, this));
}

QColor HarrisItemRenderer::textColor() const {
    // A pressed row and one with the caret look alike: white text on the drawn background.
    return isPressed() || hasCaret() ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x33, 0x33, 0x33);
}

void HarrisItemRenderer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isPressed() || hasCaret())
        drawBackground(painter);
    const QColor text = textColor();
    painter.setPen(text);
    const int arrowRoom = 26;
    // The arrow's room is kept even when no arrow is drawn, so the value does not shift when the
    // height row loses its arrow. In a row 300 wide, the text area starts at 14 and is 300 - 14 -
    // 34 = 252 wide.
    QRect area = rect().adjusted(14, 0, -(arrowRoom + 8), 0);
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(area, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, label());
    // Measured while the font is still bold, since the plain font would usually give too small a
    // width. A label 80 wide moves the value's area 92 to the right, leaving 160 of the 252.
    const int labelWidth = painter.fontMetrics().horizontalAdvance(label()) + 12;
    font.setBold(false);
    painter.setFont(font);
    QString value = valueText_;
    if (!unitText_.isEmpty())
        value += QLatin1Char(' ') + unitText_;
    const QRect valueArea = area.adjusted(labelWidth, 0, 0, 0);
    painter.setPen(isPressed() || hasCaret() ? text : Color::of(Color::DARK_BLUE));
    // A value too long for its area ends in an ellipsis instead of running over the label.
    painter.drawText(valueArea, Qt::AlignVCenter | Qt::AlignRight | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(value, Qt::ElideRight, valueArea.width()));
    if (arrowVisible_) {
        // In a row 300 wide the centre is at 300 - 13 - 6 = 281, so the chevron runs from 277 to
        // its tip at 284.
        const QPointF c(width() - arrowRoom / 2.0 - 6, height() / 2.0);
        QPainterPath chevron;
        chevron.moveTo(c + QPointF(-4, -7));
        chevron.lineTo(c + QPointF(3, 0));
        chevron.lineTo(c + QPointF(-4, 7));
        painter.setPen(QPen(isPressed() || hasCaret() ? text : Color::of(Color::LIGHT_BLUE), 2.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(chevron);
    }
    // A hairline between rows.
    painter.setPen(Color::of(Color::STROKE_GREY));
    // The last pixel row is height() - 1; a line at height() would fall outside the widget.
    painter.drawLine(0, height() - 1, width(), height() - 1);
}

} // namespace pelmora
