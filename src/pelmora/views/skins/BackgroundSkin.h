#pragma once

#include "pelmora/views/Shell.h"

#include <QWidget>

namespace platform {
class ScreenNavigator;
}

namespace pelmora {

class ActionbarSkin;
class AppServices;
class Background;
class MainNavi;

// The application's look: the background drawing at the bottom, the screen navigator with its
// action bar above it, and the main menu panel over everything. It is the shell that screens talk to.
class BackgroundSkin : public QWidget, public Shell {
    Q_OBJECT
public:
    // The services go to the menu, which hands them to the screens it opens; they outlive the shell.
    explicit BackgroundSkin(const AppServices& services, QWidget* parent = nullptr);
    ~BackgroundSkin() override;

    // Opens the main menu when it is closed and closes it when it is open.
    void toggleMainMenu() override;
    bool isMainMenuOpen() const override;
    void setActionBarLook(const QString& mode) override;
    void setTitleColor(const QColor& color) override;

    platform::ScreenNavigator* navigator() const { return navigator_; }
    MainNavi* mainNavi() const { return mainNavi_; }
    ActionbarSkin* actionbarSkin() const { return actionbarSkin_; }
    Background* background() const { return background_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Escape on a section screen opens the main menu, as the screen's menu button does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Shows the background's title only while no action bar lies over it.
    void updateTitle();

    Background* background_ = nullptr;
    platform::ScreenNavigator* navigator_ = nullptr;
    ActionbarSkin* actionbarSkin_ = nullptr;
    MainNavi* mainNavi_ = nullptr;
};

} // namespace pelmora
