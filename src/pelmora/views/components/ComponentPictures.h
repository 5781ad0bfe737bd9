#pragma once

#include <QPixmap>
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
    // The picture drawn into a transparent pixmap of the given size (its own size when empty).
    static QPixmap pixmap(const QString& name, const QSize& size = {});

    static QString titleStrip() { return QStringLiteral("TitleStrip"); }
    static QString downArrowWhite() { return QStringLiteral("DownArrowWhite"); }
};

} // namespace pelmora
