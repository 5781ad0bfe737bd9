#pragma once

#include <QPicture>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace pelmora {

// The pictures of the main menu and the shell, each made the first time it is asked for, at the
// size it is drawn, and reused afterwards. Names are the pictures' own: "ProductsUpImage",
// "CalcDownImagePhone", "NaviBackground", "Banner" ... The build draws them beforehand from the SVG
// sources under assets/ui/ into assets/ui/raster/; a size the build did not draw is drawn from the
// source when asked for.
class Images {
public:
    Images() = delete;

    // The picture at its own size.
    static QPixmap get(const QString& name);
    // The picture drawn at the given size (its own size when empty).
    static QPixmap get(const QString& name, QSize size);
    // The picture's own size, without drawing it.
    static QSize naturalSize(const QString& name);

    // The section's button pictures in the phone or tablet set ("Products", "Kvs", "Eat", "Recipes",
    // "Calc", "Info").
    static QPixmap up(const QString& section, bool phone);
    static QPixmap down(const QString& section, bool phone);
    // The menu panel's translucent ground, played from its shapes (recorded by the build): at the
    // panel's size a picture of it would hold a megabyte and more of pixels drawn only once.
    static QPicture naviBackground(bool phone);

    // How many pictures have been made so far (each name and size once).
    static int drawnCount();

    // The SVG source of a picture, and where the build puts it drawn at a size (empty: its own).
    static QString sourcePath(const QString& name);
    static QString rasterPath(const QString& name, QSize size = {});
};

} // namespace pelmora
