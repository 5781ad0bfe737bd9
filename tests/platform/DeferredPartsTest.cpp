/*
 * Queues small pieces of work on a panel and checks when they run: none before the first paint,
 * then one per frame of a manual loop, or all at once on finish. Each piece appends a letter to a
 * string, which records order and repeats together. The tick subscriber count shows that the loop
 * is held only while there is painted work left to do.
 */
#include "platform/DeferredParts.h"

#include "support/ManualLoopScope.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using platform::DeferredParts;

namespace {

// A panel with three pieces (or none) that write down their order; `paint` delivers the panel's first paint.
struct Panel {
    // Declared first so that the loop outlives the widget, whose parts may still hold a tick when
    // the panel is destroyed.
    platform::test::ManualLoopScope scope;
    std::unique_ptr<QWidget> widget = std::make_unique<QWidget>();
    DeferredParts* parts = new DeferredParts(widget.get());
    std::string ran;
    // The pieces capture this, so a Panel has to stay where it was built. Passing false leaves the
    // queue empty for a test that adds its own.
    explicit Panel(bool pieces = true) {
        for (char piece : pieces ? std::string("abc") : std::string())
            parts->add([this, piece] { ran += piece; });
    }
    void paint() {
        // Sending the event directly delivers a paint at a known moment without showing the
        // widget.
        QPaintEvent event(QRect(0, 0, 10, 10));
        QCoreApplication::sendEvent(widget.get(), &event);
    }
};

} // namespace

TEST(DeferredParts, PiecesWaitForTheFirstPaintThenRunOneAFrame) {
    Panel panel;
    QSignalSpy finished(panel.parts, &DeferredParts::finished);
    panel.scope.loop.stepFrames(5);
    EXPECT_EQ(panel.ran, "");
    EXPECT_EQ(panel.scope.loop.tickSubscribers(), 0u);

    panel.paint();
    EXPECT_EQ(panel.ran, ""); // not in the painted frame itself
    // Four frames for three pieces: the last one shows that nothing runs twice.
    const std::string expected[] = {"a", "ab", "abc", "abc"};
    for (const std::string& after : expected) {
        panel.scope.loop.stepFrame();
        EXPECT_EQ(panel.ran, after);
    }
    EXPECT_TRUE(panel.parts->isDone());
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(panel.scope.loop.tickSubscribers(), 0u);

    // A piece queued later, once painted, runs on the next frame.
    panel.parts->add([&] { panel.ran += 'd'; });
    panel.scope.loop.stepFrame();
    EXPECT_EQ(panel.ran, "abcd");
    EXPECT_EQ(finished.count(), 2);
}

TEST(DeferredParts, FinishRunsTheRestInOrderAtOnce) {
    struct Case {
        const char* name;
        bool paintFirst;
        int framesFirst;
        std::string before;
    };
    // Without a paint, three frames build nothing. With one, a single frame builds "a" and finish
    // adds "bc".
    const Case cases[] = {{"never painted", false, 3, ""}, {"one piece built", true, 1, "a"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Panel panel;
        QSignalSpy finished(panel.parts, &DeferredParts::finished);
        if (c.paintFirst)
            panel.paint();
        panel.scope.loop.stepFrames(c.framesFirst);
        EXPECT_EQ(panel.ran, c.before);
        panel.parts->finish();
        EXPECT_EQ(panel.ran, "abc");
        EXPECT_EQ(finished.count(), 1);
        EXPECT_EQ(panel.scope.loop.tickSubscribers(), 0u);
        // With nothing queued, a second finish must not signal again.
        panel.parts->finish();
        EXPECT_EQ(finished.count(), 1);
    }
}

TEST(DeferredParts, APieceThatAsksForTheRestGetsItOnce) {
    Panel panel(false);
    DeferredParts* parts = panel.parts;
    QSignalSpy finished(parts, &DeferredParts::finished);
    // Traced: the piece writes 1, queues 3 behind the waiting 2, and finish runs both before it
    // returns. The running piece must already be off the queue, or finish would start it again,
    // and the nested finish and the outer frame together may signal only once.
    parts->add([&] {
        panel.ran += '1';
        parts->add([&] { panel.ran += '3'; }); // queued by a piece: runs after those before it
        parts->finish();
    });
    parts->add([&] { panel.ran += '2'; });
    panel.paint();
    panel.scope.loop.stepFrame();
    EXPECT_EQ(panel.ran, "123");
    EXPECT_TRUE(parts->isDone());
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(panel.scope.loop.tickSubscribers(), 0u);
}

TEST(DeferredParts, APanelGoneWithPiecesLeftGivesTheTickBack) {
    Panel panel;
    panel.paint();
    panel.scope.loop.stepFrame();
    EXPECT_EQ(panel.scope.loop.tickSubscribers(), 1u);
    // The parts object is a child of the widget and goes with it. It must give up its tick then,
    // and the pieces b and c are dropped without running.
    panel.widget.reset();
    EXPECT_EQ(panel.scope.loop.tickSubscribers(), 0u);
    panel.scope.loop.stepFrames(3);
    EXPECT_EQ(panel.ran, "a");
}
