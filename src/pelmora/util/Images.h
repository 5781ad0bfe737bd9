#pragma once

#include <QPixmap>
#include <QString>

namespace pelmora {

// The pictures of the main menu and the shell, drawn from the SVG files under assets/ui/ the first
// time each is asked for and reused afterwards. Names are the pictures' own: "ProductsUpImage",
// "CalcDownImagePhone", "NaviBackground", "Banner" ...
class Images {
public:
    Images() = delete;

    static QPixmap get(const QString& name);
    // The section's button pictures in the phone or tablet set ("Products", "Kvs", "Eat", "Recipes",
    // "Calc", "Info").
    static QPixmap up(const QString& section, bool phone);
    static QPixmap down(const QString& section, bool phone);
    static QPixmap naviBackground(bool phone);

    // How many pictures have been drawn so far (each name once).
    static int drawnCount();
};

} // namespace pelmora
