/*
 * Drives tweens frame by frame on a manual run loop and checks what they write, what they report
 * and when they let go. A request names end values; the tween reads the start values from a
 * RecordingTarget, writes one value to it per tick and sends events that recorder() gathers in
 * heard. The fixture installs the loop and clears the shared stage state before each test, so time
 * moves only when a test steps frames or advances the clock. Most checks compare the logged writes
 * with the easing function called directly.
 */
#include "trelix/tween/Tween.h"

#include "trelix/events/TweenEvent.h"
#include "trelix/math/Linear.h"
#include "trelix/math/Quad.h"
#include "trelix/util/ManualRunLoop.h"
#include "trelix/util/StageUtil.h"
#include "trelix/util/Util.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using trelix::Object;
using trelix::StageUtil;
using trelix::Tween;
using trelix::TweenEvent;
using trelix::TweenRequest;

namespace {

// Stands in for the stage. Whether it has a display root depends on the pointer given to it, and
// that pointer is what the tests vary.
class FakeContainer : public StageUtil::Container {
public:
    explicit FakeContainer(std::shared_ptr<const Container> root = nullptr) : root_(std::move(root)) {}
    std::shared_ptr<const Container> displayRoot() const override { return root_; }
    std::string loadAddress() const override { return "file:///fake"; }
    std::map<std::string, std::string> parameters() const override { return {}; }

private:
    std::shared_ptr<const Container> root_;
};

// A target with named numbers that logs every write, shown under a fake root unless told otherwise.
class RecordingTarget : public trelix::TweenTarget {
public:
    struct Write {
        std::string property;
        double value;
    };

    // With shown set to false the target has no display root, which is how a display element that
    // is not on the stage looks to a tween.
    explicit RecordingTarget(std::map<std::string, double> props, bool display = true, bool shown = true)
        : props_(std::move(props)), display_(display),
          root_(shown ? std::make_shared<FakeContainer>() : nullptr) {}

    bool has(const std::string& p) const override { return props_.count(p) != 0; }
    // An unknown name throws std::out_of_range here, so has() must be asked first.
    double get(const std::string& p) const override { return props_.at(p); }
    // An unknown name is stored and logged instead of refused, so a tween that wrote a property it
    // should have skipped would show up in writes.
    void set(const std::string& p, double v) override {
        props_[p] = v;
        writes.push_back({p, v});
    }
    bool isDisplayElement() const override { return display_; }
    std::shared_ptr<const StageUtil::Container> displayRoot() const override { return root_; }

    std::vector<double> valuesOf(const std::string& p) const {
        std::vector<double> out;
        for (const auto& w : writes)
            if (w.property == p)
                out.push_back(w.value);
        return out;
    }

    std::vector<Write> writes;

private:
    std::map<std::string, double> props_;
    bool display_;
    std::shared_ptr<const StageUtil::Container> root_;
};

// One event as it was when it arrived. The values are copied out because the event is only
// borrowed during the callback.
struct Heard {
    std::string type;
    Object values;
};

// Gives each test its own loop and event log. StageUtil keeps its state outside the fixture, so it
// is reset both before and after; otherwise a root registered by one test would let plain objects
// move in the next.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop.install();
        StageUtil::resetForTests();
    }
    void TearDown() override { StageUtil::resetForTests(); }

    // The listener holds a pointer to the fixture and appends to heard, so it must not be called
    // after the test has ended.
    trelix::EventDispatcher::Listener recorder() {
        return [this](const trelix::Event& e) {
            // The cast is unchecked: attach the recorder only where the events are TweenEvents.
            const auto& te = static_cast<const TweenEvent&>(e);
            heard.push_back({te.type(), te.changedProperties()});
        };
    }
    std::vector<std::string> heardTypes() const {
        std::vector<std::string> out;
        for (const auto& h : heard)
            out.push_back(h.type);
        return out;
    }

    // Builds a request for a single property. Duration, delay and callbacks stay at their defaults
    // until the test sets them.
    static TweenRequest to(const std::string& property, double end) {
        TweenRequest request;
        request.properties.set(property, end);
        return request;
    }

    trelix::ManualRunLoop loop;
    std::vector<Heard> heard;
};

TEST_F(TweenTest, DoTweenOfFifteenFramesSetsSixteenValuesAlongQuadThenCompletesOnce) {
    auto target = std::make_shared<RecordingTarget>(std::map<std::string, double>{{"y", -480}});
    int completed = 0;
    std::size_t writesAtCompletion = 0;
    TweenRequest request = to("y", 0);
    request.onComplete = [&] {
        ++completed;
        // Taking the count inside the callback proves that the last value was written before
        // onComplete ran.
        writesAtCompletion = target->writes.size();
    };
    // The returned tween is dropped on purpose: a running tween keeps itself alive, and lets go
    // once it is done.
    const std::weak_ptr<Tween> weak = Tween::doTween(target, request, 15, std::nullopt, recorder());
    // The run needs 16 ticks; the others would expose a write or an event after the end.
    loop.stepFrames(25);
    EXPECT_TRUE(weak.expired());

    const std::vector<double> ys = target->valuesOf("y");
    ASSERT_EQ(ys.size(), 16u);
    for (int t = 0; t <= 15; ++t)
        EXPECT_DOUBLE_EQ(ys[static_cast<std::size_t>(t)], trelix::Quad::easeInOut(t, -480, 480, 15)) << t;
    EXPECT_EQ(ys.front(), -480);
    EXPECT_EQ(ys.back(), 0);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(writesAtCompletion, 16u);

    // One start, one report for each of the 16 writes and one stop make 18 events in this order.
    std::vector<std::string> expected{TweenEvent::TWEEN_START};
    expected.insert(expected.end(), 16, TweenEvent::ON_TWEEN);
    expected.push_back(TweenEvent::TWEEN_STOP);
    EXPECT_EQ(heardTypes(), expected);
    EXPECT_EQ(heard.front().values.get("y").toDouble(), -480);
    EXPECT_EQ(heard.back().values.get("y").toDouble(), 0);
    // A finished tween must also leave the loop, or it would go on being called each frame.
    EXPECT_EQ(loop.tickSubscribers(), 0u);
}

// Frames are counted from t = 0 up to and including the duration, so 4 frames give 5 writes, and a
// duration of 0 still gives one write, which is the end value.
TEST_F(TweenTest, FrameCountGivesOneMoreTickAndEndsOnTheEndValue) {
    for (int frames : {0, 1, 4, 30}) {
        SCOPED_TRACE(frames);
        auto target = std::make_shared<RecordingTarget>(std::map<std::string, double>{{"x", 10}, {"y", 5}});
        TweenRequest request = to("x", 70);
        request.velocity = frames;
        request.properties.set("y", "not a number"); // ignored: not a number
        request.properties.set("z", 3);              // ignored: not a property of the target
        Tween tween(target, trelix::TransformObject("Linear", "easeIn"));
        tween.startTransition(request);
        EXPECT_TRUE(tween.isTweening());
        // Steps a few frames past the end so that a surplus write would change the count.
        loop.stepFrames(frames + 5);
        const std::vector<double> xs = target->valuesOf("x");
        ASSERT_EQ(xs.size(), static_cast<std::size_t>(frames + 1));
        EXPECT_EQ(xs.back(), 70);
        EXPECT_TRUE(target->valuesOf("y").empty());
        EXPECT_FALSE(tween.isTweening());
    }
}

TEST_F(TweenTest, DelayedStartWaitsOnceAndStopAllBeforehandPreventsIt) {
    auto target = std::make_shared<RecordingTarget>(std::map<std::string, double>{{"y", 0}});
    TweenRequest request = to("y", 100);
    request.delay = 300;
    auto tween = Tween::doTween(target, request);
    // A timer id of -1 means that no start is pending; it returns to -1 once the delay has run
    // out.
    EXPECT_NE(tween->timerID(), -1);
    loop.advance(299);
    // Frames alone must not start the tween: the delay is measured by the clock, which stands at
    // 299 of 300 milliseconds.
    loop.stepFrames(3);
    EXPECT_TRUE(target->writes.empty());
    loop.advance(1);
    EXPECT_EQ(tween->timerID(), -1);
    loop.stepFrame(); // the start is not delayed a second time
    EXPECT_EQ(target->valuesOf("y").size(), 1u);
    loop.stepFrames(20);
    EXPECT_EQ(target->valuesOf("y").back(), 100);

    auto idle = std::make_shared<RecordingTarget>(std::map<std::string, double>{{"y", 0}});
    const std::size_t pendingBefore = trelix::Util::pendingDoLaterCount();
    auto stopped = Tween::doTween(idle, request);
    stopped->stopAllTransitions();
    // The count has to fall back at once, which shows that the pending start is removed from the
    // queue and not merely ignored when it comes due.
    EXPECT_EQ(trelix::Util::pendingDoLaterCount(), pendingBefore);
    loop.advance(1000);
    loop.stepFrames(20);
    EXPECT_TRUE(idle->writes.empty());
}

TEST_F(TweenTest, StoppingCancelsWithTheLastValuesAndSkipsOnComplete) {
    auto target = std::make_shared<RecordingTarget>(std::map<std::string, double>{{"x", 0}});
    bool completed = false;
    TweenRequest request = to("x", 100);
    request.onComplete = [&] { completed = true; };
    auto tween = Tween::doTween(target, request, 10, std::nullopt, recorder());
    // Four ticks cover t = 0 to 3, hence the four writes below. Stopping adds no write, so the
    // target stays where it was and does not jump to 100.
    loop.stepFrames(4);
    tween->stopTransition();
    loop.stepFrames(20);

    EXPECT_EQ(target->writes.size(), 4u);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween->isTweening());
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().type, TweenEvent::TWEEN_CANCEL);
    EXPECT_DOUBLE_EQ(heard.back().values.get("x").toDouble(), target->writes.back().value);
    EXPECT_EQ(loop.tickSubscribers(), 0u);

    // A later transition of the same tween no longer calls the forgotten callback.
    heard.clear();
    // The stopped tween can be used again. This run goes to its end, so a callback left over from
    // the first request would set completed.
    tween->startTransition(to("x", 0));
    loop.stepFrames(20);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(heard.empty()); // the doTween listener was removed by the cancel
}

TEST_F(TweenTest, TwoTweensOnOnePropertyBothWriteAndTheLaterOneWritesLast) {
    auto target = std::make_shared<RecordingTarget>(std::map<std::string, double>{{"y", 0}});
    Tween::doTween(target, to("y", 100));
    Tween::doTween(target, to("y", -100));
    for (int t = 0; t <= 15; ++t) {
        loop.stepFrame();
        const auto n = target->writes.size();
        // Each frame adds one write per tween, so frame t = 0 leaves 2 entries and t = 15 leaves
        // 32. The entry before the last belongs to the tween started first.
        ASSERT_EQ(n, static_cast<std::size_t>(2 * (t + 1)));
        EXPECT_DOUBLE_EQ(target->writes[n - 2].value, trelix::Quad::easeInOut(t, 0, 100, 15));
        EXPECT_DOUBLE_EQ(target->writes[n - 1].value, trelix::Quad::easeInOut(t, 0, -100, 15));
        EXPECT_DOUBLE_EQ(target->get("y"), trelix::Quad::easeInOut(t, 0, -100, 15));
    }
}

TEST_F(TweenTest, SequenceRunsSpecsInTurnAndTheListenerHearsOnlyTheFirst) {
    auto target = std::make_shared<RecordingTarget>(std::map<std::string, double>{{"x", 0}});
    TweenRequest first = to("x", 50);
    first.velocity = 2;
    TweenRequest second = to("x", 20);
    second.velocity = 3;
    auto tween =
        Tween::doTween(target, std::vector<TweenRequest>{first, second}, 15, std::nullopt, recorder());
    loop.stepFrames(12);

    const std::vector<double> xs = target->valuesOf("x");
    // Durations of 2 and 3 frames give 3 and 4 writes, so index 2 is the end of the first request
    // and index 3 the first tick of the second.
    ASSERT_EQ(xs.size(), 3u + 4u);
    EXPECT_EQ(xs[2], 50);
    EXPECT_EQ(xs[3], 50); // the second request starts where the first ended
    EXPECT_EQ(xs.back(), 20);
    // The three ON_TWEEN events belong to the first request alone; the four ticks of the second go
    // unheard.
    EXPECT_EQ(heardTypes(),
              (std::vector<std::string>{TweenEvent::TWEEN_START, TweenEvent::ON_TWEEN, TweenEvent::ON_TWEEN,
                                        TweenEvent::ON_TWEEN, TweenEvent::TWEEN_STOP}));
    EXPECT_FALSE(tween->isTweening());
}

TEST_F(TweenTest, ChangingValuesMidwayRunsTheRemainingFramesFromTheCurrentValue) {
    auto target = std::make_shared<RecordingTarget>(std::map<std::string, double>{{"x", 0}});
    Tween tween(target, trelix::TransformObject::Linear(), 30);
    tween.addEventListener(TweenEvent::TWEEN_STOP, recorder());
    tween.startTransition(to("x", 300));
    loop.stepFrames(15); // t = 0 .. 14
    // Linear motion covers 300 in 30 frames, 10 a frame, so t = 14 stands at 140.
    ASSERT_EQ(target->get("x"), 140);

    tween.changeValuesInActualTransition(to("x", 0));
    loop.stepFrames(30);
    const std::vector<double> xs = target->valuesOf("x");
    // Fifteen of the 30 frames are used, leaving a duration of 15 and therefore 16 more writes.
    // The first of these repeats 140, because the new curve begins at its own t = 0.
    ASSERT_EQ(xs.size(), 15u + 16u);
    for (int t = 0; t <= 15; ++t)
        EXPECT_DOUBLE_EQ(xs[static_cast<std::size_t>(15 + t)], trelix::Linear::easeIn(t, 140, -140, 15));
    // The change is not a stop: only the real end is reported.
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(TweenTest, MapPropertiesSetsAtOnceAndReportsOneStep) {
    auto target = std::make_shared<RecordingTarget>(std::map<std::string, double>{{"x", 1}, {"y", 2}});
    int steps = 0;
    TweenRequest request = to("x", 9);
    request.onTween = [&] { ++steps; };
    auto tween = Tween::doTween(target, request, 15, std::nullopt, recorder());
    // Cancels before the first frame. The log, the counter and the writes are then cleared so that
    // only mapProperties is measured.
    tween->stopAllTransitions();
    heard.clear();
    steps = 0;
    target->writes.clear();

    TweenRequest jump = to("y", 40);
    // The target has no w, so this entry is skipped and only y is written.
    jump.properties.set("w", 5);
    tween->mapProperties(jump);
    ASSERT_EQ(target->writes.size(), 1u);
    EXPECT_EQ(target->get("y"), 40);
    // The jump request has no onTween of its own. The count comes from the callback of the first
    // request, which outlives the cancel although the listener does not.
    EXPECT_EQ(steps, 1);
    ASSERT_EQ(heard.size(), 0u); // the doTween listener went with the cancel above

    tween->addEventListener(TweenEvent::ON_TWEEN, recorder());
    tween->mapProperties(to("x", -3));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].values, (Object{{"x", -3.0}}));
}

TEST_F(TweenTest, OnCompleteMayStartTheNextTransitionWithItsOwnCallback) {
    auto target = std::make_shared<RecordingTarget>(std::map<std::string, double>{{"x", 0}});
    std::vector<std::string> done;
    auto tween = std::make_shared<Tween>(target, std::nullopt, 2);
    TweenRequest there = to("x", 10);
    // The inner request sets a new onComplete while the old one is still running. A tween that
    // cleared its callback only after calling it would wipe out the new one, and "back" would
    // never be recorded.
    there.onComplete = [&] {
        done.push_back("there");
        TweenRequest back = to("x", 0);
        back.onComplete = [&] { done.push_back("back"); };
        tween->startTransition(back);
    };
    tween->startTransition(there);
    loop.stepFrames(10);
    EXPECT_EQ(done, (std::vector<std::string>{"there", "back"}));
    EXPECT_EQ(target->get("x"), 0);
}

TEST_F(TweenTest, DisplayRootDecidesWhetherATransitionCanRun) {
    // Not a display element and no registered root: refused at the call.
    auto plain = std::make_shared<RecordingTarget>(std::map<std::string, double>{{"x", 0}}, false);
    EXPECT_THROW(Tween::doTween(plain, to("x", 1)), std::logic_error);
    TweenRequest later = to("x", 1);
    later.delay = 100;
    // A delay does not put off the check: the call throws at once instead of failing when the
    // timer fires.
    EXPECT_THROW(Tween::doTween(plain, later), std::logic_error);

    // A display element that is not shown: nothing happens and nothing is reported.
    auto hidden = std::make_shared<RecordingTarget>(std::map<std::string, double>{{"x", 0}}, true, false);
    auto idle = Tween::doTween(hidden, to("x", 1), 15, std::nullopt, recorder());
    loop.stepFrames(20);
    EXPECT_TRUE(hidden->writes.empty());
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(idle->isTweening()); // nothing left hanging

    // Once a root is registered, plain objects move too.
    FakeContainer stage(std::make_shared<FakeContainer>());
    // The registered container has a display root of its own, and plain objects, which have none
    // to offer as display elements, rely on it.
    StageUtil::init(stage);
    Tween::doTween(plain, to("x", 1));
    loop.stepFrames(20);
    EXPECT_EQ(plain->valuesOf("x").size(), 16u);
}

TEST_F(TweenTest, DestroyStopsEverythingAndSilencesTheTween) {
    auto target = std::make_shared<RecordingTarget>(std::map<std::string, double>{{"x", 0}});
    auto tween = Tween::doTween(target, to("x", 100), 15, std::nullopt, recorder());
    loop.stepFrames(3);
    tween->destroy();
    loop.stepFrames(20);
    EXPECT_EQ(target->writes.size(), 3u);
    EXPECT_FALSE(tween->isTweening());
    EXPECT_EQ(tween->target(), nullptr);
    EXPECT_EQ(heard.back().type, TweenEvent::ON_TWEEN); // no report reached the removed listener
    // Unlike a stopped tween, a destroyed one cannot be started again: it has let go of its
    // target, and the call answers -1.
    EXPECT_EQ(tween->startTransition(to("x", 5)), -1);
    EXPECT_EQ(loop.tickSubscribers(), 0u);
}

TEST(TweenEventTest, CarriesTargetAndValuesAndClones) {
    const Object values{{"y", 3.5}};
    const TweenEvent event(TweenEvent::TWEEN_STOP, nullptr, values);
    EXPECT_FALSE(event.bubbles());
    EXPECT_FALSE(event.cancelable());
    const auto copy = event.clone();
    // The clone comes back through a base pointer; the cast fails if cloning loses the derived
    // type and with it the changed values.
    const auto* typed = dynamic_cast<const TweenEvent*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->type(), "tween_stop");
    EXPECT_EQ(typed->changedProperties(), values);
}

} // namespace
