#pragma once

#include "PictureEntry.h"

#include <QImage>

namespace pelmora {

// Draws a recipe picture: a glass, bowl, plate or dessert on a table, in the dish's colours.
class DishPainter {
public:
    static bool handles(const QString& shape);
    static QImage draw(const PictureEntry& entry, int size);
};

} // namespace pelmora
