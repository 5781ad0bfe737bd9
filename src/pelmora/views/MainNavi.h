#pragma once

#include "pelmora/model/SectionNames.h"
#include "pelmora/views/components/FormFactorFollow.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

class QLabel;

namespace platform {
class ScreenNavigator;
class Stage;
} // namespace platform

namespace pelmora {

class AppServices;
class Background;
class MainButton;
class MenuSlide;
class NoTransition;

// The main menu: a panel over the whole screen with six section buttons. Opening and closing slide
// the panel up and down in 15 frames, drawn from a cached picture while it moves.
class MainNavi : public QWidget {
    Q_OBJECT
public:
    static constexpr int slideFrames = 15;
    static constexpr int groupTop = 140;

    // The services go to every section screen the buttons open; they outlive the menu.
    MainNavi(platform::ScreenNavigator* navigator, const AppServices& services, QWidget* parent = nullptr);
    ~MainNavi() override;

    // Slides the panel into view; the navigator is emptied when it arrives.
    void show();
    // Slides the panel out of view, after making sure the database handle exists.
    void hide();
    bool isOpen() const { return isOpen_; }

    int showPosition() const { return 0; }
    // Below the bottom edge in either orientation: the longer side plus 100.
    int hidePosition() const;

    // Builds the buttons for the measured form factor (once) and places the panel.
    void ensureBuilt();
    bool isBuilt() const { return built_; }
    // Whether the buttons are the phone's picture set and grid.
    bool hasPhoneButtons() const { return phoneButtons_; }
    // Places the menu group and the panel for the drawing area's size (a jump, not a slide).
    void place();

    bool isSliding() const;
    bool isCached() const { return cached_; }
    QWidget* menuGroup() const { return menuGroup_; }
    MainButton* button(Section section) const;
    // The button that a move by arrow key from `from` reaches (nullptr when none lies that way).
    MainButton* neighbour(MainButton* from, Qt::Key direction) const;

    // What a section button and the opening do before anything else: unload the shared web view.
    void setWebViewUnloader(std::function<void()> unload) { unloadWebView_ = std::move(unload); }
    // What a section button calls to close the menu (the application's toggle by default).
    void setToggleAction(std::function<void()> toggle) { toggle_ = std::move(toggle); }
    // What closing calls first (the application's initDB by default).
    void setBeforeHide(std::function<void()> beforeHide) { beforeHide_ = std::move(beforeHide); }

Q_SIGNALS:
    // After an opening slide has arrived and the navigator has been emptied.
    void opened();
    // After a closing slide has arrived.
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Arrow keys move the focus across the grid as the buttons lie on screen.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    // The background picture and the six buttons for the form factor, in the menu group.
    void buildButtons(bool phone);
    // In a desktop window the form factor follows the window's size; the buttons follow it, and
    // the focus stays on the same section's button.
    void followFormFactor();
    void openSection(Section section);
    void slideTo(int y, std::function<void()> onArrived);
    void setCached(bool cached);
    QSize drawingArea() const;
    // Keyboard focus follows the panel: onto a button when it opens, off it when it closes.
    void focusButtons();
    void releaseFocus();

    QPointer<platform::ScreenNavigator> navigator_;
    const AppServices& services_;
    Background* background_ = nullptr;
    QWidget* menuGroup_ = nullptr;
    QLabel* cache_ = nullptr;
    std::map<Section, MainButton*> buttons_;
    NoTransition* noTransition_ = nullptr;
    std::unique_ptr<MenuSlide> slide_;
    std::function<void()> unloadWebView_;
    std::function<void()> toggle_;
    std::function<void()> beforeHide_;
    bool isOpen_ = true;
    // A first-run user's panel waits out of view, though open, until the start-up closes it.
    bool heldHidden_ = false;
    bool built_ = false;
    bool phoneButtons_ = false;
    bool cached_ = false;
    bool firstFrameLogged_ = false;
    Section lastSection_ = Section::Products;
    FormFactorFollow formFactor_;
};

} // namespace pelmora
