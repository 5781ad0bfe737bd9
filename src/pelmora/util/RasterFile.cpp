#include "pelmora/util/RasterFile.h"

#include <QFile>
#include <QSaveFile>
#include <cstddef>
#include <cstdint>
#include <sys/mman.h>

namespace pelmora {

namespace {
// Read as a number, the mark also tells a file written with the other byte order.
constexpr std::uint32_t mark = 0x31525050; // "PPR1" in memory on a little-endian machine
constexpr std::uint32_t largest = 16384;

struct Header {
    std::uint32_t mark = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t reserved = 0;
};
static_assert(sizeof(Header) == 16);

// A mapped file that an image reads its rows from, unmapped when the image lets go of it.
struct Mapping {
    void* address;
    std::size_t length;
    static void release(void* info) {
        auto* mapping = static_cast<Mapping*>(info);
        munmap(mapping->address, mapping->length);
        delete mapping;
    }
};

bool readHeader(QFile& file, Header& header) {
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (file.read(reinterpret_cast<char*>(&header), sizeof header) != static_cast<qint64>(sizeof header))
        return false;
    return header.mark == mark && header.width > 0 && header.height > 0 && header.width <= largest &&
           header.height <= largest &&
           file.size() == static_cast<qint64>(sizeof header) + qint64{header.width} * header.height * 4;
}
} // namespace

bool RasterFile::write(const QString& path, const QImage& picture) {
    if (picture.isNull())
        return false;
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    Header header;
    header.mark = mark;
    header.width = static_cast<std::uint32_t>(pixels.width());
    header.height = static_cast<std::uint32_t>(pixels.height());
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    const qsizetype row = qsizetype{pixels.width()} * 4;
    for (int y = 0; y < pixels.height(); ++y)
        file.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), row);
    return file.commit();
}

QImage RasterFile::read(const QString& path) {
    QFile file(path);
    Header header;
    if (!readHeader(file, header))
        return {};
    // The rows are mapped, not copied: the picture's pages come straight from the file when first
    // drawn. ARGB32 rows are whole words, so the file's rows lie end to end as an image wants them.
    const std::size_t length = sizeof header + std::size_t{header.width} * header.height * 4;
    void* mapped = mmap(nullptr, length, PROT_READ, MAP_PRIVATE, file.handle(), 0);
    if (mapped == MAP_FAILED)
        return {};
    auto* mapping = new Mapping{mapped, length};
    QImage picture(static_cast<const uchar*>(mapped) + sizeof header, static_cast<int>(header.width),
                   static_cast<int>(header.height), qsizetype{header.width} * 4,
                   QImage::Format_ARGB32_Premultiplied, &Mapping::release, mapping);
    if (picture.isNull()) {
        Mapping::release(mapping);
        return {};
    }
    return picture;
}

QSize RasterFile::readSize(const QString& path) {
    QFile file(path);
    Header header;
    if (!readHeader(file, header))
        return {};
    return QSize(static_cast<int>(header.width), static_cast<int>(header.height));
}

QString RasterFile::fileName(const QString& picture, QSize size) {
    if (size.isEmpty())
        return picture + QStringLiteral(".argb");
    return QStringLiteral("%1@%2x%3.argb").arg(picture).arg(size.width()).arg(size.height());
}

} // namespace pelmora
