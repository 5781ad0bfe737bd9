/*
 * Loads SVG pictures by name from the application's files and renders them through one cached
 * renderer per name, either straight into a caller's painter or into a new pixmap. The three
 * public functions share that cache.
 */
#include "pelmora/views/components/ComponentPictures.h"

#include "pelmora/util/AppPaths.h"

#include <QHash>
#include <QLoggingCategory>
#include <QPainter>
#include <QSvgRenderer>
#include <memory>

Q_LOGGING_CATEGORY(lcComponentPictures, "pelmora.components")

namespace pelmora {

namespace {
// Returns null for a picture that cannot be loaded. The invalid renderer stays cached too, so a
// missing file is read and logged once, not at every repaint. The cache keeps ownership; callers
// must not delete the result.
QSvgRenderer* renderer(const QString& name) {
    static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    auto it = renderers.find(name);
    if (it == renderers.end()) {
        auto r = std::make_shared<QSvgRenderer>(
            AppPaths::appFile(QStringLiteral("assets/ui/components/%1.svg").arg(name)));
        if (!r->isValid())
            qCWarning(lcComponentPictures) << "missing picture" << name;
        it = renderers.insert(name, r);
    }
    return it.value()->isValid() ? it.value().get() : nullptr;
}
} // namespace

bool ComponentPictures::draw(QPainter& painter, const QString& name, const QRectF& target) {
    QSvgRenderer* r = renderer(name);
    if (!r || target.isEmpty())
        return false;
    r->render(&painter, target);
    return true;
}

QPixmap ComponentPictures::pixmap(const QString& name, const QSize& size) {
    QSvgRenderer* r = renderer(name);
    // A missing picture with no size given yields a 1 x 1 transparent pixmap, not a null one.
    const QSize target = size.isEmpty() ? (r ? r->defaultSize() : QSize(1, 1)) : size;
    QPixmap picture(target);
    picture.fill(Qt::transparent);
    if (r) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        r->render(&painter);
    }
    return picture;
}

bool ComponentPictures::exists(const QString& name) {
    return renderer(name) != nullptr;
}

} // namespace pelmora
