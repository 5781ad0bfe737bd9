/*
 * Keeps a fixed-size picture label beneath its parent's other children and, through an event
 * filter on that parent, moves it whenever the parent is resized.
 */
#include "pelmora/views/components/PaneBackground.h"

#include "pelmora/views/components/ComponentPictures.h"

#include <QEvent>

namespace pelmora {

PaneBackground::PaneBackground(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("paneBackground"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setPixmap(
        ComponentPictures::pixmap(QStringLiteral("PaneBackground"), QSize(pictureWidth, pictureHeight)));
    parent->installEventFilter(this);
    lower();
    place();
}

QRect PaneBackground::placeFor(QSize parent) {
    // A 1024 by 1000 parent gives x 128 and y 40. A 700 wide one gives x -34, cropping both sides
    // equally.
    const int y = parent.height() <= pictureHeight ? topGap : parent.height() - pictureHeight;
    return QRect((parent.width() - pictureWidth) / 2, y, pictureWidth, pictureHeight);
}

void PaneBackground::place() {
    if (parentWidget())
        setGeometry(placeFor(parentWidget()->size()));
}

bool PaneBackground::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QLabel::eventFilter(watched, event);
}

} // namespace pelmora
