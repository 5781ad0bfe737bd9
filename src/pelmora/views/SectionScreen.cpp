#include "pelmora/views/SectionScreen.h"

#include "pelmora/Pelmora.h"
#include "pelmora/util/Images.h"

#include <QIcon>
#include <QToolButton>

namespace pelmora {

SectionScreen::SectionScreen(const QString& title, QWidget* parent)
    : platform::Screen(parent), menuButton_(createMenuButton()) {
    setTitle(title);
    setActionContent(menuButton_);
}

QToolButton* SectionScreen::createMenuButton(QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("btnMenu"));
    button->setAccessibleName(QStringLiteral("Menu principal"));
    button->setToolTip(QStringLiteral("Menu principal"));
    button->setAutoRaise(true);
    const QPixmap icon = Images::get(QStringLiteral("MenuIcon"));
    button->setIcon(QIcon(icon));
    button->setIconSize(icon.size());
    button->setCursor(Qt::PointingHandCursor);
    QObject::connect(button, &QToolButton::clicked, button, [] { Pelmora::toggleMainMenu(); });
    return button;
}

} // namespace pelmora
