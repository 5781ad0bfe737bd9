/*
 * Paints food pictures from a PictureEntry: its shape picks the drawing, its two colours fill it
 * and its file name seeds the scattered details. Coordinates belong to a 320 by 320 space that
 * draw() scales to the wanted size. The background comes first, then one shape function paints
 * from back to front, since later shapes cover earlier ones. The shape functions expect a painter
 * without a pen, and those that set one clear it again.
 */
#include "DishPainter.h"

#include <QCryptographicHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace pelmora {

namespace {

const QColor leaf(0x4c, 0x9a, 0x2a);

// Garnish and crumbs are scattered by a generator seeded from the file name, so each picture is
// always drawn the same way.
QRandomGenerator seeded(const QString& file) {
    const QByteArray hash = QCryptographicHash::hash(file.toUtf8(), QCryptographicHash::Sha1);
    quint32 seed = 0;
    for (int i = 0; i < 4; ++i) {
        // Packs the first four hash bytes, highest first: 12 34 56 78 gives 0x12345678. Without
        // the cast a byte above 0x7f would be sign-extended and overwrite the bits already
        // collected.
        seed = (seed << 8) | static_cast<quint8>(hash[i]);
    }
    return QRandomGenerator(seed);
}

// The result can equal low but not high, as generateDouble() stays below 1. Each call uses up one
// number of the sequence, so adding or removing a call changes the scattered details that follow.
qreal between(QRandomGenerator& rng, qreal low, qreal high) {
    return low + rng.generateDouble() * (high - low);
}

// Fills the whole picture: the wall down to 190, the wood below it. The wall's lower colour is a
// very light tint of the dish's main colour.
void table(QPainter& p, const QColor& accent) {
    QLinearGradient wall(QPointF(0, 0), QPointF(0, 190));
    wall.setColorAt(0, QColor(0xfb, 0xf7, 0xf0));
    wall.setColorAt(1, accent.lighter(190));
    p.fillRect(QRectF(0, 0, 320, 190), wall);
    QLinearGradient wood(QPointF(0, 190), QPointF(0, 320));
    wood.setColorAt(0, QColor(0xd9, 0xb8, 0x8c));
    wood.setColorAt(1, QColor(0xb8, 0x8e, 0x5e));
    p.fillRect(QRectF(0, 190, 320, 130), wood);
    p.setPen(QPen(QColor(0x9c, 0x74, 0x48, 90), 1.2));
    // Six grain lines, from 205 to 315, each falling by 4 across the width.
    for (int y = 205; y < 320; y += 22) {
        p.drawLine(QPointF(0, y), QPointF(320, y + 4));
    }
    p.setPen(Qt::NoPen);
}

// The gradient is round with radius rx, so the shadow fades out completely at its left and right
// ends, while the flattened ellipse cuts it off earlier above and below.
void shadow(QPainter& p, QPointF centre, qreal rx, qreal ry) {
    QRadialGradient g(centre, rx);
    g.setColorAt(0, QColor(0, 0, 0, 80));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(g);
    p.drawEllipse(centre, rx, ry);
}

// The shadow is a little larger and 8 lower, which lifts the plate off the table. The white inner
// ellipse leaves a grey rim: at rx 130 it reaches 101.4.
void plate(QPainter& p, QPointF centre, qreal rx, qreal ry) {
    shadow(p, centre + QPointF(0, 8), rx + 10, ry + 6);
    p.setBrush(QColor(0xf4, 0xf4, 0xf2));
    p.drawEllipse(centre, rx, ry);
    p.setBrush(Qt::white);
    p.drawEllipse(centre, rx * 0.78, ry * 0.74);
}

// The area bounds the centres, so a leaf can reach up to 7 beyond it.
void leaves(QPainter& p, QRandomGenerator& rng, QRectF area, int count) {
    for (int i = 0; i < count; ++i) {
        const QPointF at(between(rng, area.left(), area.right()), between(rng, area.top(), area.bottom()));
        // Translation and rotation add up in the painter, so each leaf must restore the state
        // before the next one is placed.
        p.save();
        p.translate(at);
        p.rotate(between(rng, 0, 360));
        // A factor below 100 makes lighter() darken, so the leaves vary to both sides of the base
        // green.
        p.setBrush(leaf.lighter(static_cast<int>(between(rng, 90, 130))));
        p.drawEllipse(QPointF(0, 0), 7, 3.5);
        p.restore();
    }
}

// The cup outline is built first but painted near the end, because its translucent fill and white
// edge must lie over the drink.
void glass(QPainter& p, const PictureEntry& s, QRandomGenerator& rng) {
    shadow(p, QPointF(160, 282), 70, 12);
    QPainterPath cup;
    cup.moveTo(112, 74);
    cup.lineTo(208, 74);
    cup.lineTo(194, 278);
    cup.quadTo(160, 288, 126, 278);
    cup.closeSubpath();
    QLinearGradient drink(QPointF(0, 110), QPointF(0, 280));
    drink.setColorAt(0, s.main.lighter(110));
    drink.setColorAt(1, s.main.darker(115));
    QPainterPath liquid;
    liquid.moveTo(115, 104);
    liquid.lineTo(205, 104);
    liquid.lineTo(192, 274);
    liquid.quadTo(160, 283, 128, 274);
    liquid.closeSubpath();
    // Straw behind the rim.
    p.setBrush(QColor(0xe8, 0x4a, 0x5f));
    p.save();
    p.translate(188, 40);
    // Turns the straw about its top at (188, 40), which carries the lower end left to about (152,
    // 186). The drink painted next hides the part below its surface.
    p.rotate(14);
    p.drawRoundedRect(QRectF(-5, 0, 10, 150), 4, 4);
    p.restore();
    p.setBrush(drink);
    p.drawPath(liquid);
    p.setBrush(s.second);
    // The half width of 45 matches the upper edge of the liquid, 115 to 205; change the two
    // together.
    p.drawEllipse(QPointF(160, 104), 45, 9);
    for (int i = 0; i < 6; ++i) {
        p.setBrush(s.second.lighter(115));
        p.drawEllipse(QPointF(between(rng, 125, 195), between(rng, 96, 108)), 8, 5);
    }
    p.setPen(QPen(QColor(255, 255, 255, 200), 2));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawPath(cup);
    // The highlight and the leaves must not get the outline's pen.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawRoundedRect(QRectF(122, 90, 7, 170), 3, 3);
    leaves(p, rng, QRectF(140, 92, 30, 10), 2);
}

// Builds up from the foot and stem to the bowl and its topping. The bowl path is used twice, once
// filled and once as an outline over the contents.
void dessertGlass(QPainter& p, const PictureEntry& s, QRandomGenerator& rng) {
    shadow(p, QPointF(160, 272), 60, 10);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QPointF(160, 264), 44, 9);
    p.drawRect(QRectF(154, 196, 12, 68));
    QPainterPath bowl;
    bowl.moveTo(92, 100);
    bowl.lineTo(228, 100);
    bowl.cubicTo(228, 170, 200, 204, 160, 204);
    bowl.cubicTo(120, 204, 92, 170, 92, 100);
    p.setBrush(s.main);
    p.drawPath(bowl);
    p.setBrush(s.main.lighter(120));
    // The band is narrower than the bowl at this height, about 95 to 225 at its lower edge, so it
    // needs no clipping.
    p.drawRect(QRectF(100, 128, 120, 10));
    p.setBrush(s.second);
    p.drawEllipse(QPointF(160, 100), 68, 14);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(160, 88), 24, 14);
    p.setBrush(QColor(0xc2, 0x18, 0x3c));
    p.drawEllipse(QPointF(160, 76), 9, 9);
    leaves(p, rng, QRectF(166, 74, 16, 8), 2);
    p.setPen(QPen(QColor(255, 255, 255, 190), 2));
    // With a brush still set, the outline would be filled and cover the contents.
    p.setBrush(Qt::NoBrush);
    p.drawPath(bowl);
    p.setPen(Qt::NoPen);
}

// The main food lies to the left and nine pieces in the second colour are scattered to the right,
// partly over it. The leaves come last so that they stay on top.
void platedDish(QPainter& p, const PictureEntry& s, QRandomGenerator& rng) {
    plate(p, QPointF(160, 210), 130, 70);
    p.setBrush(s.main);
    p.drawEllipse(QPointF(140, 205), 62, 34);
    p.setBrush(s.main.lighter(112));
    p.drawEllipse(QPointF(128, 196), 30, 14);
    for (int i = 0; i < 9; ++i) {
        p.setBrush(s.second.lighter(static_cast<int>(between(rng, 90, 125))));
        p.drawEllipse(QPointF(between(rng, 175, 225), between(rng, 190, 228)), between(rng, 7, 12),
                      between(rng, 5, 8));
    }
    leaves(p, rng, QRectF(110, 185, 80, 35), 7);
}

void soupBowl(QPainter& p, const PictureEntry& s, QRandomGenerator& rng) {
    // The plate sits low and is painted first, so the bowl hides its middle and seems to stand on
    // it.
    plate(p, QPointF(160, 250), 120, 34);
    QPainterPath body;
    body.moveTo(70, 150);
    body.cubicTo(74, 232, 118, 262, 160, 262);
    body.cubicTo(202, 262, 246, 232, 250, 150);
    body.closeSubpath();
    // Both points have the same height, so the shading runs sideways; its brightest stop, 0.4,
    // falls at x = 70 + 0.4 × 180 = 142.
    QLinearGradient ceramic(QPointF(70, 0), QPointF(250, 0));
    ceramic.setColorAt(0, QColor(0xd6, 0xdd, 0xe4));
    ceramic.setColorAt(0.4, Qt::white);
    ceramic.setColorAt(1, QColor(0xc4, 0xcc, 0xd4));
    p.setBrush(ceramic);
    p.drawPath(body);
    p.setBrush(QColor(0xee, 0xf1, 0xf4));
    p.drawEllipse(QPointF(160, 150), 90, 22);
    p.setBrush(s.main);
    // Smaller than the rim and 2 lower, so the ring left visible is 7 deep at the back and 3 at
    // the front.
    p.drawEllipse(QPointF(160, 152), 80, 17);
    p.setPen(QPen(s.second, 3, Qt::SolidLine, Qt::RoundCap));
    // An open path is filled as if it were closed, so the brush has to be off for the swirl and
    // the steam.
    p.setBrush(Qt::NoBrush);
    QPainterPath swirl;
    swirl.moveTo(128, 152);
    swirl.cubicTo(145, 140, 170, 165, 192, 150);
    p.drawPath(swirl);
    p.setPen(QPen(QColor(255, 255, 255, 150), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        // The wisps stand near 125, 160 and 195, each moved by up to 4.
        const qreal x = 125 + i * 35 + between(rng, -4, 4);
        QPainterPath steam;
        steam.moveTo(x, 125);
        steam.cubicTo(x - 12, 105, x + 12, 90, x, 66);
        p.drawPath(steam);
    }
    p.setPen(Qt::NoPen);
    leaves(p, rng, QRectF(150, 146, 24, 8), 3);
}

void flan(QPainter& p, const PictureEntry& s, QRandomGenerator& rng) {
    plate(p, QPointF(160, 236), 125, 42);
    QPainterPath body;
    body.moveTo(112, 138);
    body.lineTo(208, 138);
    body.lineTo(226, 232);
    body.quadTo(160, 248, 94, 232);
    body.closeSubpath();
    QLinearGradient custard(QPointF(94, 0), QPointF(226, 0));
    // Darker at both sides and lighter left of the middle, which makes the flat outline look
    // round.
    custard.setColorAt(0, s.main.darker(108));
    custard.setColorAt(0.4, s.main.lighter(110));
    custard.setColorAt(1, s.main.darker(118));
    p.setBrush(custard);
    p.drawPath(body);
    p.setBrush(s.second);
    // As wide as the upper edge of the body, 112 to 208, so the sauce covers the whole top.
    p.drawEllipse(QPointF(160, 138), 48, 11);
    for (int i = 0; i < 5; ++i) {
        // The drips start at the middle of the sauce ellipse and differ in place and length, from
        // 14 to 34.
        const qreal x = between(rng, 118, 202);
        p.drawRoundedRect(QRectF(x, 138, 7, between(rng, 14, 34)), 3.5, 3.5);
    }
    // Painted after the body so that the pool of sauce covers its foot.
    p.setBrush(s.second.darker(110));
    p.drawEllipse(QPointF(160, 238), 80, 12);
}

// Each one is drawn around its own origin, then moved and tilted, the first to the left and the
// second to the right. The second is painted over the first where they overlap.
void popsicles(QPainter& p, const PictureEntry& s, QRandomGenerator& rng) {
    for (int i = 0; i < 2; ++i) {
        p.save();
        p.translate(i == 0 ? 128 : 196, 168);
        p.rotate(i == 0 ? -12 : 10);
        p.setBrush(QColor(0xd8, 0xb0, 0x78));
        // The stick starts at 60 and the body painted next ends at 68, so they overlap and no gap
        // can show.
        p.drawRoundedRect(QRectF(-8, 60, 16, 78), 6, 6);
        p.setBrush(i == 0 ? s.main : s.main.lighter(112));
        p.drawRoundedRect(QRectF(-34, -100, 68, 168), 30, 30);
        p.setBrush(s.second);
        p.drawRoundedRect(QRectF(-34, 30, 68, 38), 14, 14);
        p.setBrush(QColor(255, 255, 255, 90));
        p.drawRoundedRect(QRectF(-24, -84, 9, 100), 4, 4);
        p.restore();
    }
    leaves(p, rng, QRectF(140, 272, 50, 20), 5);
}

// The three faces share corners, and the lower corners lie 64 below the upper ones, as in 150 to
// 214. Moving one point means moving it in each face that uses it.
void cakeSlice(QPainter& p, const PictureEntry& s, QRandomGenerator& rng) {
    plate(p, QPointF(160, 236), 125, 42);
    QPolygonF top;
    top << QPointF(96, 150) << QPointF(232, 132) << QPointF(196, 176);
    QPolygonF front;
    front << QPointF(96, 150) << QPointF(196, 176) << QPointF(196, 240) << QPointF(96, 214);
    QPolygonF side;
    side << QPointF(196, 176) << QPointF(232, 132) << QPointF(232, 196) << QPointF(196, 240);
    p.setBrush(s.main);
    p.drawPolygon(front);
    // The darker side face separates it from the front and gives the slice depth.
    p.setBrush(s.main.darker(115));
    p.drawPolygon(side);
    p.setBrush(s.second);
    p.drawPolygon(top);
    for (int i = 0; i < 12; ++i) {
        p.setBrush(s.main.lighter(130));
        p.drawEllipse(QPointF(between(rng, 104, 190), between(rng, 168, 226)), 2.5, 2.5);
    }
}

} // namespace

// Matches the name exactly, including case. draw() paints a cake slice for a name it does not
// know, so a caller has to ask here first, and a new shape needs an entry both here and in draw().
bool DishPainter::handles(const QString& shape) {
    static const char* const shapes[] = {"copo", "taca", "prato", "tigela", "pudim", "picole", "bolo"};
    for (const char* name : shapes) {
        if (shape == QLatin1String(name)) {
            return true;
        }
    }
    return false;
}

QImage DishPainter::draw(const PictureEntry& entry, int size) {
    QImage image(size, size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before painting.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Set before the first stroke so that it applies to the whole picture: size 640 doubles each
    // length. The 320.0 avoids integer division, which would turn 480 / 320 into 1.
    p.scale(size / 320.0, size / 320.0);
    p.setPen(Qt::NoPen);
    table(p, entry.main);
    // Made anew for each picture, so the scatter does not depend on which pictures were drawn
    // before.
    QRandomGenerator rng = seeded(entry.file);
    const QString& shape = entry.shape;
    if (shape == QLatin1String("copo")) {
        glass(p, entry, rng);
    } else if (shape == QLatin1String("taca")) {
        dessertGlass(p, entry, rng);
    } else if (shape == QLatin1String("prato")) {
        platedDish(p, entry, rng);
    } else if (shape == QLatin1String("tigela")) {
        soupBowl(p, entry, rng);
    } else if (shape == QLatin1String("pudim")) {
        flan(p, entry, rng);
    } else if (shape == QLatin1String("picole")) {
        popsicles(p, entry, rng);
    } else {
        cakeSlice(p, entry, rng);
    }
    return image;
}

} // namespace pelmora
