#pragma once

#include "PictureEntry.h"

#include <QImage>

namespace pelmora {

// Draws a product picture: the pack (pouch, bottle or carton) in the brand's colour with its label.
class PackPainter {
public:
    static bool handles(const QString& shape);
    static QImage draw(const PictureEntry& entry, int size);
};

} // namespace pelmora
