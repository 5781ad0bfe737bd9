/*
 * Gives a section its title, its menu button and a way to style the shared shell. The wanted look
 * and title colour are kept in the screen and sent to the current shell when set, then again by
 * applyLook on each viewActivate, since another screen may have changed them meanwhile. Extra
 * action buttons go into a row that is built when the first one is added.
 */
#include "pelmora/views/SectionScreen.h"

#include "pelmora/util/Images.h"
#include "pelmora/views/Shell.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

namespace pelmora {

SectionScreen::SectionScreen(const QString& title, QWidget* parent)
    : SkinnedScreen(parent), menuButton_(createMenuButton()) {
    setTitle(title);
    setActionContent(menuButton_);
    connect(this, &platform::Screen::viewActivate, this, &SectionScreen::applyLook);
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
    // The handler captures nothing and reaches the shell through the static call, so the button
    // also works on screens that aren't a SectionScreen.
    QObject::connect(button, &QToolButton::clicked, button, [] { requestMainMenu(); });
    return button;
}

// The first button added replaces the menu button, so a pointer taken from menuButton() earlier
// must be fetched again.
void SectionScreen::addActionButton(QWidget* button) {
    if (!button)
        return;
    if (!actionRow_) {
        // The area becomes a row ending in a new menu button; the old one goes with the old content.
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("actionButtons"));
        actionRow_ = new QHBoxLayout(row);
        actionRow_->setContentsMargins(0, 0, 0, 0);
        actionRow_->setSpacing(6);
        QToolButton* menu = createMenuButton();
        actionRow_->addWidget(menu);
        setActionContent(row);
        menuButton_ = menu;
    }
    // The menu button stays last: the first button goes in at index 0, the second at index 1,
    // giving first, second, menu.
    actionRow_->insertWidget(actionRow_->count() - 1, button);
}

// The mode is remembered even without a shell, so that applyLook can deliver it later.
void SectionScreen::setActionBarLook(const QString& mode) {
    actionBarLook_ = mode;
    if (Shell* shell = Shell::current(); shell && !mode.isEmpty())
        shell->setActionBarLook(mode);
}

void SectionScreen::setTitleColor(const QColor& color) {
    titleColor_ = color;
    if (Shell* shell = Shell::current(); shell && color.isValid())
        shell->setTitleColor(color);
}

void SectionScreen::requestMainMenu() {
    if (Shell* shell = Shell::current())
        shell->toggleMainMenu();
}

void SectionScreen::applyLook() const {
    Shell* shell = Shell::current();
    if (!shell)
        return;
    if (!actionBarLook_.isEmpty())
        shell->setActionBarLook(actionBarLook_);
    if (titleColor_.isValid())
        shell->setTitleColor(titleColor_);
}

} // namespace pelmora
