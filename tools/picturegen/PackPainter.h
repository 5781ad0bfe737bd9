#pragma once

#include "PictureSpec.h"

#include <QImage>

namespace pelmora {

// Draws a product picture: the pack (pouch, bottle or carton) in the brand's colour with its label.
class PackPainter {
public:
    static bool handles(const QString& shape);
    static QImage draw(const PictureSpec& spec, int size);
};

} // namespace pelmora
