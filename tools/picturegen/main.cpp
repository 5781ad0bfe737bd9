// Draws the product and recipe pictures of the content database:
// pelmora_picturegen LIST.tsv OUTPUT_DIR [SIZE]
// Each line of the list gives one JPEG, written to OUTPUT_DIR/<folder>/<file>.
#include "DishPainter.h"
#include "PackPainter.h"
#include "PictureEntry.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

// Parses the whole list before drawing, so a malformed line stops the run with no picture written.
// An unknown shape or failed write stops it midway, and earlier pictures remain. Returns 2 for
// wrong usage, 1 for other failures.
int main(int argc, char** argv) {
    // Must come before the application object, which picks its platform on construction; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 3) {
        err << "usage: pelmora_picturegen LIST.tsv OUTPUT_DIR [SIZE]\n";
        return 2;
    }
    QFile listFile(args[1]);
    if (!listFile.open(QIODevice::ReadOnly | QIODevice::Text)) {
        err << "pelmora_picturegen: cannot read " << args[1] << '\n';
        return 1;
    }
    QList<pelmora::PictureEntry> entries;
    QString error;
    if (!pelmora::PictureEntry::parseList(QString::fromUtf8(listFile.readAll()), entries, error)) {
        err << "pelmora_picturegen: " << args[1] << ": " << error << '\n';
        return 1;
    }
    // Text that isn't a number gives 0; a pack picture is then null and ends in the "cannot write"
    // message.
    const int size = args.size() > 3 ? args[3].toInt() : 320;
    const QDir out(args[2]);
    for (const auto& entry : entries) {
        QImage image;
        // Asking handles first matters, since PackPainter::draw accepts any shape.
        if (pelmora::PackPainter::handles(entry.shape)) {
            image = pelmora::PackPainter::draw(entry, size);
        } else if (pelmora::DishPainter::handles(entry.shape)) {
            image = pelmora::DishPainter::draw(entry, size);
        } else {
            err << "pelmora_picturegen: " << entry.file << ": unknown shape " << entry.shape << '\n';
            return 1;
        }
        out.mkpath(entry.folder);
        const QString path = out.filePath(entry.folder + QLatin1Char('/') + entry.file);
        // Naming the format makes the output JPEG whatever the file's extension. A folder that
        // mkpath couldn't create also shows up here.
        if (!image.save(path, "JPG", 80)) {
            err << "pelmora_picturegen: cannot write " << path << '\n';
            return 1;
        }
    }
    QTextStream(stdout) << "pelmora_picturegen: " << entries.size() << " pictures -> " << out.absolutePath()
                        << '\n';
    return 0;
}
