/*
 * Checks deferred calls and the formatting of times and hexadecimal numbers. The deferred calls
 * run on a hand-driven loop that the fixture installs as the current one, so delays pass by
 * calling advance() and the moment of each call is exact. The formatting tests need no loop.
 */
#include "trelix/util/Util.h"

#include "trelix/util/ManualRunLoop.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

using trelix::List;
using trelix::Util;
using trelix::Value;

namespace {

class DoLaterTest : public ::testing::Test {
protected:
    // doLater() is not given a loop, so this one must be the current loop before a test defers
    // anything.
    void SetUp() override { loop.install(); }
    trelix::ManualRunLoop loop;
};

TEST_F(DoLaterTest, CallsOnceAfterTheDelayWithTheArguments) {
    std::vector<std::string> calls;
    const auto id =
        Util::doLater([&](const std::string& what, int n) { calls.push_back(what + std::to_string(n)); }, 300,
                      std::string("carregar"), 7);
    // Stops one unit short of the delay, so the next step shows that the call comes at exactly
    // 300.
    loop.advance(299);
    EXPECT_TRUE(calls.empty());
    loop.advance(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"carregar7"}));
    loop.advance(5000);
    EXPECT_EQ(calls.size(), 1u);
    Util::stopDoLaterAction(id); // finished: ignored
    EXPECT_EQ(loop.pendingTimers(), 0u);
}

TEST_F(DoLaterTest, StoppedCallNeverRunsAndStoppingTwiceOrUnknownIdsDoNothing) {
    int runs = 0;
    const auto stopped = Util::doLater([&] { ++runs; }, 300);
    // Adds 10 instead of 1, so the total tells which call ran: 10 means only this one, 11 would
    // mean both.
    const auto kept = Util::doLater([&] { runs += 10; }, 300);
    Util::stopDoLaterAction(stopped);
    Util::stopDoLaterAction(stopped);
    Util::stopDoLaterAction(-1);
    Util::stopDoLaterAction(kept + 1000);
    loop.advance(1000);
    EXPECT_EQ(runs, 10);
}

TEST_F(DoLaterTest, ConsecutiveCallsGetConsecutiveIds) {
    const auto first = Util::doLater([] {}, 30);
    // The delays differ, which shows that ids follow the order of the calls and not the due times.
    const auto second = Util::doLater([] {}, 1000);
    EXPECT_EQ(second, first + 1);
}

TEST_F(DoLaterTest, ADeferredCallCanDeferAndStopOthers) {
    std::vector<double> at;
    // Captured by reference because the id exists only after the first call has been deferred; it
    // is filled in before the clock moves.
    std::int32_t victim = -1;
    Util::doLater(
        [&] {
            at.push_back(loop.now());
            // Runs at 100, before the victim is due at 150, so -1 never reaches the list. The
            // nested call is due at 100 + 200 = 300.
            Util::stopDoLaterAction(victim);
            Util::doLater([&] { at.push_back(loop.now()); }, 200);
        },
        100);
    victim = Util::doLater([&] { at.push_back(-1); }, 150);
    loop.advance(1000);
    EXPECT_EQ(at, (std::vector<double>{100, 300}));
}

TEST(UtilFormatting, ConvertTimeSplitsIntoHoursMinutesAndSeconds) {
    // 3725.9 is 1 × 3600 + 2 × 60 + 5.9, and the fraction is dropped. Without the flag the parts
    // are two-digit texts, followed by the joined text as the last item.
    EXPECT_EQ(Util::convertTime(3725.9, true), (List{Value(1), Value(2), Value(5)}));
    EXPECT_EQ(Util::convertTime(3725.9), (List{Value("01"), Value("02"), Value("05"), Value("01:02:05")}));
    EXPECT_EQ(Util::convertTime(45296), (List{Value("12"), Value("34"), Value("56"), Value("12:34:56")}));
    // Hours do not wrap at 24: 360000 / 3600 = 100.
    EXPECT_EQ(Util::convertTime(360000, true), (List{Value(100), Value(0), Value(0)}));
    // Nothing negative or "nan" on screen.
    EXPECT_EQ(Util::convertTime(-5).back(), Value("00:00:00"));
    // NaN fails every ordered comparison, so a plain test for values below zero would not catch
    // it.
    EXPECT_EQ(Util::convertTime(std::numeric_limits<double>::quiet_NaN()).back(), Value("00:00:00"));
}

TEST(UtilFormatting, GetHexStringFillsAndPrefixes) {
    struct Case {
        std::int64_t number;
        int digits;
        bool prefix;
        const char* expected;
    };
    // The digit count is a minimum: 0xABCDEF keeps its six digits when two are asked for. The
    // prefix is not counted but the sign is, so -255 in six places is "-" and "000ff".
    const Case cases[] = {
        {255, 6, true, "0x0000ff"},
        {255, 6, false, "0000ff"},
        {0xABCDEF, 2, true, "0xabcdef"},
        {0, 1, true, "0x0"},
        {-255, 6, true, "0x-000ff"},
        {-255, 6, false, "-000ff"}, // the sign is kept without the prefix as well
        {-255, 2, true, "0x-ff"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Util::getHexString(c.number, c.digits, c.prefix), c.expected)
            << c.number << "/" << c.digits;
}

} // namespace
