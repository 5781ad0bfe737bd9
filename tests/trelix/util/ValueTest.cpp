/*
 * Checks the dynamic value type and its object and list forms: independent copies, comparison,
 * conversion to text and lenient lookups.
 */
#include "trelix/util/Value.h"

#include <gtest/gtest.h>

using trelix::List;
using trelix::Object;
using trelix::Value;

TEST(Value, CopiesAreDeep) {
    Value original(Object{{"name", "Ana"}, {"list", List{1, 2}}});
    Value copy = original;
    copy.object()["name"] = "Bia";
    copy.object()["list"].list().push_back(3);
    EXPECT_EQ(original["name"].text(), "Ana");
    EXPECT_EQ(original["list"].list().size(), 2u);
    EXPECT_EQ(copy["list"].list().size(), 3u);
}

TEST(Value, ObjectsKeepInsertionOrderAndCompareByContent) {
    Object a{{"b", 1}, {"a", 2}};
    EXPECT_EQ(a.begin()->first, "b");
    Object b{{"a", 2}, {"b", 1}};
    // The members were inserted in different orders; order matters when iterating but not when
    // comparing.
    EXPECT_EQ(a, b);
    EXPECT_TRUE(a.remove("a"));
    EXPECT_FALSE(a.remove("a"));
    EXPECT_TRUE(a.get("a").isNull());
}

TEST(Value, NumbersCompareAcrossIntegerAndReal) {
    EXPECT_EQ(Value(2), Value(2.0));
    EXPECT_NE(Value(2), Value("2"));
    EXPECT_EQ(Value(1.5).toText(), "1.5");
    // Binary floating point cannot hold 0.1 exactly, so the text must be rounded to the short
    // form.
    EXPECT_EQ(Value(0.1).toText(), "0.1");
    EXPECT_EQ(Value(std::int64_t{42}).toText(), "42");
    // The argument is the fallback for a value that is not a number.
    EXPECT_EQ(Value("x").toInt(7), 7);
}

TEST(Value, MissingMembersAreNull) {
    Value v(List{1});
    // An index past the end, or a key asked of a list, gives null instead of failing.
    EXPECT_TRUE(v.at(5).isNull());
    EXPECT_TRUE(v["key"].isNull());
}
