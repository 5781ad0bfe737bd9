/*
 * Paints a pack picture on a fixed 320 by 320 canvas, which draw scales to the requested size.
 * draw lays the background first, then picks one of three pack functions by shape; each builds its
 * body and puts the shared label on it, with the label's text going through fittedText. They all
 * use one QPainter, so pen, brush and font set in one step carry into the next, and later shapes
 * cover earlier ones.
 */
#include "PackPainter.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace pelmora {

namespace {

// Writes text centred in rect, shrinking the font until it fits the width.
void fittedText(QPainter& p, const QRectF& rect, const QString& text, qreal pointSize, bool bold,
                const QColor& colour) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(bold);
    // The value counts as pixels of the 320-unit canvas, not points, and any fraction is dropped.
    font.setPixelSize(static_cast<int>(pointSize));
    // Goes down one pixel at a time and stops at 7, so a 22 pixel title shrinks at most 15 times;
    // text still too wide at 7 is drawn at that size. Height isn't tested, so rect must be tall
    // enough for the starting size.
    while (font.pixelSize() > 7 && QFontMetricsF(font).horizontalAdvance(text) > rect.width()) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    p.setFont(font);
    p.setPen(colour);
    p.drawText(rect, Qt::AlignCenter, text);
}

// Fills the whole canvas, so it must run before any pack shape is drawn.
void background(QPainter& p, const QColor& brand) {
    QRadialGradient glow(QPointF(160, 140), 230);
    glow.setColorAt(0, Qt::white);
    glow.setColorAt(1, brand.lighter(175));
    p.fillRect(QRectF(0, 0, 320, 320), glow);
    // The gradient is round but the ellipse only reaches 16 up and down, so the shadow fades
    // sideways: halfway out, at x 210, its alpha is about 35.
    QRadialGradient shadow(QPointF(160, 292), 100);
    shadow.setColorAt(0, QColor(0, 0, 0, 70));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(160, 292), 100, 16);
}

// The label every pack carries: maker, brand band, product line, volume.
void label(QPainter& p, const QRectF& r, const PictureEntry& s) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 6, 6);
    // Header, band and subtitle are measured from the top of r, strip and note from its bottom, so
    // spare height falls between them. For the pouch, r runs from 104 to 254: band 122 to 156,
    // subtitle 162 to 190, strip 224 to 232. A shorter r narrows that gap.
    const QRectF band(r.left(), r.top() + 18, r.width(), 34);
    p.setBrush(s.main);
    p.drawRect(band);
    fittedText(p, QRectF(r.left(), r.top() + 3, r.width(), 14), QStringLiteral("VEZOZI NUTRIÇÃO"), 9, true,
               s.main.darker(140));
    fittedText(p, band.adjusted(6, 0, -6, 0), s.title, 22, true, Qt::white);
    fittedText(p, QRectF(r.left() + 6, band.bottom() + 6, r.width() - 12, 28), s.subtitle, 18, true,
               QColor(0x33, 0x33, 0x33));
    p.setBrush(s.second);
    p.drawRect(QRectF(r.left(), r.bottom() - 30, r.width(), 8));
    fittedText(p, QRectF(r.left() + 2, r.bottom() - 21, r.width() - 4, 18), s.note, 11, false,
               QColor(0x55, 0x55, 0x55));
}

void pouch(QPainter& p, const PictureEntry& s) {
    QPainterPath body;
    body.moveTo(96, 78);
    body.lineTo(224, 78);
    body.cubicTo(236, 150, 238, 220, 226, 268);
    body.quadTo(160, 282, 94, 268);
    body.cubicTo(82, 220, 84, 150, 96, 78);
    QLinearGradient film(QPointF(84, 0), QPointF(236, 0));
    film.setColorAt(0, QColor(225, 232, 238));
    film.setColorAt(0.35, QColor(250, 252, 255));
    film.setColorAt(1, QColor(205, 214, 222));
    p.setPen(QPen(QColor(160, 170, 180), 1.5));
    p.setBrush(film);
    p.drawPath(body);
    // Sealed top strip with the hanging hole.
    p.setPen(Qt::NoPen);
    p.setBrush(s.main.darker(115));
    p.drawRoundedRect(QRectF(92, 56, 136, 24), 4, 4);
    // The hole is painted, not cut: it takes the same tint as the outer colour of the background
    // glow.
    p.setBrush(s.main.lighter(175));
    p.drawEllipse(QPointF(160, 67), 7, 7);
    // Connector for the feeding set, at the bottom.
    p.setBrush(QColor(235, 235, 235));
    // The body's lower curve reaches y 275 at its middle, so starting at 272 leaves no gap; the
    // coloured tip below overlaps this piece by 2.
    p.drawRect(QRectF(150, 272, 20, 12));
    p.setBrush(s.second);
    p.drawRoundedRect(QRectF(145, 282, 30, 14), 4, 4);
    label(p, QRectF(106, 104, 108, 150), s);
    // Film highlight.
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawRoundedRect(QRectF(98, 90, 6, 160), 3, 3);
}

void bottle(QPainter& p, const PictureEntry& s) {
    QPainterPath body;
    body.moveTo(140, 92);
    body.lineTo(180, 92);
    body.cubicTo(182, 112, 206, 116, 206, 140);
    body.lineTo(206, 270);
    body.quadTo(206, 286, 190, 286);
    body.lineTo(130, 286);
    body.quadTo(114, 286, 114, 270);
    body.lineTo(114, 140);
    body.cubicTo(114, 116, 138, 112, 140, 92);
    QLinearGradient shade(QPointF(114, 0), QPointF(206, 0));
    shade.setColorAt(0, s.main.darker(135));
    shade.setColorAt(0.4, s.main.lighter(125));
    shade.setColorAt(1, s.main.darker(150));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(body);
    // Cap.
    QLinearGradient cap(QPointF(134, 0), QPointF(186, 0));
    cap.setColorAt(0, s.second.darker(130));
    cap.setColorAt(0.45, s.second.lighter(130));
    cap.setColorAt(1, s.second.darker(140));
    p.setBrush(cap);
    // Ends at 94, two units below the top of the neck, so that cap and body join.
    p.drawRoundedRect(QRectF(134, 52, 52, 42), 6, 6);
    p.setPen(QPen(QColor(0, 0, 0, 40), 1));
    for (int x = 140; x < 184; x += 6) {
        p.drawLine(QPointF(x, 56), QPointF(x, 90));
    }
    // As wide as the body, and kept between y 140 and 270, where the sides are straight.
    label(p, QRectF(114, 150, 92, 112), s);
    // label leaves the pen in its last text colour, which would outline the highlight.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawRoundedRect(QRectF(124, 140, 7, 134), 3, 3);
}

void carton(QPainter& p, const PictureEntry& s) {
    const QRectF front(104, 110, 100, 176);
    // Side face and roof, in shade.
    QPolygonF side;
    // The faces share corner points with front, such as (204, 110) and (204, 286), so moving one
    // means moving its neighbours too.
    side << QPointF(204, 110) << QPointF(236, 96) << QPointF(236, 272) << QPointF(204, 286);
    p.setPen(Qt::NoPen);
    p.setBrush(s.main.darker(150));
    p.drawPolygon(side);
    QPolygonF roof;
    roof << QPointF(104, 110) << QPointF(204, 110) << QPointF(190, 80) << QPointF(118, 80);
    p.setBrush(s.main.lighter(115));
    p.drawPolygon(roof);
    QPolygonF sideRoof;
    sideRoof << QPointF(204, 110) << QPointF(236, 96) << QPointF(222, 70) << QPointF(190, 80);
    p.setBrush(s.main.darker(125));
    p.drawPolygon(sideRoof);
    p.setBrush(s.main.darker(110));
    QPolygonF fin;
    fin << QPointF(118, 80) << QPointF(190, 80) << QPointF(222, 70) << QPointF(150, 70);
    p.drawPolygon(fin);
    p.setBrush(s.main);
    p.drawRect(front);
    label(p, front.adjusted(8, 14, -8, -18), s);
}

} // namespace

bool PackPainter::handles(const QString& shape) {
    return shape == QLatin1String("bolsa") || shape == QLatin1String("frasco") ||
           shape == QLatin1String("tetra");
}

// Any shape other than the first two is drawn as a carton, so callers check handles first; a new
// shape needs a branch here as well as an entry there.
QImage PackPainter::draw(const PictureEntry& entry, int size) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Dividing by 320.0 keeps the fraction: size 480 gives 1.5, where whole numbers would give 1.
    p.scale(size / 320.0, size / 320.0);
    background(p, entry.main);
    if (entry.shape == QLatin1String("bolsa")) {
        pouch(p, entry);
    } else if (entry.shape == QLatin1String("frasco")) {
        bottle(p, entry);
    } else {
        carton(p, entry);
    }
    return image;
}

} // namespace pelmora
