/*
 * Keeps a stack of screens in an area below an action bar and moves between them with transitions.
 * Every push, replace and pop goes through change(), which ends a running transition, edits the
 * stack, deactivates the old top and refreshes the bar. It then shows the new top directly or
 * starts an effect, and both ways end in transitionDone(), which disposes of removed screens and
 * activates and announces the top. The back of stack_ is the active screen, while running_ holds
 * the effect in progress. A screen is activated only while the navigator and its host are both
 * active.
 */
#include "platform/ScreenNavigator.h"

#include "platform/ActionBar.h"
#include "platform/FocusChain.h"
#include "platform/Screen.h"
#include "platform/SlideTransition.h"
#include "platform/private/HostScreenWatch.h"

#include <QApplication>
#include <QResizeEvent>
#include <algorithm>

namespace platform {

ScreenNavigator::ScreenNavigator(QWidget* parent)
    : QWidget(parent), actionBar_(new ActionBar(this)), area_(new QWidget(this)),
      ownDefault_(std::make_unique<SlideTransition>()), default_(ownDefault_.get()) {
    area_->setObjectName(QStringLiteral("screenArea"));
    actionBar_->setObjectName(QStringLiteral("actionBar"));
    actionBar_->hide();
    layoutArea();
    host_ = new HostScreenWatch(this);
    // Gives updateActivity() a true value to compare with, so a first notice that changes nothing
    // is ignored.
    shownActive_ = isShownActive();
    connect(host_, &HostScreenWatch::hostActiveChanged, this, &ScreenNavigator::updateActivity);
}

ScreenNavigator::~ScreenNavigator() {
    // Screens are children of the area and go with it; a running transition must not call back.
    if (running_)
        running_->abandon();
    // The area deletes the screens after stack_ is gone, so their destroyed signals must no longer
    // reach the handler that searches it.
    for (Screen* s : stack_) {
        disconnect(s, nullptr, this, nullptr);
        s->setNavigator(nullptr);
    }
    stack_.clear();
}

void ScreenNavigator::pushScreen(Screen* screen, Transition* transition) {
    change(Kind::Push, screen, transition);
}

void ScreenNavigator::replaceScreen(Screen* screen, Transition* transition) {
    change(Kind::Replace, screen, transition);
}

void ScreenNavigator::popScreen(Transition* transition) {
    change(Kind::Pop, nullptr, transition);
}

void ScreenNavigator::popToFirstScreen(Transition* transition) {
    change(Kind::PopToFirst, nullptr, transition);
}

void ScreenNavigator::popAll(Transition* transition) {
    change(Kind::PopAll, nullptr, transition);
}

Screen* ScreenNavigator::activeScreen() const {
    return stack_.empty() ? nullptr : stack_.back();
}

Screen* ScreenNavigator::screenAt(int index) const {
    if (index < 0 || index >= length())
        return nullptr;
    return stack_[static_cast<std::size_t>(index)];
}

void ScreenNavigator::setDefaultTransition(Transition* transition) {
    default_ = transition ? transition : ownDefault_.get();
}

Transition* ScreenNavigator::defaultTransition() const {
    return default_ ? default_.data() : ownDefault_.get();
}

bool ScreenNavigator::isTransitioning() const {
    return running_ && running_->isRunning();
}

void ScreenNavigator::finishTransition() {
    if (running_)
        running_->finish();
}

void ScreenNavigator::setNavigatorActive(bool active) {
    if (active == navigatorActive_)
        return;
    navigatorActive_ = active;
    updateActivity();
}

bool ScreenNavigator::isShownActive() const {
    return navigatorActive_ && (!host_ || host_->isHostActive());
}

void ScreenNavigator::updateActivity() {
    const bool active = isShownActive();
    // Only the combined result counts: a host becoming active under an inactive navigator leaves
    // it false, and the screen hears nothing.
    if (active == shownActive_)
        return;
    shownActive_ = active;
    // During a transition the top is not activated yet; transitionDone() looks at isShownActive()
    // again and does it then.
    if (Screen* s = activeScreen(); s && !isTransitioning())
        s->setActive(active);
}

// Puts the screen under the area, which then owns it, and leaves it hidden until the transition or
// the direct path shows it.
void ScreenNavigator::adopt(Screen* screen) {
    screen->hide();
    screen->setParent(area_);
    screen->setNavigator(this);
    // Only the active screen's changes reach the bar.
    auto refresh = [this, screen] {
        if (screen == activeScreen())
            updateActionBar();
    };
    connect(screen, &Screen::titleChanged, this, refresh);
    connect(screen, &Screen::actionBarVisibleChanged, this, refresh);
    connect(screen, &Screen::actionBarContentChanged, this, refresh);
    connect(screen, &QObject::destroyed, this, [this](QObject* gone) {
        // A screen deleted by someone else leaves the stack without further notice.
        auto it = std::find(stack_.begin(), stack_.end(), gone);
        if (it == stack_.end())
            return;
        // Worked out before erase(), which invalidates the iterator.
        const bool wasTop = (it + 1 == stack_.end());
        stack_.erase(it);
        // Losing a lower screen changes nothing on view. During a transition the new top is left
        // to transitionDone(), which reads the stack afresh.
        if (wasTop && !isTransitioning()) {
            Screen* top = activeScreen();
            if (top) {
                top->setGeometry(area_->rect());
                top->show();
                if (isShownActive())
                    top->setActive(true);
            }
            // A screen that moved on as it activated has had its successor announced already.
            if (activeScreen() == top) {
                updateActionBar();
                Q_EMIT activeScreenChanged(top);
            }
        }
    });
}

// Edits the stack first and shows the result afterwards. Refused requests, such as a pop on an
// empty stack or a push of a screen already held, return before the stack is touched, though a
// running transition has been ended by then.
void ScreenNavigator::change(Kind kind, Screen* incoming, Transition* transition) {
    // Ending a run may start another (a listener reacting to the change): end that too, so this
    // change starts from a settled stack.
    while (isTransitioning())
        finishTransition();
    if (incoming && (std::find(stack_.begin(), stack_.end(), incoming) != stack_.end()))
        return; // already on this navigator
    if ((kind == Kind::Push || kind == Kind::Replace) && !incoming)
        return;

    Screen* from = activeScreen();
    std::vector<Screen*> removed;
    switch (kind) {
    case Kind::Push:
        break;
    case Kind::Replace:
        // Replacing on an empty stack acts as a push. With A and B held, replacing by C removes B
        // and leaves A and C.
        if (from) {
            removed.push_back(from);
            stack_.pop_back();
        }
        break;
    case Kind::Pop:
        if (stack_.empty())
            return;
        removed.push_back(stack_.back());
        stack_.pop_back();
        break;
    case Kind::PopToFirst:
        if (stack_.size() <= 1)
            return;
        // With A, B and C held, C and then B are removed and A stays. PopAll collects in the same
        // order, top first.
        while (stack_.size() > 1) {
            removed.push_back(stack_.back());
            stack_.pop_back();
        }
        break;
    case Kind::PopAll:
        if (stack_.empty())
            return;
        removed.assign(stack_.rbegin(), stack_.rend());
        stack_.clear();
        break;
    }
    if (incoming) {
        adopt(incoming);
        stack_.push_back(incoming);
    }
    Screen* to = activeScreen();

    // Comes after the stack edit, so code reacting to the deactivation already finds the new top
    // through activeScreen().
    if (from)
        from->setActive(false);
    // Screens leaving the stack stop reporting to it; any of them may still be deleted by someone
    // else while the transition runs.
    std::vector<QPointer<Screen>> leaving;
    for (Screen* s : removed) {
        disconnect(s, nullptr, this, nullptr);
        leaving.emplace_back(s);
    }
    // After a push the old top stays on the stack and is not in leaving, so it needs a guard of
    // its own against deletion during the run.
    const QPointer<Screen> fromGuard(from);
    // The bar takes the new top's title and content before the effect starts, not when it ends.
    updateActionBar();

    Transition* effect = transition ? transition : defaultTransition();
    Transition::Context context;
    context.area = area_;
    context.from = from;
    context.to = to;
    context.actionBar = actionBar_;
    context.direction = (kind == Kind::Push || kind == Kind::Replace) ? Transition::Direction::Forward
                                                                      : Transition::Direction::Backward;
    // Screens under the top that are neither coming nor going stay hidden.
    for (Screen* s : stack_) {
        if (s != to && s != from)
            s->hide();
    }
    // A first screen has nothing to slide from: without a transition of its own it shows at once.
    if (!effect || (!from && (!to || !transition))) {
        // Taken without an effect, and also when the stack was empty, unless the caller passed a
        // transition for the incoming screen.
        if (to) {
            to->setGeometry(area_->rect());
            to->show();
        }
        if (from)
            from->hide();
        transitionDone(fromGuard, std::move(leaving));
        return;
    }
    // Set before start(), so that a callback arriving within that call clears it; set afterwards,
    // it would name a finished run.
    running_ = effect;
    effect->start(context, [this, fromGuard, leaving = std::move(leaving)]() mutable {
        // Cleared first, so isTransitioning() is false for activation handlers and listeners, and
        // they can begin another change.
        running_ = nullptr;
        transitionDone(fromGuard, std::move(leaving));
    });
}

void ScreenNavigator::transitionDone(QPointer<Screen> from, std::vector<QPointer<Screen>> removed) {
    for (const QPointer<Screen>& s : removed) {
        if (!s)
            continue;
        s->hide();
        s->setNavigator(nullptr);
        // Deletion waits for the event loop, because the pop may have been asked for by a control
        // inside this very screen.
        s->deleteLater();
    }
    // Read from the stack again, as the screen that change() was heading for may have been deleted
    // during the run.
    Screen* to = activeScreen();
    // If a pushed screen was deleted during the run, the top is the old screen again and has to
    // stay visible.
    if (from && from != to)
        from->hide();
    if (to) {
        // layoutArea() leaves screens alone during a transition, so a resize in that time is
        // caught up with here.
        to->setGeometry(area_->rect());
        to->show();
        to->raise();
        if (isShownActive())
            to->setActive(true);
    }
    // A screen that moved on as it activated has had its successor announced already.
    if (activeScreen() != to)
        return;
    // An inactive navigator does not take the keyboard focus from whatever else has it.
    if (to && to->isActive()) {
        // Each screen starts with the keyboard on its first control, not on what was left behind.
        QWidget* focused = QApplication::focusWidget();
        if (!focused || !to->isAncestorOf(focused))
            FocusChain::focusFirstIn(to);
    }
    // Carries a null pointer once the last screen has gone.
    Q_EMIT activeScreenChanged(to);
}

void ScreenNavigator::updateActionBar() {
    Screen* s = activeScreen();
    const bool show = s && s->actionBarVisible();
    actionBar_->setTitle(s ? s->title() : QString());
    actionBar_->setNavigationContent(s ? s->navigationContent() : nullptr);
    actionBar_->setActionContent(s ? s->actionContent() : nullptr);
    // isVisibleTo() answers for the bar within this navigator, even while the navigator itself is
    // not on screen. The area is laid out again only when the bar appears or goes, since that
    // changes the room left.
    if (show != actionBar_->isVisibleTo(this)) {
        actionBar_->setVisible(show);
        layoutArea();
    }
}

void ScreenNavigator::layoutArea() {
    const bool bar = actionBar_->isVisibleTo(this);
    const int barHeight = bar ? actionBar_->barHeight() : 0;
    actionBar_->setGeometry(0, 0, width(), actionBar_->barHeight());
    // A navigator 30 high with a bar of 48 gives the area a height of 0, not -18.
    area_->setGeometry(0, barHeight, width(), std::max(0, height() - barHeight));
    // A running effect is placing the screens itself; transitionDone() sets the final geometry.
    if (Screen* s = activeScreen(); s && !isTransitioning())
        s->setGeometry(area_->rect());
}

void ScreenNavigator::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutArea();
}

} // namespace platform
