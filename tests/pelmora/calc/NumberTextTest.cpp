/*
 * Checks how numbers become text and how typed text becomes numbers. Three writers give a whole
 * number, the shortest exact form or one decimal, and two readers take either the full decimal or
 * just the digits at the front. Values that cannot be written or read have fixed outcomes: dashes
 * for the writers, an empty optional for the readers.
 */
#include "pelmora/model/NumberText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using pelmora::NumberText;

TEST(NumberText, WritesWholePlainAndOneDecimalTextsWithHalvesGoingUp) {
    struct Case {
        double x;
        const char* whole;
        const char* plain;
        const char* oneDecimal;
    };
    // Halves go towards plus infinity, so -2.5 gives -2 and 0.25 gives 0.3. The last row guards
    // against adding 0.5 and cutting off: that sum rounds to 1.0 as a double and would give 1.
    const Case cases[] = {
        {1612.5, "1613", "1612.5", "1612.5"},
        {2115.96, "2116", "2115.96", "2116.0"},
        {107.5, "108", "107.5", "107.5"},
        {30.0, "30", "30", "30.0"},
        {24.2, "24", "24.2", "24.2"},
        {64.46, "64", "64.46", "64.5"},
        {0.25, "0", "0.25", "0.3"},
        {-0.4, "0", "-0.4", "-0.4"},
        {-2.5, "-2", "-2.5", "-2.5"},
        {0.1 + 0.2, "0", "0.30000000000000004", "0.3"},
        {0.49999999999999994, "0", "0.49999999999999994", "0.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(NumberText::whole(c.x), QString::fromLatin1(c.whole));
        EXPECT_EQ(NumberText::plain(c.x), QString::fromLatin1(c.plain));
        EXPECT_EQ(NumberText::oneDecimal(c.x), QString::fromLatin1(c.oneDecimal));
    }
}

TEST(NumberText, NeverWritesNanOrInfinity) {
    for (const double x : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(NumberText::whole(x), QStringLiteral("--"));
        EXPECT_EQ(NumberText::plain(x), QStringLiteral("--"));
        EXPECT_EQ(NumberText::oneDecimal(x), QStringLiteral("--"));
    }
}

TEST(NumberText, ReadsTypedNumbers) {
    struct Case {
        const char* text;
        std::optional<double> decimal;
        std::optional<double> leading;
    };
    const Case cases[] = {
        {"76,8", 76.8, 76}, {" 70.5 ", 70.5, 70}, {"170", 170, 170}, {"170cm", {}, 170}, {"abc", {}, {}},
        {"", {}, {}},       {"-70", -70, {}},     {"1,2,3", {}, 1},  {"inf", {}, {}},    {"  0", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberText::readDecimal(QString::fromLatin1(c.text)), c.decimal);
        EXPECT_EQ(NumberText::leadingInteger(QString::fromLatin1(c.text)), c.leading);
    }
}
