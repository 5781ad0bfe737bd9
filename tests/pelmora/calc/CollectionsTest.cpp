/*
 * Checks the option lists behind the calculator's drop-downs and the label and value pairs made
 * from them. Collections keeps its lists and picks in static state, so its fixture resets and
 * rebuilds them before each test; rebuildInfusionTimeEach then fills the one list that depends on
 * an earlier choice. The CalcGenericModel test needs no such set-up, as it builds its pairs from
 * literals.
 */
#include "pelmora/model/Collections.h"

#include "pelmora/model/CalcGenericModel.h"

#include <gtest/gtest.h>

using namespace pelmora;

namespace {

class CollectionsTest : public ::testing::Test {
protected:
    // Reset comes before build because a later build keeps earlier picks: without it, a pick made
    // in one test would still be there in the next.
    void SetUp() override {
        Collections::resetForTests();
        Collections::build();
    }
};

} // namespace

TEST_F(CollectionsTest, StartUpListsHoldTheirRanges) {
    struct Case {
        const OptionList& list;
        qsizetype size;
        const char* firstLabel;
        const char* lastLabel;
        int firstValue;
        int lastValue;
    };
    // Both ends belong to the range, so ages 20 to 100 make 100 - 20 + 1 = 81 rows.
    const Case cases[] = {
        {Collections::AGE(), 81, "20", "100", 20, 100},
        {Collections::INFUSION_TIME(), 13, "12 horas", "24 horas", 12, 24},
        {Collections::INFUSION_COUNT(), 5, "4", "8", 4, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstLabel);
        // The size is asserted first, since first() and last() must not be called on an empty
        // list.
        ASSERT_EQ(c.list.size(), c.size);
        EXPECT_EQ(c.list.first().label, QString::fromLatin1(c.firstLabel));
        EXPECT_EQ(c.list.last().label, QString::fromLatin1(c.lastLabel));
        EXPECT_EQ(c.list.first().value.toInt(), c.firstValue);
        EXPECT_EQ(c.list.last().value.toInt(), c.lastValue);
    }
    // Empty after build: its rows depend on the number of infusions, which has not been chosen
    // yet.
    EXPECT_TRUE(Collections::INFUSION_TIME_EACH().isEmpty());
}

TEST_F(CollectionsTest, HarrisRowsOfferTheirListsAndTheHeightRowNone) {
    const QList<HarrisRow>& rows = Collections::HARRIS_VALUES();
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0].label, QStringLiteral("Altura"));
    EXPECT_TRUE(rows[0].isHeight());
    EXPECT_EQ(rows[1].value, Collections::AGE());
    EXPECT_EQ(rows[2].value, Collections::ACTIVITY());
    EXPECT_EQ(rows[3].value, Collections::TEMPERATURES());
    EXPECT_EQ(rows[4].label, QStringLiteral("Injúria"));
    EXPECT_EQ(rows[4].value, Collections::INJURY());
    EXPECT_EQ(rows[4].displayText(), QStringLiteral("Selecione..."));
    // A well-formed option is refused here because of the row, not because of the option.
    EXPECT_FALSE(Collections::setHarrisPick(Collections::HarrisHeight, Collections::AGE().first()));
}

TEST_F(CollectionsTest, PicksOnHarrisRowsSurviveALaterBuild) {
    // Index 2 is the third activity, "Deambulante" with factor 1.3; the second build must leave
    // this pick alone.
    ASSERT_TRUE(Collections::setHarrisPick(Collections::HarrisActivity, Collections::ACTIVITY()[2]));
    Collections::build();
    const HarrisRow& activity = Collections::HARRIS_VALUES()[Collections::HarrisActivity];
    EXPECT_EQ(activity.selectedLabel, QStringLiteral("Deambulante"));
    EXPECT_DOUBLE_EQ(activity.selectedValue.toDouble(), 1.3);
}

TEST_F(CollectionsTest, TemperaturesStartWithoutFeverAndUseTheRingAbove) {
    const OptionList& rows = Collections::TEMPERATURES();
    // The two escaped bytes are the UTF-8 form of the ring above, U+02DA, which is not the degree
    // sign, so the labels are read with fromUtf8.
    const struct {
        const char* label;
        double factor;
    } expected[] = {{"37 C\xCB\x9A", 1.0},
                    {"38 C\xCB\x9A", 1.1},
                    {"39 C\xCB\x9A", 1.2},
                    {"40 C\xCB\x9A", 1.3},
                    {"41 C\xCB\x9A", 1.4}};
    ASSERT_EQ(rows.size(), 5);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].label);
        EXPECT_EQ(rows[i].label, QString::fromUtf8(expected[i].label));
        EXPECT_DOUBLE_EQ(rows[i].value.toDouble(), expected[i].factor);
    }
}

// The longest time is 24 divided by the count, rounded down: 5 infusions give 24 / 5 = 4 hours,
// and 5 x 4 = 20 still fits into a day.
TEST_F(CollectionsTest, TimeOfEachInfusionFitsTheCountIntoADay) {
    const struct {
        int count;
        qsizetype rows;
    } cases[] = {{4, 6}, {5, 4}, {6, 4}, {7, 3}, {8, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        Collections::rebuildInfusionTimeEach(c.count);
        const OptionList& rows = Collections::INFUSION_TIME_EACH();
        ASSERT_EQ(rows.size(), c.rows);
        EXPECT_EQ(rows.first().label, QStringLiteral("1 hora"));
        EXPECT_EQ(rows.last().label, QString::number(c.rows) + QStringLiteral(" horas"));
        EXPECT_EQ(rows.last().value.toInt(), c.rows);
        EXPECT_LE(c.count * rows.last().value.toInt(), 24);
    }
}

TEST(CalcGenericModel, BuildsPairsFromOptionsAndDatabaseRows) {
    const CalcGenericModel vct = CalcGenericModel::fromOption({QStringLiteral("25 kcal/kg"), 25});
    EXPECT_EQ(vct.label(), QStringLiteral("25 kcal/kg"));
    EXPECT_EQ(vct.value().toInt(), 25);
    // The id is the value written as text, whatever type the value has.
    EXPECT_EQ(vct.id(), QStringLiteral("25"));

    const trelix::Object row{{"label", "Vezomax Plena"}, {"id", 12}, {"kcal", 1.5}, {"prot", 6.0}};
    const CalcGenericModel byId = CalcGenericModel::fromRecord(row);
    EXPECT_EQ(byId.label(), QStringLiteral("Vezomax Plena"));
    EXPECT_EQ(byId.id(), QStringLiteral("12"));
    // A second argument names the column that supplies the value in place of "id".
    const CalcGenericModel byDensity = CalcGenericModel::fromRecord(row, "kcal");
    EXPECT_DOUBLE_EQ(byDensity.value().toDouble(), 1.5);
    EXPECT_EQ(byDensity.id(), QStringLiteral("1.5"));

    const CalcGenericModel empty = CalcGenericModel::emptySelection();
    EXPECT_EQ(empty.label(), QStringLiteral("Selecione..."));
    EXPECT_FALSE(empty.hasValue());
    EXPECT_TRUE(empty.id().isNull());
    EXPECT_EQ(CalcGenericModel::emptyProduct().label(), QString());
    EXPECT_FALSE(CalcGenericModel::emptyProduct().hasValue());
    // A null column counts as no value, even though the row has a label.
    EXPECT_FALSE(CalcGenericModel::fromRecord(trelix::Object{{"label", "x"}, {"id", nullptr}}).hasValue());
}
