#include "pelmora/views/skins/BackgroundSkin.h"

#include "pelmora/util/Color.h"
#include "pelmora/views/MainNavi.h"
#include "pelmora/views/skins/ActionbarSkin.h"
#include "pelmora/views/skins/Background.h"
#include "platform/ActionBar.h"
#include "platform/Screen.h"
#include "platform/ScreenNavigator.h"

#include <QLabel>
#include <QPalette>

namespace pelmora {

namespace {
BackgroundSkin*& currentSkin() {
    static BackgroundSkin* skin = nullptr;
    return skin;
}
} // namespace

BackgroundSkin* BackgroundSkin::current() {
    return currentSkin();
}

BackgroundSkin::BackgroundSkin(QWidget* parent) : QWidget(parent) {
    currentSkin() = this;
    setObjectName(QStringLiteral("backgroundSkin"));
    // A white ground under everything.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    background_ = new Background(this);
    navigator_ = new platform::ScreenNavigator(this);
    navigator_->setObjectName(QStringLiteral("navigator"));
    actionbarSkin_ = new ActionbarSkin(navigator_->actionBar());
    QPalette title = navigator_->actionBar()->titleLabel()->palette();
    title.setColor(QPalette::WindowText, Color::of(Color::LIGHT_BLUE));
    navigator_->actionBar()->titleLabel()->setPalette(title);
    // Under a section's action bar only the banner's lower edge shows, never a cut title.
    connect(
        navigator_, &platform::ScreenNavigator::activeScreenChanged, this, [this](platform::Screen* screen) {
            updateTitle();
            if (screen)
                connect(screen, &platform::Screen::actionBarVisibleChanged, this, [this] { updateTitle(); });
        });
    mainNavi_ = new MainNavi(navigator_, this);
    mainNavi_->raise();
}

BackgroundSkin::~BackgroundSkin() {
    if (currentSkin() == this)
        currentSkin() = nullptr;
}

void BackgroundSkin::toggleMainMenu() {
    if (mainNavi_->isOpen())
        mainNavi_->hide();
    else
        mainNavi_->show();
}

void BackgroundSkin::updateTitle() {
    const platform::Screen* screen = navigator_->activeScreen();
    background_->setTitleShown(!screen || !screen->actionBarVisible());
}

void BackgroundSkin::resizeEvent(QResizeEvent*) {
    navigator_->setGeometry(rect());
    mainNavi_->place();
}

} // namespace pelmora
