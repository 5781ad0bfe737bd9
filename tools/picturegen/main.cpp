// Draws the product and recipe pictures of the content database:
// pelmora_picturegen LIST.tsv OUTPUT_DIR [SIZE]
// Each line of the list gives one JPEG, written to OUTPUT_DIR/<folder>/<file>.
#include "DishPainter.h"
#include "PackPainter.h"
#include "PictureSpec.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv) {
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
    QList<pelmora::PictureSpec> specs;
    QString error;
    if (!pelmora::PictureSpec::parseList(QString::fromUtf8(listFile.readAll()), specs, error)) {
        err << "pelmora_picturegen: " << args[1] << ": " << error << '\n';
        return 1;
    }
    const int size = args.size() > 3 ? args[3].toInt() : 320;
    const QDir out(args[2]);
    for (const auto& spec : specs) {
        QImage image;
        if (pelmora::PackPainter::handles(spec.shape)) {
            image = pelmora::PackPainter::draw(spec, size);
        } else if (pelmora::DishPainter::handles(spec.shape)) {
            image = pelmora::DishPainter::draw(spec, size);
        } else {
            err << "pelmora_picturegen: " << spec.file << ": unknown shape " << spec.shape << '\n';
            return 1;
        }
        out.mkpath(spec.folder);
        const QString path = out.filePath(spec.folder + QLatin1Char('/') + spec.file);
        if (!image.save(path, "JPG", 80)) {
            err << "pelmora_picturegen: cannot write " << path << '\n';
            return 1;
        }
    }
    QTextStream(stdout) << "pelmora_picturegen: " << specs.size() << " pictures -> " << out.absolutePath()
                        << '\n';
    return 0;
}
