/*
 * Checks the pictures drawn at build time against the same sources drawn at run time, and the
 * raster file format that carries them. The first two tests need the build tree as application
 * folder, since both the raster files and their sources are looked up through it. The last two
 * work in a temporary folder, where they write, replace, damage and delete raster files and look
 * at what a read gives back.
 */
#include "pelmora/util/AppPaths.h"
#include "pelmora/util/Images.h"
#include "pelmora/util/PictureRenderer.h"
#include "pelmora/util/RasterFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using pelmora::Images;
using pelmora::PictureRenderer;
using pelmora::RasterFile;

namespace {
// The application folder is a process-wide setting, so it is undone in the destructor, which also
// runs when an ASSERT leaves the test early.
struct AppDirScope {
    AppDirScope() { pelmora::AppPaths::setAppDir(QStringLiteral(PELMORA_BUILD_DIR)); }
    ~AppDirScope() { pelmora::AppPaths::setAppDir({}); }
};
} // namespace

TEST(Pictures, EveryPictureTheBuildDrewEqualsItsSourceDrawnNow) {
    AppDirScope dir;
    const QDir rasters(pelmora::AppPaths::appFile(QStringLiteral("assets/ui/raster")));
    const QStringList files = rasters.entryList({QStringLiteral("*.argb")}, QDir::Files);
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
        // The sizes are compared first, so that a wrong size is reported as such and ends the test
        // before the pixels are compared.
        ASSERT_EQ(built.size(), drawn.size());
        EXPECT_EQ(built, drawn);
    }
}

TEST(Pictures, ASizeTheBuildDidNotDrawIsDrawnFromTheSourceAtThatSize) {
    AppDirScope dir;
    const QSize odd(613, 120);
    // Precondition: with a raster file of this size in the build tree, the test would no longer go
    // through the drawing path.
    ASSERT_FALSE(QFile::exists(Images::rasterPath(QStringLiteral("Banner"), odd)));
    const QPixmap banner = Images::get(QStringLiteral("Banner"), odd);
    EXPECT_EQ(banner.size(), odd);
    // A pixmap may come back in another image format, and QImage counts differing formats as
    // unequal, hence the conversion before comparing.
    EXPECT_EQ(banner.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              PictureRenderer::render(Images::sourcePath(QStringLiteral("Banner")), odd));
    EXPECT_EQ(Images::naturalSize(QStringLiteral("Banner")), QSize(1280, 120));
    EXPECT_EQ(Images::get(QStringLiteral("Banner"), QSize(800, 120)).size(), QSize(800, 120));
}

TEST(Pictures, APictureReadFromARasterFileKeepsItsPixelsWhenTheFileIsReplacedOrGone) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.argb"));
    QImage first(9, 4, QImage::Format_ARGB32_Premultiplied);
    first.fill(qRgba(10, 20, 30, 40));
    ASSERT_TRUE(RasterFile::write(path, first));
    const QImage read = RasterFile::read(path);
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
    // QImage shares its pixels between copies until one is written to; setPixel makes painted
    // detach first.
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
    // Only the first byte differs and the length stays right, so this case can't be refused for
    // its size.
    otherMark[0] = 'X';
    // The lengths miss by little: one byte too few, or four zero bytes too many, which is one more
    // 32-bit pixel.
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
        EXPECT_TRUE(RasterFile::readSize(path).isEmpty());
    }
    EXPECT_TRUE(RasterFile::read(dir.filePath(QStringLiteral("missing.argb"))).isNull());
}
