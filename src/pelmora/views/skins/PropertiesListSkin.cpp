/*
 * Rounds the corners of a list and draws a border over its rows. The skin is a transparent child
 * that watches the list through an event filter; when the list is resized or shown, follow()
 * renews the list's mask, covers the list and puts the border back on top.
 */
#include "pelmora/views/skins/PropertiesListSkin.h"

#include "pelmora/util/Color.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace pelmora {

PropertiesListSkin::PropertiesListSkin(QWidget* list) : QWidget(list) {
    setObjectName(QStringLiteral("propertiesListBorder"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // No ground is filled, so the rows show through inside the border.
    setAttribute(Qt::WA_NoSystemBackground);
    list->installEventFilter(this);
    follow();
    show();
}

QRegion PropertiesListSkin::maskFor(const QSize& listSize) {
    QPainterPath outline;
    // A 200 by 100 list gets a 201 by 101 outline with corners of radius 20 / 2 = 10.
    outline.addRoundedRect(QRectF(0, 0, listSize.width() + 1, listSize.height() + 1), cornerEllipse / 2.0,
                           cornerEllipse / 2.0);
    return QRegion(outline.toFillPolygon().toPolygon());
}

bool PropertiesListSkin::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        follow();
    if (watched == parentWidget() && event->type() == QEvent::ChildAdded)
        raise(); // rows added later must stay under the border
    return QWidget::eventFilter(watched, event);
}

void PropertiesListSkin::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(Color::of(Color::STROKE_GREY));
    pen.setWidth(1);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Half-pixel offset puts the one-pixel line on whole pixels.
    painter.drawRoundedRect(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0), cornerEllipse / 2.0,
                            cornerEllipse / 2.0);
}

void PropertiesListSkin::follow() {
    QWidget* list = parentWidget();
    if (!list)
        return;
    // The mask also cuts the list's children, this border included.
    list->setMask(maskFor(list->size()));
    setGeometry(list->rect());
    raise();
    update();
}

} // namespace pelmora
