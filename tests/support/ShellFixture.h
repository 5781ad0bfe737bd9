#pragma once

#include "pelmora/AppServices.h"
#include "pelmora/Pelmora.h"
#include "pelmora/util/AppPaths.h"
#include "pelmora/util/MobileUtil.h"
#include "pelmora/views/MainNavi.h"
#include "pelmora/views/skins/BackgroundSkin.h"
#include "platform/ScreenNavigator.h"
#include "platform/Stage.h"
#include "support/ManualLoopScope.h"

#include <QTest>
#include <memory>

namespace pelmora::test {

// An emulated device's stage showing the application's shell, measured, with frames stepped by hand.
// The menu's hooks are recorded instead of reaching the web view and the database. The screens get
// the services handed in (which outlive the fixture), or the platform's.
struct ShellFixture {
    explicit ShellFixture(QSize pixels, double dpi, bool registered = true)
        : ShellFixture(nullptr, pixels, dpi, registered) {}
    ShellFixture(const AppServices& handedIn, QSize pixels, double dpi, bool registered = true)
        : ShellFixture(&handedIn, pixels, dpi, registered) {}
    ShellFixture(const AppServices* handedIn, QSize pixels, double dpi, bool registered)
        : services(handedIn ? *handedIn : platformServices) {
        AppPaths::setAppDir(QStringLiteral(PELMORA_BUILD_DIR));
        MobileUtil::instance().resetForTests();
        Pelmora::HAS_FIRST_ENTRY = registered;
        stage = std::make_unique<platform::Stage>();
        stage->setEmulatedScreen(pixels, dpi);
        skin = new BackgroundSkin(services);
        stage->setContent(skin);
        stage->show();
        // Measured once on screen, as in the application: the menu is built then, while visible.
        MobileUtil::instance().attachStage(stage.get());
        menu()->setWebViewUnloader(
            [this] { events.push_back("unload:" + std::to_string(navigator()->length())); });
        menu()->setBeforeHide([this] { events.push_back("initDB"); });
        menu()->setToggleAction([this] { skin->toggleMainMenu(); });
    }
    ~ShellFixture() {
        stage.reset();
        MobileUtil::instance().resetForTests();
        AppPaths::setAppDir({});
    }

    MainNavi* menu() const { return skin->mainNavi(); }
    platform::ScreenNavigator* navigator() const { return skin->navigator(); }
    void frames(int n) { scope.loop.stepFrames(n); }

    ManualLoopScope scope; // made first: every tick and timer of the shell goes to it
    AppServices platformServices;
    const AppServices& services;
    std::unique_ptr<platform::Stage> stage;
    BackgroundSkin* skin = nullptr;
    std::vector<std::string> events;
};

} // namespace pelmora::test
