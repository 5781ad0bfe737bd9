/*
 * Steps a manual loop by hand to check that the spinner advances only while visible and running,
 * and that a hidden one holds no tick subscription.
 */
#include "platform/BusySpinner.h"

#include "support/ManualLoopScope.h"

#include <gtest/gtest.h>

using platform::BusySpinner;

TEST(BusySpinner, TurnsOnFramesOnlyWhileShownAndRunning) {
    platform::test::ManualLoopScope scope;
    BusySpinner spinner;
    scope.loop.stepFrames(20);
    EXPECT_EQ(spinner.step(), 0); // hidden: no ticks taken
    EXPECT_EQ(scope.loop.tickSubscribers(), 0u);

    spinner.show();
    scope.loop.stepFrames(10);
    const int turned = spinner.step();
    EXPECT_GT(turned, 0);

    spinner.stop();
    scope.loop.stepFrames(20);
    EXPECT_EQ(spinner.step(), turned);
    spinner.start();
    spinner.hide();
    EXPECT_EQ(scope.loop.tickSubscribers(), 0u);

    spinner.show();
    // Ten frames gave at least one step above, so ten per spoke should reach the wrap to 0.
    scope.loop.stepFrames(BusySpinner::spokeCount * 10);
    EXPECT_GE(spinner.step(), 0);
    EXPECT_LT(spinner.step(), BusySpinner::spokeCount);
}
