#pragma once

#include <QRectF>
#include <QString>

class QPainter;

namespace pelmora {

// The shared controls' own pictures, SVG files under assets/ui/components/, drawn at the size
// they are given so they stay sharp at every density.
class ComponentPictures {
public:
    ComponentPictures() = delete;

    // Draws the picture into target; a missing picture draws nothing and returns false.
    static bool draw(QPainter& painter, const QString& name, const QRectF& target);
    static bool exists(const QString& name);

    static QString titleStrip() { return QStringLiteral("TitleStrip"); }
    static QString downArrowWhite() { return QStringLiteral("DownArrowWhite"); }
};

} // namespace pelmora
