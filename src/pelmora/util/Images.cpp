#include "pelmora/util/Images.h"

#include "pelmora/util/AppPaths.h"

#include <QFile>
#include <QHash>
#include <QLoggingCategory>
#include <QPainter>
#include <QSvgRenderer>

Q_LOGGING_CATEGORY(lcImages, "pelmora.images")

namespace pelmora {

namespace {
QHash<QString, QPixmap>& cache() {
    static QHash<QString, QPixmap> pictures;
    return pictures;
}

QPixmap draw(const QString& name) {
    for (const QString& folder : {QStringLiteral("menu"), QStringLiteral("skin")}) {
        const QString path = AppPaths::appFile(QStringLiteral("assets/ui/%1/%2.svg").arg(folder, name));
        if (!QFile::exists(path))
            continue;
        QSvgRenderer renderer(path);
        if (!renderer.isValid())
            break;
        QPixmap picture(renderer.defaultSize());
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        return picture;
    }
    qCWarning(lcImages) << "missing picture" << name;
    // A small transparent stand-in keeps layouts from collapsing.
    QPixmap blank(1, 1);
    blank.fill(Qt::transparent);
    return blank;
}
} // namespace

QPixmap Images::get(const QString& name) {
    auto it = cache().find(name);
    if (it == cache().end())
        it = cache().insert(name, draw(name));
    return it.value();
}

QPixmap Images::up(const QString& section, bool phone) {
    return get(section + QStringLiteral("UpImage") + (phone ? QStringLiteral("Phone") : QString()));
}

QPixmap Images::down(const QString& section, bool phone) {
    return get(section + QStringLiteral("DownImage") + (phone ? QStringLiteral("Phone") : QString()));
}

QPixmap Images::naviBackground(bool phone) {
    return get(phone ? QStringLiteral("NaviPhoneBackground") : QStringLiteral("NaviBackground"));
}

int Images::drawnCount() {
    return static_cast<int>(cache().size());
}

} // namespace pelmora
