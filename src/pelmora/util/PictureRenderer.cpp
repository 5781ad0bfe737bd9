/*
 * Turns an SVG file into an image, into recorded drawing commands, or into just its default size;
 * each call parses the file anew, and nothing is kept between calls.
 */
#include "pelmora/util/PictureRenderer.h"

#include <QPainter>
#include <QSvgRenderer>

namespace pelmora {

QImage PictureRenderer::render(const QString& svgPath, QSize size) {
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid())
        return {};
    if (size.isEmpty())
        size = renderer.defaultSize();
    if (size.isEmpty())
        return {};
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so it is cleared before the shapes are blended onto
    // it.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return picture;
}

QPicture PictureRenderer::record(const QString& svgPath) {
    QSvgRenderer renderer(svgPath);
    QPicture drawing;
    const QSize size = renderer.isValid() ? renderer.defaultSize() : QSize();
    if (size.isEmpty())
        return drawing;
    QPainter painter(&drawing);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    // Recording has to be finished before the bounding rectangle is set and the picture is handed
    // out.
    painter.end();
    drawing.setBoundingRect(QRect(QPoint(0, 0), size));
    return drawing;
}

QSize PictureRenderer::naturalSize(const QString& svgPath) {
    const QSvgRenderer renderer(svgPath);
    return renderer.isValid() ? renderer.defaultSize() : QSize();
}

} // namespace pelmora
