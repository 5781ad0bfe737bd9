/*
 * Drives a run loop whose clock is moved by hand with advance(), so due times can be checked to
 * the millisecond without waiting. Timers, frame ticks and calls posted from a worker thread each
 * get their own loop. Only the last test installs its loop as the current one, because it checks
 * what remains once that loop is destroyed.
 */
#include "trelix/util/ManualRunLoop.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using trelix::ManualRunLoop;

TEST(ManualRunLoop, TimersFireInDueOrderOnlyWhenTimeReachesThem) {
    ManualRunLoop loop;
    std::vector<std::string> fired;
    // Started first but due last, so the order expected below can come only from the due times.
    // The two timers at 100 show that equal times keep their starting order.
    loop.startTimer(300, [&] { fired.push_back("300"); });
    loop.startTimer(100, [&] { fired.push_back("100a"); });
    loop.startTimer(100, [&] { fired.push_back("100b"); });
    const auto cancelled = loop.startTimer(200, [&] { fired.push_back("200"); });
    loop.cancelTimer(cancelled);
    loop.advance(99);
    EXPECT_TRUE(fired.empty());
    loop.advance(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"100a", "100b"}));
    // Moves the clock from 100 to 600, passing the cancelled timer at 200 on the way.
    loop.advance(500);
    EXPECT_EQ(fired, (std::vector<std::string>{"100a", "100b", "300"}));
    EXPECT_DOUBLE_EQ(loop.now(), 600.0);
}

TEST(ManualRunLoop, TimerStartedByATimerFiresWithinTheSameAdvance) {
    ManualRunLoop loop;
    double firedAt = -1;
    // The inner delay counts from the moment the outer timer fires, 10 + 20 = 30, not from the end
    // of the advance at 100.
    loop.startTimer(10, [&] { loop.startTimer(20, [&] { firedAt = loop.now(); }); });
    loop.advance(100);
    EXPECT_DOUBLE_EQ(firedAt, 30.0);
}

TEST(ManualRunLoop, TicksRunInSubscriptionOrderAndSurviveUnsubscribingDuringAFrame) {
    ManualRunLoop loop;
    std::string order;
    trelix::RunLoop::TickId second = 0;
    const auto first = loop.subscribeTick([&] {
        order += "a";
        // In the first frame "a" removes "b" before its turn and "c" still runs; in the second
        // only "c" is left, hence "acc".
        loop.unsubscribeTick(second);
    });
    second = loop.subscribeTick([&] { order += "b"; });
    loop.subscribeTick([&] { order += "c"; });
    loop.stepFrame();
    loop.unsubscribeTick(first);
    loop.stepFrame();
    EXPECT_EQ(order, "acc");
}

TEST(ManualRunLoop, CallsPostedFromAnotherThreadRunOnTheTestThread) {
    ManualRunLoop loop;
    const auto testThread = std::this_thread::get_id();
    bool ranHere = false;
    std::thread worker([&] { loop.post([&] { ranHere = std::this_thread::get_id() == testThread; }); });
    EXPECT_TRUE(loop.runPostedUntil([&] { return ranHere; }));
    worker.join();
}

TEST(ManualRunLoop, PostsToALoopThatHasGoneAreDroppedNotDelivered) {
    auto loop = std::make_unique<ManualRunLoop>();
    loop->install();
    trelix::RunLoop* kept = loop.get();
    bool ran = false;
    EXPECT_TRUE(trelix::RunLoop::postIfAlive(kept, [&] { ran = true; }));
    loop->runPosted();
    EXPECT_TRUE(ran);
    loop.reset();
    EXPECT_FALSE(trelix::RunLoop::hasCurrent()) << "a destroyed loop is no longer the current one";
    // A worker that kept the pointer (the program is ending) must not reach freed memory.
    std::thread worker([&] { EXPECT_FALSE(trelix::RunLoop::postIfAlive(kept, [] {})); });
    worker.join();
}
