/*
 * Assembles the shell from stacked child widgets and registers it as the current Shell for its
 * lifetime. Screen changes in the navigator drive the background's title, while menu and action
 * bar requests are passed on to the child that handles them.
 */
#include "pelmora/views/skins/BackgroundSkin.h"

#include "pelmora/util/Color.h"
#include "pelmora/views/MainNavi.h"
#include "pelmora/views/SectionScreen.h"
#include "pelmora/views/skins/ActionbarSkin.h"
#include "pelmora/views/skins/Background.h"
#include "platform/ActionBar.h"
#include "platform/Screen.h"
#include "platform/ScreenNavigator.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPalette>

namespace pelmora {

BackgroundSkin::BackgroundSkin(const AppServices& services, QWidget* parent) : QWidget(parent) {
    // The shell now on screen is the last one made that still lives.
    Shell::setCurrent(this);
    setObjectName(QStringLiteral("backgroundSkin"));
    // A white ground under everything.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    // Later siblings lie above earlier ones, so the order of creation puts the navigator over the
    // drawing. The action bar skin and setTitleColor both use navigator_, which must exist before
    // them.
    background_ = new Background(this);
    navigator_ = new platform::ScreenNavigator(this);
    navigator_->setObjectName(QStringLiteral("navigator"));
    actionbarSkin_ = new ActionbarSkin(navigator_->actionBar());
    setTitleColor(Color::of(Color::LIGHT_BLUE));
    // Under a section's action bar only the banner's lower edge shows, never a cut title.
    connect(
        navigator_, &platform::ScreenNavigator::activeScreenChanged, this, [this](platform::Screen* screen) {
            // Covers the switch itself; the connection below covers a bar shown or hidden later.
            // updateTitle asks the navigator for the active screen, so a signal from an earlier
            // screen cannot set the wrong state.
            updateTitle();
            if (screen)
                connect(screen, &platform::Screen::actionBarVisibleChanged, this, [this] { updateTitle(); });
        });
    mainNavi_ = new MainNavi(navigator_, services, this);
    mainNavi_->raise();
}

BackgroundSkin::~BackgroundSkin() {
    Shell::release(this);
}

void BackgroundSkin::toggleMainMenu() {
    if (mainNavi_->isOpen())
        mainNavi_->hide();
    else
        mainNavi_->show();
}

bool BackgroundSkin::isMainMenuOpen() const {
    return mainNavi_->isOpen();
}

void BackgroundSkin::setActionBarLook(const QString& mode) {
    actionbarSkin_->setBackground(mode);
}

void BackgroundSkin::setTitleColor(const QColor& color) {
    QLabel* title = navigator_->actionBar()->titleLabel();
    // Changes a copy of the label's palette, so its other colours stay as they are.
    QPalette colours = title->palette();
    colours.setColor(QPalette::WindowText, color);
    title->setPalette(colours);
}

void BackgroundSkin::updateTitle() {
    const platform::Screen* screen = navigator_->activeScreen();
    // With no active screen the title is shown; with one, it is shown only if that screen hides
    // its action bar.
    background_->setTitleShown(!screen || !screen->actionBarVisible());
}

void BackgroundSkin::keyPressEvent(QKeyEvent* event) {
    // Escape only opens here: with the menu already open, or another kind of screen active, the
    // key goes on to QWidget.
    if (event->key() == Qt::Key_Escape && !isMainMenuOpen() &&
        qobject_cast<SectionScreen*>(navigator_->activeScreen())) {
        toggleMainMenu();
        return;
    }
    QWidget::keyPressEvent(event);
}

void BackgroundSkin::resizeEvent(QResizeEvent*) {
    // No layout manages these children, so each resize must place them by hand.
    navigator_->setGeometry(rect());
    mainNavi_->place();
}

} // namespace pelmora
