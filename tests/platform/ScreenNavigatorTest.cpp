/*
 * Checks a navigator that keeps screens in a stack and moves between them with push, replace and
 * pop, either at once or with a slide. Logged screens write "+name" on activation and "-name" on
 * deactivation into one list, so the order of notices can be compared as a whole. Slides run on
 * the hand-driven loop: advancing its clock and then stepping a frame moves them. The later tests
 * change the stack from inside notices, or delete screens during a slide, and check that the
 * stack, the active screen and the announcements still agree.
 */
#include "platform/ScreenNavigator.h"

#include "platform/ActionBar.h"
#include "platform/NoTransitionEffect.h"
#include "platform/QtPrinters.h"
#include "platform/Screen.h"
#include "platform/SlideTransition.h"
#include "support/ManualLoopScope.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QToolButton>
#include <gtest/gtest.h>

using platform::NoTransitionEffect;
using platform::Screen;
using platform::ScreenNavigator;
using platform::SlideTransition;

namespace {

// Screens that write their activation notices into one shared log.
class LoggedScreen : public Screen {
public:
    // The log is held by reference and must outlive the screen. The name serves as both object
    // name and title, so tests can find the screen in the log and in the action bar.
    LoggedScreen(const QString& name, QStringList& log) {
        setObjectName(name);
        setTitle(name);
        connect(this, &Screen::viewActivate, this,
                [this, &log] { log << QStringLiteral("+") + objectName(); });
        connect(this, &Screen::viewDeactivate, this,
                [this, &log] { log << QStringLiteral("-") + objectName(); });
    }
};

// No event loop runs in these tests, so objects released with deleteLater stay alive until their
// deferred deletes are sent by hand.
void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class ScreenNavigatorTest : public ::testing::Test {
protected:
    // The navigator is shown at once because isVisible on a child is true only when its ancestors
    // are visible too.
    ScreenNavigatorTest() {
        nav.resize(400, 600);
        nav.show();
    }
    // The screen has no parent yet; pushing it hands it to the navigator, which deletes it when it
    // is removed.
    Screen* make(const char* name) { return new LoggedScreen(QString::fromLatin1(name), log); }

    // Order matters: members are destroyed in reverse, so the navigator and its screens go first,
    // while the effect and the log they refer to still exist.
    QStringList log;
    NoTransitionEffect instant;
    ScreenNavigator nav;
};

} // namespace

TEST_F(ScreenNavigatorTest, ActivationNoticesFollowEachOperationInOrder) {
    nav.pushScreen(make("a"), &instant);
    nav.pushScreen(make("b"), &instant);
    // Replacing swaps the top only: b gives way to c, a stays covered below without a notice, and
    // the length stays 2.
    nav.replaceScreen(make("c"), &instant);
    EXPECT_EQ(nav.length(), 2);
    nav.popScreen(&instant);
    nav.pushScreen(make("d"), &instant);
    nav.pushScreen(make("e"), &instant);
    // The stack is a, d, e here. Going back to the first screen deactivates e and activates a; d
    // is dropped without being activated on the way.
    nav.popToFirstScreen(&instant);
    EXPECT_EQ(nav.length(), 1);
    nav.popAll(&instant);
    const QStringList expected = {QStringLiteral("+a"), QStringLiteral("-a"), QStringLiteral("+b"),
                                  QStringLiteral("-b"), QStringLiteral("+c"), QStringLiteral("-c"),
                                  QStringLiteral("+a"), QStringLiteral("-a"), QStringLiteral("+d"),
                                  QStringLiteral("-d"), QStringLiteral("+e"), QStringLiteral("-e"),
                                  QStringLiteral("+a"), QStringLiteral("-a")};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(nav.length(), 0);
    EXPECT_EQ(nav.activeScreen(), nullptr);
}

TEST_F(ScreenNavigatorTest, RemovedScreensAreDeletedAndCoveredOnesKept) {
    // QPointer turns null when its screen is deleted, which makes the deletions below observable.
    QPointer<Screen> a = make("a");
    QPointer<Screen> b = make("b");
    nav.pushScreen(a, &instant);
    nav.pushScreen(b, &instant);
    // Sends pending deletes before looking at a, so a covered screen wrongly queued for deletion
    // would be noticed.
    flushDeletes();
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->navigator(), &nav);
    nav.replaceScreen(make("c"), &instant);
    flushDeletes();
    EXPECT_FALSE(b);
    EXPECT_TRUE(a);
    nav.popAll(&instant);
    flushDeletes();
    EXPECT_FALSE(a);
    // Popping an empty navigator is harmless.
    nav.popScreen(&instant);
    EXPECT_EQ(nav.length(), 0);
}

TEST_F(ScreenNavigatorTest, ActionBarFollowsTheActiveScreen) {
    Screen* plain = make("plain");
    auto* back = new QToolButton;
    back->setObjectName(QStringLiteral("btnBack"));
    plain->setNavigationContent(back);
    nav.pushScreen(plain, &instant);
    EXPECT_TRUE(nav.actionBar()->isVisible());
    EXPECT_EQ(nav.actionBar()->title(), QStringLiteral("plain"));
    // While its screen is active the button sits in the action bar, not in the screen that
    // supplied it.
    EXPECT_EQ(nav.actionBar()->navigationContent(), back);
    EXPECT_EQ(nav.findChild<QToolButton*>(QStringLiteral("btnBack")), back);
    EXPECT_EQ(nav.screenArea()->y(), nav.actionBar()->height());

    Screen* bare = make("bare");
    bare->setActionBarVisible(false);
    nav.pushScreen(bare, &instant);
    EXPECT_FALSE(nav.actionBar()->isVisible());
    // With the bar hidden the screen area takes the whole navigator instead of starting below the
    // bar.
    EXPECT_EQ(nav.screenArea()->geometry(), nav.rect());
    // The covered screen got its button back, hidden.
    EXPECT_EQ(back->parentWidget(), plain);
    EXPECT_FALSE(back->isVisible());

    // A change made while active shows at once.
    bare->setActionBarVisible(true);
    bare->setTitle(QStringLiteral("renamed"));
    EXPECT_TRUE(nav.actionBar()->isVisible());
    EXPECT_EQ(nav.actionBar()->title(), QStringLiteral("renamed"));

    // Returning to the first screen moves its button into the bar again and makes it visible.
    nav.popScreen(&instant);
    EXPECT_EQ(nav.actionBar()->navigationContent(), back);
    EXPECT_TRUE(back->isVisible());
}

TEST_F(ScreenNavigatorTest, SlideRunsOnFrameTicksAndActivatesAtItsEnd) {
    platform::test::ManualLoopScope scope;
    SlideTransition slide;
    slide.setDurationMs(300);
    Screen* a = make("a");
    nav.pushScreen(a, &instant);
    Screen* b = make("b");
    nav.pushScreen(b, &slide);
    EXPECT_TRUE(nav.isTransitioning());
    // The old screen is deactivated as the slide starts, the new one is activated only when it
    // ends; in between neither is active.
    EXPECT_EQ(log.last(), QStringLiteral("-a"));

    // Advancing sets the clock to 150 of 300 ms; the frame that follows is what moves the screens.
    scope.loop.advance(150);
    scope.loop.stepFrame();
    // Half way: the new screen is still partly off to the right, the old one partly to the left.
    EXPECT_GT(b->x(), 0);
    EXPECT_LT(b->x(), nav.width());
    EXPECT_LT(a->x(), 0);
    EXPECT_FALSE(b->isActive());

    // The clock now stands at 350 ms, past the end. The new screen must still land exactly at 0
    // and not overshoot.
    scope.loop.advance(200);
    scope.loop.stepFrame();
    EXPECT_FALSE(nav.isTransitioning());
    EXPECT_EQ(b->x(), 0);
    EXPECT_TRUE(b->isActive());
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(scope.loop.tickSubscribers(), 0u);

    // Going back slides the other way: the leaving screen moves off to the right.
    nav.popScreen(&slide);
    // The popped screen is still alive while it slides out, so its position can be read at 100 of
    // 300 ms. After the slide has ended b must not be touched any more.
    scope.loop.advance(100);
    scope.loop.stepFrame();
    EXPECT_GT(b->x(), 0);
    EXPECT_LT(a->x(), 0);
    scope.loop.advance(300);
    scope.loop.stepFrame();
    EXPECT_EQ(a->x(), 0);
    EXPECT_TRUE(a->isActive());
}

TEST_F(ScreenNavigatorTest, AnOperationDuringASlideFinishesItFirst) {
    platform::test::ManualLoopScope scope;
    SlideTransition slide;
    nav.pushScreen(make("a"), &instant);
    nav.pushScreen(make("b"), &slide);
    // No frame has run since b was pushed. The pop first completes that slide, which is why b gets
    // both its notices before a returns.
    nav.popScreen(&instant);
    EXPECT_EQ(log, (QStringList{QStringLiteral("+a"), QStringLiteral("-a"), QStringLiteral("+b"),
                                QStringLiteral("-b"), QStringLiteral("+a")}));
    EXPECT_EQ(nav.activeScreen()->objectName(), QStringLiteral("a"));
    EXPECT_EQ(scope.loop.tickSubscribers(), 0u);
}

TEST_F(ScreenNavigatorTest, AnInactiveNavigatorHoldsItsScreenInactive) {
    nav.pushScreen(make("a"), &instant);
    nav.setNavigatorActive(false);
    // b becomes the top while the navigator is inactive, so neither screen gets a notice;
    // reactivating then activates the top one only.
    nav.pushScreen(make("b"), &instant);
    EXPECT_EQ(log, (QStringList{QStringLiteral("+a"), QStringLiteral("-a")}));
    nav.setNavigatorActive(true);
    EXPECT_EQ(log.last(), QStringLiteral("+b"));
}

TEST_F(ScreenNavigatorTest, AScreenDeletedWhileItSlidesLeavesTheNavigatorSound) {
    platform::test::ManualLoopScope scope;
    SlideTransition slide;
    // The first round deletes the covered screen as it leaves, the second the one coming in, so
    // the survivor is b and then a.
    for (const bool deleteIncoming : {false, true}) {
        SCOPED_TRACE(deleteIncoming);
        nav.popAll(&instant);
        Screen* a = make("a");
        nav.pushScreen(a, &instant);
        Screen* b = make("b");
        nav.pushScreen(b, &slide);
        scope.loop.advance(100);
        scope.loop.stepFrame();
        delete (deleteIncoming ? b : a);
        scope.loop.advance(400);
        scope.loop.stepFrame();
        EXPECT_FALSE(nav.isTransitioning());
        ASSERT_EQ(nav.length(), 1);
        Screen* survivor = deleteIncoming ? a : b;
        EXPECT_EQ(nav.activeScreen(), survivor);
        EXPECT_TRUE(survivor->isActive());
        // The survivor must fill the area, not stay where the broken slide had left it.
        EXPECT_EQ(survivor->geometry(), nav.screenArea()->rect());
    }
}

TEST_F(ScreenNavigatorTest, AScreenThatMovesOnAsItActivatesIsAnnouncedNoLater) {
    // A screen that, on activation, at once pushes the next one (a redirect); the navigator must not
    // announce the first screen after the one that took its place.
    QStringList announced;
    QObject::connect(&nav, &ScreenNavigator::activeScreenChanged, &nav, [&announced](Screen* s) {
        announced << (s ? s->objectName() : QStringLiteral("none"));
    });
    Screen* redirect = make("redirect");
    QObject::connect(redirect, &Screen::viewActivate, redirect,
                     [this] { nav.pushScreen(make("next"), &instant); });
    // Activation runs the handler inside this call, so "next" is already on top when the push
    // returns. The list must hold "next" alone, without a late entry for "redirect".
    nav.pushScreen(redirect, &instant);
    ASSERT_EQ(nav.activeScreen()->objectName(), QStringLiteral("next"));
    EXPECT_EQ(announced, QStringList{QStringLiteral("next")});

    // The same when the screen under a deleted top redirects as it comes back.
    announced.clear();
    Screen* top = make("top");
    nav.pushScreen(top, &instant);
    // The stack is redirect, next, top, so index 1 is the screen that comes back when the top is
    // deleted.
    Screen* next = nav.screenAt(1);
    QObject::connect(next, &Screen::viewActivate, next, [this] { nav.pushScreen(make("again"), &instant); });
    // Pushing "top" was announced too; that entry is cleared so that only the effects of the
    // deletion are compared.
    announced.clear();
    delete top;
    ASSERT_EQ(nav.activeScreen()->objectName(), QStringLiteral("again"));
    EXPECT_EQ(announced, QStringList{QStringLiteral("again")});
}

TEST_F(ScreenNavigatorTest, ASlideStartedWhileTheLastOneEndsIsFinishedBeforeTheNextChange) {
    // Ending a's slide makes a listener push x with a slide of its own; the push of b that ended
    // a's slide must end x's too before it starts, and b's slide must be tracked to its end.
    platform::test::ManualLoopScope scope;
    SlideTransition slide;
    // Limits the redirect to the first announcement of a; without it every return to a would push
    // another x.
    bool redirected = false;
    QObject::connect(&nav, &ScreenNavigator::activeScreenChanged, &nav, [&](Screen* s) {
        if (s && s->objectName() == QStringLiteral("a") && !redirected) {
            redirected = true;
            nav.pushScreen(make("x"), &slide);
        }
    });
    // The navigator is empty, but a transition is passed in, so a slides and is not active until
    // the next push ends its slide.
    nav.pushScreen(make("a"), &slide);
    Screen* b = make("b");
    nav.pushScreen(b, &slide);
    ASSERT_EQ(nav.length(), 3);
    EXPECT_EQ(nav.screenAt(1)->objectName(), QStringLiteral("x"));
    EXPECT_TRUE(nav.isTransitioning());
    EXPECT_FALSE(b->isActive());
    // The notices trace the nesting: a's slide ends, x is pushed over it, x's slide ends, and b
    // takes over. b has no "+" yet because its own slide is still running.
    EXPECT_EQ(log, (QStringList{QStringLiteral("+a"), QStringLiteral("-a"), QStringLiteral("+x"),
                                QStringLiteral("-x")}));
    scope.loop.advance(1000);
    scope.loop.stepFrame();
    EXPECT_FALSE(nav.isTransitioning());
    EXPECT_TRUE(b->isActive());
    EXPECT_EQ(log.last(), QStringLiteral("+b"));
    EXPECT_EQ(scope.loop.tickSubscribers(), 0u);
}

// A screen pushed into an empty navigator without a transition of its own has nothing to slide
// from: it is in place and active at once, and no frame after the push moves it. The next push
// slides as the navigator's default, and a first screen given a transition still runs it.
TEST_F(ScreenNavigatorTest, AFirstScreenShowsAtOnceAndTheNextOneSlides) {
    platform::test::ManualLoopScope scope;
    Screen* a = make("a");
    nav.pushScreen(a);
    EXPECT_FALSE(nav.isTransitioning());
    EXPECT_EQ(a->geometry(), nav.screenArea()->rect());
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(a->isActive());
    EXPECT_EQ(scope.loop.tickSubscribers(), 0u);

    Screen* b = make("b");
    // The same call without a transition now slides, because there is a screen to slide from.
    nav.pushScreen(b);
    EXPECT_TRUE(nav.isTransitioning());
    EXPECT_FALSE(b->isActive());
    scope.loop.advance(1000);
    scope.loop.stepFrame();
    EXPECT_TRUE(b->isActive());
    EXPECT_EQ(log, (QStringList{QStringLiteral("+a"), QStringLiteral("-a"), QStringLiteral("+b")}));

    SlideTransition slide;
    // Empties the stack again, so the next push differs from the first one only in being given a
    // transition.
    nav.popAll(&instant);
    nav.pushScreen(make("c"), &slide);
    EXPECT_TRUE(nav.isTransitioning()) << "a transition asked for is run";
    scope.loop.advance(1000);
    scope.loop.stepFrame();
    EXPECT_FALSE(nav.isTransitioning());
}
