/*
 * Checks that pictures look the same whichever way they are obtained: read from a raster file of
 * the build, drawn from their source, or played from shapes. The sources are drawn by
 * PictureRenderer and serve as the reference for the others. RasterFile is tested by itself in a
 * temporary folder, with files that are replaced, removed or damaged. The tests that use shipped
 * assets need the application folder set first, which AppDirScope does for their duration.
 */
#include "pelmora/util/AppPaths.h"
#include "pelmora/util/Images.h"
#include "pelmora/util/PictureRenderer.h"
#include "pelmora/util/RasterFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPicture>
#include <QPixmap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

using pelmora::Images;
using pelmora::PictureRenderer;
using pelmora::RasterFile;

namespace {
// The application folder is global state, so the destructor clears it even when an ASSERT leaves
// the test early.
struct AppDirScope {
    AppDirScope() { pelmora::AppPaths::setAppDir(QStringLiteral(PELMORA_BUILD_DIR)); }
    ~AppDirScope() { pelmora::AppPaths::setAppDir({}); }
};
} // namespace

TEST(Pictures, EveryPictureTheBuildDrewEqualsItsSourceDrawnNow) {
    AppDirScope dir;
    const QDir rasters(pelmora::AppPaths::appFile(QStringLiteral("assets/ui/raster")));
    const QStringList files = rasters.entryList({QStringLiteral("*.argb")}, QDir::Files);
    // Without a minimum, an empty or missing folder would let the loop below pass with nothing
    // compared.
    ASSERT_GE(files.size(), 30) << "the build draws the menu and shell pictures";
    const QRegularExpression sized(QStringLiteral("^(.+)@(\\d+)x(\\d+)\\.argb$"));
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QRegularExpressionMatch m = sized.match(file);
        const QString name = m.hasMatch() ? m.captured(1) : QFileInfo(file).completeBaseName();
        const QSize size = m.hasMatch() ? QSize(m.captured(2).toInt(), m.captured(3).toInt()) : QSize();
        const QImage built = RasterFile::read(rasters.filePath(file));
        ASSERT_FALSE(built.isNull());
        const QImage drawn = PictureRenderer::render(Images::sourcePath(name), size);
        ASSERT_EQ(built.size(), drawn.size());
        EXPECT_EQ(built, drawn);
    }
}

TEST(Pictures, ASizeTheBuildDidNotDrawIsDrawnFromTheSourceAtThatSize) {
    AppDirScope dir;
    const QSize odd(613, 120);
    // Confirms the premise: if the build had drawn this size, the test would not reach the drawing
    // from the source.
    ASSERT_FALSE(QFile::exists(Images::rasterPath(QStringLiteral("Banner"), odd)));
    const QPixmap banner = Images::get(QStringLiteral("Banner"), odd);
    EXPECT_EQ(banner.size(), odd);
    // QImage comparison also requires equal formats, so the pixmap's image is brought to the
    // format of the drawn one.
    EXPECT_EQ(banner.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              PictureRenderer::render(Images::sourcePath(QStringLiteral("Banner")), odd));
    EXPECT_EQ(Images::naturalSize(QStringLiteral("Banner")), QSize(1280, 120));
    EXPECT_EQ(Images::get(QStringLiteral("Banner"), QSize(800, 120)).size(), QSize(800, 120));
}

TEST(Pictures, APictureReadFromARasterFileKeepsItsPixelsWhenTheFileIsReplacedOrGone) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.argb"));
    QImage first(9, 4, QImage::Format_ARGB32_Premultiplied);
    // This fill stores the value as it stands, and in a premultiplied format no colour may exceed
    // the alpha: 10, 20 and 30 stay below 40.
    first.fill(qRgba(10, 20, 30, 40));
    ASSERT_TRUE(RasterFile::write(path, first));
    const QImage read = RasterFile::read(path);
    // The image behind this pixmap is a temporary that ends with the statement, so the pixmap has
    // to keep the pixels by itself.
    const QPixmap shown = QPixmap::fromImage(RasterFile::read(path));

    QImage second(9, 4, QImage::Format_ARGB32_Premultiplied);
    second.fill(qRgba(200, 100, 50, 255));
    ASSERT_TRUE(RasterFile::write(path, second)); // written beside, then renamed over it
    EXPECT_EQ(read, first);
    EXPECT_EQ(RasterFile::read(path), second);
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(read, first);
    EXPECT_EQ(shown.toImage(), first);

    // A copy that is painted on leaves the picture read as it was.
    QImage painted = read;
    // QImage copies share their pixels until one is written to; this write must detach the copy
    // and leave the other alone.
    painted.setPixel(0, 0, qRgba(0, 0, 0, 0));
    EXPECT_EQ(read, first);
    EXPECT_NE(painted, first);
}

TEST(Pictures, ARasterFileThatIsCutShortOrOfAnotherKindReadsAsNothing) {
    QTemporaryDir dir;
    QImage picture(7, 5, QImage::Format_ARGB32_Premultiplied);
    picture.fill(qRgba(10, 20, 30, 40));
    const QString good = dir.filePath(QStringLiteral("good.argb"));
    ASSERT_TRUE(RasterFile::write(good, picture));
    EXPECT_EQ(RasterFile::read(good), picture);
    EXPECT_EQ(RasterFile::readSize(good), QSize(7, 5));

    QFile in(good);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    struct Case {
        const char* name;
        QByteArray content;
    };
    QByteArray otherMark = bytes;
    otherMark[0] = 'X';
    // The length has to match exactly in both directions: one byte too few is refused, and so are
    // four too many, the size of one more ARGB32 pixel.
    const Case cases[] = {{"cut short", bytes.left(bytes.size() - 1)},
                          {"longer", bytes + QByteArray(4, '\0')},
                          {"another mark", otherMark},
                          {"empty", QByteArray()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.content);
        out.close();
        EXPECT_TRUE(RasterFile::read(path).isNull());
        // readSize() must refuse the same files as read(), or a caller could get a size for a
        // picture that then cannot be read.
        EXPECT_TRUE(RasterFile::readSize(path).isEmpty());
    }
    EXPECT_TRUE(RasterFile::read(dir.filePath(QStringLiteral("missing.argb"))).isNull());
}

// The menu panel's ground is played from its shapes instead of drawn from a picture: over the
// menu's blue it gives the picture's pixels, to rounding, at the picture's size and place.
TEST(Pictures, TheMenuPanelsPlayedGroundLooksLikeItsPictureOverTheMenu) {
    AppDirScope dir;
    for (const bool phone : {true, false}) {
        SCOPED_TRACE(phone ? "phone" : "tablet");
        const QString name = phone ? QStringLiteral("NaviPhoneBackground") : QStringLiteral("NaviBackground");
        const QImage picture = PictureRenderer::render(Images::sourcePath(name));
        const QPicture played = Images::naviBackground(phone);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(played.boundingRect(), QRect(QPoint(0, 0), picture.size()));
        // Both images start as the same opaque blue, so a pixel comparison sees the blended result
        // and needs no alpha.
        QImage fromPicture(picture.size(), QImage::Format_RGB32);
        fromPicture.fill(QColor(0x00, 0xB9, 0xE5));
        QImage fromShapes = fromPicture;
        // Each painter is a temporary that ends with its statement, so painting is finished before
        // the pixels are read.
        QPainter(&fromPicture).drawImage(0, 0, picture);
        QPainter(&fromShapes).drawPicture(0, 0, played);
        int largest = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb a = fromPicture.pixel(x, y);
                const QRgb b = fromShapes.pixel(x, y);
                largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            }
        // The largest difference of any single channel counts: 185 against 186 passes, 185 against
        // 187 fails.
        EXPECT_LE(largest, 1);
        // Two images on which nothing was painted would also be equal; this rules that out.
        EXPECT_NE(fromShapes.pixel(picture.width() / 2, picture.height() / 2), QColor(0x00, 0xB9, 0xE5).rgb())
            << "the ground lightens the blue";
    }
}
