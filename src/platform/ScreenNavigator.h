#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

namespace platform {

class ActionBar;
class HostScreenWatch;
class Screen;
class Transition;

// A stack of screens with an action bar above the active one. The navigator owns its screens and
// deletes those it removes; transitions stay owned by the caller (nullptr means the default slide).
// An operation requested while a transition runs first finishes that transition.
class ScreenNavigator : public QWidget {
    Q_OBJECT
public:
    explicit ScreenNavigator(QWidget* parent = nullptr);
    ~ScreenNavigator() override;

    // Puts `screen` on top; the previous screen is deactivated and kept under it.
    void pushScreen(Screen* screen, Transition* transition = nullptr);
    // Puts `screen` in place of the active one, which is deleted (pushes on an empty navigator).
    void replaceScreen(Screen* screen, Transition* transition = nullptr);
    // Removes the active screen and shows the one under it; popping the last screen empties the
    // navigator. Nothing happens on an empty navigator.
    void popScreen(Transition* transition = nullptr);
    // Removes every screen above the first.
    void popToFirstScreen(Transition* transition = nullptr);
    // Removes every screen; the navigator is empty afterwards.
    void popAll(Transition* transition = nullptr);

    Screen* activeScreen() const;
    Screen* screenAt(int index) const;
    int length() const { return static_cast<int>(stack_.size()); }

    ActionBar* actionBar() const { return actionBar_; }
    // The area under the action bar in which screens are laid.
    QWidget* screenArea() const { return area_; }

    // The transition used when none is given; a slide owned by the navigator unless replaced.
    void setDefaultTransition(Transition* transition);
    Transition* defaultTransition() const;

    bool isTransitioning() const;
    // Ends a running transition at once.
    void finishTransition();

    // An inactive navigator (a hidden tab, say) keeps its screens but none of them is active.
    void setNavigatorActive(bool active);
    bool isNavigatorActive() const { return navigatorActive_; }
    // Whether its top screen may be active: the navigator is active and so is the screen that holds
    // it, if any (a navigator inside a covered screen keeps its screens inactive).
    bool isShownActive() const;

Q_SIGNALS:
    // After each change of the active screen, once its transition has ended (nullptr when empty).
    void activeScreenChanged(platform::Screen* screen);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Kind { Push, Replace, Pop, PopToFirst, PopAll };
    void change(Kind kind, Screen* incoming, Transition* transition);
    void transitionDone(QPointer<Screen> from, std::vector<QPointer<Screen>> removed);
    void layoutArea();
    void updateActionBar();
    void adopt(Screen* screen);
    // Tells the top screen when isShownActive() changed.
    void updateActivity();

    ActionBar* actionBar_ = nullptr;
    QWidget* area_ = nullptr;
    std::vector<Screen*> stack_;
    std::unique_ptr<Transition> ownDefault_;
    QPointer<Transition> default_;
    QPointer<Transition> running_;
    bool navigatorActive_ = true;
    HostScreenWatch* host_ = nullptr;
    bool shownActive_ = true;
};

} // namespace platform
