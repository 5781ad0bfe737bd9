// Draws the interface pictures beforehand: every SVG given at its own size, and the shell
// background's stretched pictures at the sizes a phone and a tablet draw them, into raster files
// that the application loads without drawing. The menu panel's grounds are also recorded as their
// drawing commands (NAME.pic), which the application plays instead of holding their pixels.
//
//   pelmora_rasterizer OUTPUT_DIR SVG...

#include "pelmora/util/EmulatedDevice.h"
#include "pelmora/util/PictureRenderer.h"
#include "pelmora/util/RasterFile.h"
#include "pelmora/views/skins/BackgroundGeometry.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <cstdio>
#include <tuple>

using pelmora::PictureRenderer;
using pelmora::RasterFile;

namespace {
bool draw(const QString& source, const QString& out, QSize size) {
    const QImage picture = PictureRenderer::render(source, size);
    if (picture.isNull() || !RasterFile::write(out, picture)) {
        std::fprintf(stderr, "cannot draw %s into %s\n", qPrintable(source), qPrintable(out));
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char* argv[]) {
    // Text in the pictures needs the font machinery of a GUI application.
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: pelmora_rasterizer OUTPUT_DIR SVG...\n");
        return 2;
    }
    const QDir out(args.at(1));
    QDir().mkpath(out.path());

    QHash<QString, QString> sources;
    bool ok = true;
    for (qsizetype i = 2; i < args.size(); ++i) {
        const QString name = QFileInfo(args.at(i)).completeBaseName();
        sources.insert(name, args.at(i));
        ok = draw(args.at(i), out.filePath(RasterFile::fileName(name)), {}) && ok;
        if (name.startsWith(QStringLiteral("Navi")) &&
            !PictureRenderer::record(args.at(i)).save(out.filePath(name + QStringLiteral(".pic")))) {
            std::fprintf(stderr, "cannot record %s\n", qPrintable(args.at(i)));
            ok = false;
        }
    }

    // The banner and the left strip are stretched to the drawing area: drawn for both devices, in
    // either orientation.
    const QString banner = sources.value(QStringLiteral("Banner"));
    const QString strip = sources.value(QStringLiteral("LeftStrip"));
    const QString title = sources.value(QStringLiteral("Title"));
    if (!banner.isEmpty() && !strip.isEmpty() && !title.isEmpty()) {
        for (const char* device : {"phone", "tablet"}) {
            QSize area = pelmora::EmulatedDevice::parse(QString::fromLatin1(device))->pixels;
            for (int turn = 0; turn < 2; ++turn, area.transpose()) {
                const pelmora::BackgroundGeometry at(area, PictureRenderer::naturalSize(banner),
                                                     PictureRenderer::naturalSize(strip),
                                                     PictureRenderer::naturalSize(title));
                for (const auto& [name, source, size] :
                     {std::tuple{QStringLiteral("Banner"), banner, at.banner().size()},
                      std::tuple{QStringLiteral("LeftStrip"), strip, at.strip().size()}}) {
                    const QString file = out.filePath(RasterFile::fileName(name, size));
                    if (size != PictureRenderer::naturalSize(source) && !QFileInfo::exists(file))
                        ok = draw(source, file, size) && ok;
                }
            }
        }
    }
    return ok ? 0 : 1;
}
