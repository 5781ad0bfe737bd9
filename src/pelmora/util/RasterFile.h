#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace pelmora {

// A picture drawn when the project is built: a 16-byte header (a mark, the width and the height)
// and the premultiplied ARGB32 rows, so that loading one at run time is a file read, with no
// parsing, decoding or conversion.
class RasterFile {
public:
    RasterFile() = delete;

    static bool write(const QString& path, const QImage& picture);
    // The picture, or a null image when the file is missing, cut short or not of this kind.
    static QImage read(const QString& path);
    // The picture's size from the header alone, or an empty size.
    static QSize readSize(const QString& path);

    // The file's name for a picture: "Banner.argb" at its own size, "Banner@800x120.argb" at another.
    static QString fileName(const QString& picture, QSize size = {});
};

} // namespace pelmora
