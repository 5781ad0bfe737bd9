/*
 * Checks the list helpers: splitting text into typed values, deep copying, searching and removing,
 * random choice and lists of random integers. Results that depend on chance are tested by
 * properties that hold for every outcome, such as size, range and distinctness, so no seed is
 * needed. Each test makes its own lists.
 */
#include "trelix/util/ArrayUtil.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <type_traits>

using trelix::ArrayUtil;
using trelix::List;
using trelix::Object;
using trelix::Value;

namespace {

// Only static operations: the class cannot be made.
static_assert(!std::is_default_constructible_v<trelix::ArrayUtil>);

TEST(ArrayUtil, ParseToArrayCastsEveryPiece) {
    // Pieces turn into numbers and booleans where they can and stay text otherwise. The separator
    // at the end yields one more piece, an empty string.
    EXPECT_EQ(ArrayUtil::parseToArray("1;dois;true;2.5;", ";"),
              (List{Value(1), Value("dois"), Value(true), Value(2.5), Value("")}));
    EXPECT_EQ(ArrayUtil::parseToArray("a||b", "||"), (List{Value("a"), Value("b")}));
    // An empty separator splits by character and not by byte, so the two bytes of ã stay together.
    EXPECT_EQ(ArrayUtil::parseToArray("pão", ""), (List{Value("p"), Value("ã"), Value("o")}));
}

TEST(ArrayUtil, CloneCopiesNestedValues) {
    const List original{Value(List{Value(1)}), Value(Object{{"k", "v"}})};
    List copy = ArrayUtil::clone(original);
    ASSERT_EQ(copy, original);
    // Changing the nested list and object in the copy would reach the original if only the outer
    // list had been copied.
    copy[0].list().push_back(Value(2));
    copy[1].object().set("k", "w");
    EXPECT_EQ(original[0].list().size(), 1u);
    EXPECT_EQ(original[1]["k"], Value("v"));
}

TEST(ArrayUtil, ContainsRemoveAndRandomPicks) {
    List list{Value(1), Value("a"), Value(1)};
    EXPECT_TRUE(ArrayUtil::contains(list, Value("a")));
    EXPECT_TRUE(ArrayUtil::remove(list, Value(1)));
    // Only the first match goes: the second 1 is still there.
    EXPECT_EQ(list, (List{Value("a"), Value(1)}));
    EXPECT_FALSE(ArrayUtil::remove(list, Value(7)));
    EXPECT_FALSE(ArrayUtil::remove(list, Value()));

    const auto chosen = ArrayUtil::randomChoose(list);
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(ArrayUtil::contains(list, *chosen));
    const auto picked = ArrayUtil::randomPick(list);
    ASSERT_TRUE(picked);
    ASSERT_EQ(picked->size(), 1u);
    EXPECT_EQ(list.size(), 1u);
    // randomPick takes the element out of the list. The two values left were different, so the
    // remaining one cannot equal the one picked.
    EXPECT_NE(list[0], (*picked)[0]);

    List empty;
    EXPECT_FALSE(ArrayUtil::randomChoose(empty));
    EXPECT_FALSE(ArrayUtil::randomPick(empty));
}

TEST(ArrayUtil, GetIntArrayStaysInRangeAndIsDistinctWithoutRepeats) {
    struct Case {
        std::int64_t low, high;
        bool repeats;
        int count;
        std::size_t expectedSize;
    };
    const Case cases[] = {
        {1, 5, false, 10, 5},            // the whole range, shuffled
        {1, 100, false, 10, 10},         // cut to the count
        {0, 2000000000000, false, 8, 8}, // a huge range needs no huge list
        {7, 3, false, 10, 5},            // bounds in either order
        {1, 2, true, 12, 12},            // repeats
        {1, 5, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.high);
        const auto numbers = ArrayUtil::getIntArray(c.low, c.high, c.repeats, c.count);
        ASSERT_EQ(numbers.size(), c.expectedSize);
        // The case with bounds 7 and 3 has to give all of 3 to 7, so the limits are sorted before
        // the range check.
        const auto [lo, hi] = std::minmax(c.low, c.high);
        for (auto n : numbers)
            EXPECT_TRUE(n >= lo && n <= hi) << n;
        if (!c.repeats) {
            // A set drops duplicates, so equal sizes mean that no number came twice.
            EXPECT_EQ(std::set<std::int64_t>(numbers.begin(), numbers.end()).size(), numbers.size());
        }
    }
}

} // namespace
