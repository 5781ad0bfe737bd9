/*
 * A tool button that takes its navigator back one screen when clicked, provided the navigator is
 * able to do so at that moment.
 */
#include "pelmora/views/components/BackButton.h"

#include "pelmora/views/components/ComponentPictures.h"
#include "platform/ScreenNavigator.h"

#include <QIcon>
#include <QPointer>

namespace pelmora {

BackButton::BackButton(platform::ScreenNavigator* navigator, QWidget* parent) : QToolButton(parent) {
    setObjectName(QStringLiteral("btnBack"));
    setAccessibleName(QStringLiteral("Voltar"));
    setToolTip(QStringLiteral("Voltar"));
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    const QSize size(40, 40);
    setIcon(QIcon(ComponentPictures::pixmap(QStringLiteral("BackArrowBlue"), size)));
    setIconSize(size);
    // The button does not own the navigator; this pointer turns null if the navigator is destroyed
    // first.
    QPointer<platform::ScreenNavigator> nav(navigator);
    connect(this, &QToolButton::clicked, this, [nav] {
        // The last screen is never popped, and a click during a transition is ignored, so a quick
        // second click does not start another pop midway.
        if (nav && nav->length() > 1 && !nav->isTransitioning())
            nav->popScreen();
    });
}

} // namespace pelmora
