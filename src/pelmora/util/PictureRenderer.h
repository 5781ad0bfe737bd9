#pragma once

#include <QImage>
#include <QPicture>
#include <QSize>
#include <QString>

namespace pelmora {

// Draws an SVG picture into an image. The one drawing of the interface pictures, shared by the
// build's pre-drawn pictures and the run-time fallback, so both give the same pixels.
class PictureRenderer {
public:
    PictureRenderer() = delete;

    // The picture at the given size (its own size when empty), premultiplied ARGB32, antialiased;
    // a null image when the file is missing or not a picture.
    static QImage render(const QString& svgPath, QSize size = {});
    // The picture's drawing commands at its own size, antialiased, to be played where it is shown:
    // nothing is kept of it but the shapes. An empty picture when the file is missing or not one.
    static QPicture record(const QString& svgPath);
    // The picture's own size, or an empty size.
    static QSize naturalSize(const QString& svgPath);
};

} // namespace pelmora
