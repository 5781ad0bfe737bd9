#include "trelix/util/TickList.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

using trelix::TickList;

// Changes made by subscribers while a frame runs: one removed before its turn is skipped, one
// added starts on the next frame, and one that removes itself finishes its call unharmed.
TEST(TickList, SubscribersChangingTheListDuringAFrameTakeEffectAtTheRightTime) {
    TickList ticks;
    std::string order;
    TickList::TickId skipped = 0;
    TickList::TickId self = 0;
    bool added = false;
    ticks.subscribe([&] {
        order += "a";
        ticks.unsubscribe(skipped);
        if (!added) {
            added = true;
            ticks.subscribe([&] { order += "n"; });
        }
    });
    skipped = ticks.subscribe([&] { order += "b"; });
    // The text lives in the callback's own captures: were the callback called in place, removing
    // itself would free it before it is read (the sanitizers' build reports that).
    self = ticks.subscribe([&, text = std::make_shared<std::string>("s")] {
        ticks.unsubscribe(self);
        order += *text;
    });
    ticks.subscribe([&] { order += "c"; });
    ticks.dispatch();
    EXPECT_EQ(order, "asc");
    ticks.unsubscribe(skipped); // gone already: removes nobody else
    EXPECT_EQ(ticks.size(), 3u);
    ticks.dispatch();
    EXPECT_EQ(order, "ascacn");
}
