/*
 * Replaces one screen by another through NoTransition and checks that the swap is complete before
 * any frame runs, while the action bar alone fades in over the following frames, which the test
 * steps by hand.
 */
#include "pelmora/control/NoTransition.h"

#include "support/ManualLoopScope.h"
#include "platform/ActionBar.h"
#include "platform/Screen.h"
#include "platform/ScreenNavigator.h"

#include <QGraphicsOpacityEffect>
#include <gtest/gtest.h>

using pelmora::NoTransition;

TEST(NoTransition, TheScreenChangesAtOnceAndOnlyTheActionBarFadesIn) {
    pelmora::test::ManualLoopScope scope;
    platform::ScreenNavigator navigator;
    navigator.resize(480, 800);
    navigator.show();
    NoTransition transition;
    auto* first = new platform::Screen();
    navigator.replaceScreen(first, &transition);
    auto* second = new platform::Screen();
    second->setTitle(QStringLiteral("Calculadora TNE"));
    navigator.replaceScreen(second, &transition);

    // No frame has run: the new screen already stands in place of the old one.
    EXPECT_EQ(navigator.activeScreen(), second);
    EXPECT_EQ(navigator.length(), 1);
    EXPECT_FALSE(navigator.isTransitioning());
    EXPECT_EQ(second->geometry().topLeft(), QPoint(0, 0));
    // The fade works through an opacity effect set on the bar, so an effect below 1.0 shows a fade
    // under way.
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(navigator.actionBar()->graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_LT(effect->opacity(), 1.0);
    EXPECT_TRUE(transition.isFading());

    // Exactly fadeFrames steps must end the fade and take the effect off the bar.
    scope.loop.stepFrames(NoTransition::fadeFrames);
    EXPECT_FALSE(transition.isFading());
    EXPECT_EQ(navigator.actionBar()->graphicsEffect(), nullptr) << "the bar is drawn plainly again";
}
