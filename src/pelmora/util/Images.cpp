/*
 * Serves pictures by name and size from two process-wide caches, one for finished pixmaps and one
 * for natural sizes. get() settles the size first, then looks in the pixmap cache, and on a miss
 * make() chooses between the build's raster file and drawing the SVG source. Nothing here locks
 * the caches or drops entries from them, so calls belong on the interface thread, as QPixmap
 * itself does. naviBackground() goes round the pixmap cache and loads or records its drawing on
 * each call.
 */
#include "pelmora/util/Images.h"

#include "pelmora/util/AppPaths.h"
#include "pelmora/util/PictureRenderer.h"
#include "pelmora/util/RasterFile.h"

#include <QFile>
#include <QHash>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcImages, "pelmora.images")

namespace pelmora {

namespace {
QHash<QString, QPixmap>& cache() {
    static QHash<QString, QPixmap> pictures;
    return pictures;
}

QHash<QString, QSize>& naturalSizes() {
    static QHash<QString, QSize> sizes;
    return sizes;
}

// The size is part of the key, so one picture at two sizes makes two entries, such as
// "Banner@320x50" and "Banner@640x100".
QString cacheKey(const QString& name, QSize size) {
    return QStringLiteral("%1@%2x%3").arg(name).arg(size.width()).arg(size.height());
}

QPixmap make(const QString& name, QSize size, QSize natural) {
    // The build's picture when it drew this size, else the source drawn now: the same pixels.
    QImage picture = RasterFile::read(Images::rasterPath(name, size == natural ? QSize() : size));
    // A null image has size 0x0, so this test catches an absent raster file as well as one whose
    // size does not match.
    if (picture.size() != size)
        picture = PictureRenderer::render(Images::sourcePath(name), size);
    if (picture.isNull()) {
        qCWarning(lcImages) << "missing picture" << name;
        // A small transparent stand-in keeps layouts from collapsing.
        QPixmap blank(1, 1);
        blank.fill(Qt::transparent);
        return blank;
    }
    return QPixmap::fromImage(std::move(picture));
}
} // namespace

// The menu folder is searched first and wins when both hold the name; the result is empty when
// neither does.
QString Images::sourcePath(const QString& name) {
    for (const QString& folder : {QStringLiteral("menu"), QStringLiteral("skin")}) {
        const QString path = AppPaths::appFile(QStringLiteral("assets/ui/%1/%2.svg").arg(folder, name));
        if (QFile::exists(path))
            return path;
    }
    return {};
}

QString Images::rasterPath(const QString& name, QSize size) {
    return AppPaths::appFile(QStringLiteral("assets/ui/raster/") + RasterFile::fileName(name, size));
}

QSize Images::naturalSize(const QString& name) {
    auto it = naturalSizes().find(name);
    if (it == naturalSizes().end()) {
        QSize size = RasterFile::readSize(rasterPath(name));
        if (size.isEmpty()) {
            const QString source = sourcePath(name);
            size = source.isEmpty() ? QSize() : PictureRenderer::naturalSize(source);
        }
        // A failed lookup is stored too, so a missing picture does not cause another search of the
        // files.
        it = naturalSizes().insert(name, size);
    }
    return it.value();
}

QPixmap Images::get(const QString& name) {
    return get(name, QSize());
}

QPixmap Images::get(const QString& name, QSize size) {
    const QSize natural = naturalSize(name);
    // Settled before the key is made, so asking without a size and asking for the natural size
    // share one entry. A size with either side zero or negative counts as empty.
    if (size.isEmpty())
        size = natural;
    const QString key = cacheKey(name, size);
    auto it = cache().find(key);
    if (it == cache().end())
        it = cache().insert(key, make(name, size, natural));
    return it.value();
}

QPixmap Images::up(const QString& section, bool phone) {
    return get(section + QStringLiteral("UpImage") + (phone ? QStringLiteral("Phone") : QString()));
}

QPixmap Images::down(const QString& section, bool phone) {
    return get(section + QStringLiteral("DownImage") + (phone ? QStringLiteral("Phone") : QString()));
}

QPicture Images::naviBackground(bool phone) {
    const QString name = phone ? QStringLiteral("NaviPhoneBackground") : QStringLiteral("NaviBackground");
    // The build's recording when there is one, else the source recorded now: the same shapes.
    QPicture drawing;
    if (!drawing.load(AppPaths::appFile(QStringLiteral("assets/ui/raster/") + name + QStringLiteral(".pic"))))
        return PictureRenderer::record(sourcePath(name));
    // A loaded recording bounds what it draws, antialiased edges included; it is placed as the
    // picture's own frame.
    drawing.setBoundingRect(QRect(QPoint(0, 0), naturalSize(name)));
    return drawing;
}

int Images::drawnCount() {
    return static_cast<int>(cache().size());
}

} // namespace pelmora
