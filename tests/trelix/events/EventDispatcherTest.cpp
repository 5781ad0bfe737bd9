/*
 * Checks that dispatching reaches listeners of the matching type and respects a removal made while
 * the dispatch is running.
 */
#include "trelix/events/EventDispatcher.h"

#include <gtest/gtest.h>

using trelix::Event;
using trelix::EventDispatcher;

TEST(EventDispatcher, CallsListenersOfTheTypeInOrderAndHonoursRemovalDuringDispatch) {
    EventDispatcher source;
    std::string heard;
    EventDispatcher::ListenerId second = 0;
    source.addEventListener("a", [&](const Event&) {
        heard += "1";
        // The second listener is removed before its turn, so "2" is never heard; the next dispatch
        // repeats the removal harmlessly.
        source.removeEventListener("a", second);
    });
    second = source.addEventListener("a", [&](const Event&) { heard += "2"; });
    source.addEventListener("b", [&](const Event&) { heard += "b"; });
    source.dispatchEvent(Event("a"));
    source.dispatchEvent(Event("a"));
    EXPECT_EQ(heard, "11");
    EXPECT_TRUE(source.hasEventListener("b"));
    EXPECT_FALSE(source.hasEventListener("c"));
}
