/*
 * Checks the round trip between typed rows and the QVariant items a picker works with. fromValue
 * and fromRows convert single values and query results, itemsOf turns a whole container into
 * items, and rowOf leads from an item back to its row. Three kinds of container go through the
 * trip: vectors of trelix::Object, an OptionList and a QStringList. rowOf answers with a pointer
 * into the container it is given, so the tests compare addresses, and a null pointer means that
 * nothing was picked.
 */
#include "pelmora/views/popups/PickerItems.h"

#include <gtest/gtest.h>

using pelmora::OptionList;
using pelmora::OptionRow;
using pelmora::PickerItems;

TEST(PickerItems, QueryRowsBecomeRecordsWithAllTheirFields) {
    const trelix::Object row{{"id", trelix::Value(7)},
                             {"label", trelix::Value("Nutri Plus 1,5")},
                             {"kcal", trelix::Value(1.5)},
                             {"prot", trelix::Value()}};
    const QVariantList items = PickerItems::fromRows(trelix::Value(trelix::List{trelix::Value(row)}));
    ASSERT_EQ(items.size(), 1);
    const QVariantMap record = items[0].toMap();
    EXPECT_EQ(record.value(QStringLiteral("label")).toString(), QStringLiteral("Nutri Plus 1,5"));
    // The type is checked apart from the number, because toLongLong would also give 7 for an int
    // or for the text "7".
    EXPECT_EQ(record.value(QStringLiteral("id")).typeId(), QMetaType::LongLong);
    EXPECT_EQ(record.value(QStringLiteral("id")).toLongLong(), 7);
    EXPECT_EQ(record.value(QStringLiteral("kcal")).toDouble(), 1.5);
    // A null value reads back as an invalid QVariant. QVariantMap::value gives the same for a key
    // that is absent, so this holds whether or not the record keeps the "prot" key.
    EXPECT_FALSE(record.value(QStringLiteral("prot")).isValid());
}

TEST(PickerItems, NoRowsAndOtherKindsOfValue) {
    EXPECT_TRUE(PickerItems::fromRows(trelix::Value()).isEmpty()) << "a query that found nothing";
    EXPECT_TRUE(PickerItems::fromRows(trelix::Value("text")).isEmpty());
    EXPECT_FALSE(PickerItems::fromValue(trelix::Value(trelix::Blob{1, 2})).isValid());
    EXPECT_EQ(PickerItems::fromValue(trelix::Value("Avó")), QVariant(QStringLiteral("Avó")));
    const QVariant yes = PickerItems::fromValue(trelix::Value(true));
    EXPECT_EQ(yes.typeId(), QMetaType::Bool);
    EXPECT_TRUE(yes.toBool());
    const trelix::Value list(trelix::List{trelix::Value(1), trelix::Value("a")});
    EXPECT_EQ(PickerItems::fromValue(list),
              QVariant(QVariantList{QVariant(qlonglong(1)), QVariant(QStringLiteral("a"))}));
}

// A picked item comes back as the very row it was made from, also where two rows share a label.
TEST(PickerItems, APickedItemComesBackAsItsOwnRow) {
    // The first two rows share their label and differ in id and kcal. A lookup by label alone
    // would answer &products[0] for the second item and fail at i = 1.
    const std::vector<trelix::Object> products{
        {{"id", trelix::Value(1)}, {"label", trelix::Value("Nutri Plus")}, {"kcal", trelix::Value(1.5)}},
        {{"id", trelix::Value(2)}, {"label", trelix::Value("Nutri Plus")}, {"kcal", trelix::Value(1.0)}},
        {{"id", trelix::Value(3)}, {"label", trelix::Value("Fibra")}}};
    const QVariantList productItems = PickerItems::itemsOf(products);
    ASSERT_EQ(productItems.size(), 3);
    for (std::size_t i = 0; i < products.size(); ++i) {
        const QVariant& item = productItems[static_cast<qsizetype>(i)];
        EXPECT_EQ(item.toMap().value(QStringLiteral("label")).toString(),
                  QString::fromStdString(products[i].get("label").toText()));
        EXPECT_EQ(PickerItems::rowOf(products, item), &products[i]) << "product " << i;
    }

    // Two options read "1,0" but hold 1.0 and 1.2, so the label cannot tell them apart and the
    // value has to take part in the match.
    const OptionList options{
        {QStringLiteral("1,0"), 1.0}, {QStringLiteral("1,0"), 1.2}, {QStringLiteral("2"), 2}};
    const QVariantList optionItems = PickerItems::itemsOf(options);
    ASSERT_EQ(optionItems.size(), options.size());
    for (qsizetype i = 0; i < options.size(); ++i) {
        EXPECT_EQ(optionItems[i], QVariant(options[i].toMap()))
            << "the record the picker shows, option " << i;
        EXPECT_EQ(PickerItems::rowOf(options, optionItems[i]), &options[i]) << "option " << i;
    }

    const QStringList states{QStringLiteral("SP"), QStringLiteral("RJ")};
    const QVariantList stateItems = PickerItems::itemsOf(states);
    ASSERT_EQ(stateItems.size(), 2);
    // A string's item is the plain string, not a record with a label.
    EXPECT_EQ(stateItems[1], QVariant(QStringLiteral("RJ")));
    EXPECT_EQ(PickerItems::rowOf(states, stateItems[1]), &states[1]);
}

// An item that stands for none of the rows offered picks nothing: a list loaded again with fewer
// rows while the picker was open, or an item of another kind.
TEST(PickerItems, AnItemOfNoneOfTheOfferedRowsPicksNothing) {
    // The item made for "B" stands at position 1, while the shorter list has only position 0.
    const std::vector<trelix::Object> two{{{"label", trelix::Value("A")}}, {{"label", trelix::Value("B")}}};
    const std::vector<trelix::Object> one{{{"label", trelix::Value("A")}}};
    // These records carry the label of the one row offered, so only the index can rule them out.
    // QVariant::toInt gives 0 for "x" and for a missing entry, which would point at the valid row
    // 0 unless the failed conversion is noticed.
    const QVariantMap negative{{QStringLiteral("label"), QStringLiteral("A")}, {QStringLiteral("index"), -1}};
    const QVariantMap notANumber{{QStringLiteral("label"), QStringLiteral("A")},
                                 {QStringLiteral("index"), QStringLiteral("x")}};
    const QVariantMap labelOnly{{QStringLiteral("label"), QStringLiteral("A")}};
    for (const QVariant& item : {PickerItems::itemsOf(two)[1], QVariant(negative), QVariant(notANumber),
                                 QVariant(labelOnly), QVariant(QStringLiteral("A")), QVariant()})
        EXPECT_EQ(PickerItems::rowOf(one, item), nullptr) << item.toString().toStdString();

    const OptionList options{{QStringLiteral("1,0"), 1.0}, {QStringLiteral("1,2"), 1.2}};
    // The label belongs to the first option and the value to the second; both must match within
    // one row.
    const QVariantMap mixed{{QStringLiteral("label"), QStringLiteral("1,0")}, {QStringLiteral("value"), 1.2}};
    for (const QVariant& item : {QVariant(mixed), QVariant(QStringLiteral("1,0")), QVariant()})
        EXPECT_EQ(PickerItems::rowOf(options, item), nullptr) << item.toString().toStdString();

    const QStringList states{QStringLiteral("SP"), QStringLiteral("RJ")};
    // A record is refused here even though its label "SP" is in the list, since the items of a
    // string list are plain strings.
    for (const QVariant& item :
         {QVariant(QStringLiteral("MG")),
          QVariant(QVariantMap{{QStringLiteral("label"), QStringLiteral("SP")}}), QVariant()})
        EXPECT_EQ(PickerItems::rowOf(states, item), nullptr) << item.toString().toStdString();
}
