/*
 * Checks the Stage window: orientation from its size, an emulated device with a resolution and
 * density, the shared instance, its content widget, and calls held back until the first frame.
 * Most tests only resize or configure a stage and read it back. The first-frame tests also depend
 * on time, one waiting for a real paint and the other moving a manual clock.
 */
#include "platform/Stage.h"

#include "platform/QtPrinters.h"
#include "support/ManualLoopScope.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using platform::Stage;

TEST(Stage, OrientationFollowsTheSizeAndIsAnnouncedOnChange) {
    Stage stage;
    stage.resize(400, 700);
    stage.show();
    EXPECT_TRUE(stage.isPortrait());
    // The spies start after the stage is shown, so the initial size is not counted. Of the three
    // resizes, 700x400 turns to landscape, 720x400 stays there and 500x500 turns back: two turns,
    // three sizes.
    QSignalSpy turned(&stage, &Stage::orientationChanged);
    QSignalSpy resized(&stage, &Stage::resized);
    stage.resize(700, 400);
    EXPECT_FALSE(stage.isPortrait());
    stage.resize(720, 400);
    stage.resize(500, 500); // square counts as portrait
    EXPECT_TRUE(stage.isPortrait());
    EXPECT_EQ(turned.count(), 2);
    EXPECT_EQ(resized.count(), 3);
}

TEST(Stage, AnEmulatedDeviceLockedToPortraitDoesNotTurn) {
    Stage stage;
    stage.setEmulatedScreen(QSize(1280, 800), 216.0);
    EXPECT_EQ(stage.size(), QSize(1280, 800));
    EXPECT_TRUE(stage.supportsOrientationChange());
    EXPECT_DOUBLE_EQ(stage.dpi(), 216.0);
    EXPECT_EQ(stage.densityClass(), 240);

    // Locking turns a landscape device to portrait at once by swapping its sides, and rotateTo
    // then refuses landscape until the lock is lifted.
    stage.setOrientationLock(true);
    EXPECT_EQ(stage.size(), QSize(800, 1280));
    EXPECT_EQ(stage.screenResolution(), QSize(800, 1280));
    EXPECT_FALSE(stage.rotateTo(Stage::Orientation::Landscape));
    EXPECT_TRUE(stage.isPortrait());

    stage.setOrientationLock(false);
    EXPECT_TRUE(stage.rotateTo(Stage::Orientation::Landscape));
    EXPECT_EQ(stage.size(), QSize(1280, 800));
    // Nonsense devices are refused and leave the emulation as it was.
    stage.setEmulatedScreen(QSize(0, 0), 100.0);
    // The size is valid here but the density is not a number, which alone is enough to refuse the
    // device.
    stage.setEmulatedScreen(QSize(100, 100), qQNaN());
    EXPECT_DOUBLE_EQ(stage.dpi(), 216.0);
}

TEST(Stage, DensityClassesByDotsPerInch) {
    // 199.9 and 200.0 pin the lower boundary exactly; the upper one lies somewhere above 264 and
    // at or below 280. NaN falls into the lowest class.
    const std::pair<double, int> cases[] = {{100.0, 160}, {199.9, 160}, {200.0, 240},  {264.0, 240},
                                            {280.0, 320}, {458.0, 320}, {qQNaN(), 160}};
    for (const auto& [dpi, expected] : cases)
        EXPECT_EQ(Stage::densityClassFor(dpi), expected) << dpi;
    EXPECT_TRUE(Stage::runtimeVersion().startsWith(QStringLiteral("LNX ")));
}

TEST(Stage, InstanceIsTheOldestStageAlive) {
    // Created on the heap so that it can be deleted while the second stage is still alive.
    auto* first = new Stage;
    Stage second;
    EXPECT_EQ(Stage::instance(), first);
    delete first;
    EXPECT_EQ(Stage::instance(), &second);
}

TEST(Stage, ContentDeletedElsewhereIsForgotten) {
    Stage stage;
    stage.resize(400, 700);
    auto* page = new QWidget;
    stage.setContent(page);
    delete page;
    EXPECT_EQ(stage.content(), nullptr);
    stage.resize(700, 400); // lays out no dead content
    auto* next = new QWidget;
    stage.setContent(next);
    // New content is fitted to the whole stage as it is set, with no further resize needed.
    EXPECT_EQ(next->geometry(), stage.rect());
}

TEST(Stage, CallsWaitingForTheFirstFrameRunOnceItIsOnScreen) {
    Stage stage;
    stage.resize(320, 240);
    int early = 0;
    stage.afterFirstFrame([&] { ++early; });
    stage.show();
    EXPECT_EQ(early, 0) << "shown is not yet painted";
    // Showing only schedules the paint, so this runs the event loop until the waiting call has
    // been made.
    QTRY_COMPARE(early, 1);
    int late = 0;
    stage.afterFirstFrame([&] { ++late; });
    EXPECT_EQ(late, 1) << "after the first frame a call runs at once";
    EXPECT_EQ(early, 1);
}

TEST(Stage, AStageThatShowsNoFrameRunsItsWaitingCallsAfterTheWait) {
    // The wait is measured on the manual clock, so the call is still held one millisecond before
    // the limit and runs exactly at it, without a frame being stepped.
    platform::test::ManualLoopScope scope;
    Stage stage; // never shown
    int ran = 0;
    stage.afterFirstFrame([&] { ++ran; });
    scope.loop.advance(Stage::firstFrameWaitMs - 1);
    EXPECT_EQ(ran, 0);
    scope.loop.advance(1);
    EXPECT_EQ(ran, 1);
}
