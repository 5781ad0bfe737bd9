/*
 * Checks the conversion of query rows into the QVariant items that a picker lists, and the way
 * back from a chosen item to a row, including nulls, nested lists and values that have no
 * counterpart.
 */
#include "pelmora/views/popups/PickerItems.h"

#include <gtest/gtest.h>

using pelmora::PickerItems;

TEST(PickerItems, RowsBecomeRecordsWithTheirLabelsAndComeBackAsRows) {
    const trelix::Object row{{"id", trelix::Value(7)},
                             {"label", trelix::Value("Nutri Plus 1,5")},
                             {"kcal", trelix::Value(1.5)},
                             {"prot", trelix::Value()}};
    const QVariantList items = PickerItems::fromRows(trelix::Value(trelix::List{trelix::Value(row)}));
    ASSERT_EQ(items.size(), 1);
    const QVariantMap record = items[0].toMap();
    EXPECT_EQ(record.value(QStringLiteral("label")).toString(), QStringLiteral("Nutri Plus 1,5"));
    // Integers travel as 64-bit values, so 7 arrives as LongLong and comes back as an equal Value.
    EXPECT_EQ(record.value(QStringLiteral("id")).typeId(), QMetaType::LongLong);
    EXPECT_EQ(record.value(QStringLiteral("kcal")).toDouble(), 1.5);
    // A null column becomes an invalid QVariant, and toObject() reads it as null again.
    EXPECT_FALSE(record.value(QStringLiteral("prot")).isValid());

    const trelix::Object back = PickerItems::toObject(items[0]);
    EXPECT_EQ(back.get("id"), trelix::Value(7));
    EXPECT_EQ(back.get("label"), trelix::Value("Nutri Plus 1,5"));
    EXPECT_EQ(back.get("kcal"), trelix::Value(1.5));
    EXPECT_TRUE(back.get("prot").isNull());
}

TEST(PickerItems, NoRowsAndOtherKindsOfValue) {
    EXPECT_TRUE(PickerItems::fromRows(trelix::Value()).isEmpty()) << "a query that found nothing";
    EXPECT_TRUE(PickerItems::fromRows(trelix::Value("text")).isEmpty());
    EXPECT_TRUE(PickerItems::toObject(QVariant(QStringLiteral("SP"))).empty());
    // Binary data has no item form, so it yields an invalid QVariant.
    EXPECT_FALSE(PickerItems::fromValue(trelix::Value(trelix::Blob{1, 2})).isValid());
    EXPECT_EQ(PickerItems::toValue(QVariant(QStringLiteral("Avó"))), trelix::Value("Avó"));
    EXPECT_EQ(PickerItems::toValue(QVariant(true)), trelix::Value(true));
    // Mixed element types must survive the round trip, in order.
    const trelix::Value list(trelix::List{trelix::Value(1), trelix::Value("a")});
    EXPECT_EQ(PickerItems::toValue(PickerItems::fromValue(list)), list);
}
