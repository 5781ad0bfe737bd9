/*
 * Checks how a record type is described to the SQLite mapping and how that description moves data.
 * Exam lists its members once in describe(); the tests look that description up in the registry,
 * make a record from a row, read the values back and fill the holder of related records. Both
 * tests share the one description.
 */
#include "trelix/sqlite/SQLiteRecord.h"
#include "trelix/sqlite/SQLiteTypeBuilder.h"
#include "trelix/sqlite/SQLiteTypeRegistry.h"
#include "trelix/util/DateUtil.h"

#include <chrono>
#include <gtest/gtest.h>

using namespace trelix;

namespace {

struct Exam : SQLiteRecord {
    std::int32_t id = 0;
    bool fasting = false;
    double glucose = 0;
    std::optional<DateTime> takenAt;
    std::vector<std::shared_ptr<Exam>> followUps;

    static const SQLiteTypeDescription& describe() {
        // The builder chain runs once, on the first call, and later calls reuse the same object.
        // The tests compare addresses, so describe() has to keep returning one instance.
        static const SQLiteTypeDescription& d =
            SQLiteTypeBuilder<Exam>("describetest::Exam")
                .field("id", &Exam::id)
                .field("fasting", &Exam::fasting)
                .field("glucose", &Exam::glucose)
                .field("takenAt", &Exam::takenAt)
                .readOnly("high", SQLiteValueType::BOOLEAN, [](const Exam& e) { return e.glucose > 99; })
                .related("followUps", &Exam::followUps, "describetest::Exam",
                         {{"relatedtable", {{"fk", "id"}, {"table", "Exam"}}}})
                .build();
        return d;
    }
    const SQLiteTypeDescription& typeDescription() const override { return describe(); }
};

} // namespace

TEST(SQLiteTypeDescription, FillsAndReadsPlainFieldsInDeclarationOrder) {
    const auto& d = Exam::describe();
    EXPECT_EQ(SQLiteTypeRegistry::find("describetest::Exam"), &d);
    // The class name is the part after the namespace, and this lookup ignores case.
    EXPECT_EQ(SQLiteTypeRegistry::findByClassName("EXAM"), &d);
    EXPECT_EQ(d.className(), "Exam");
    EXPECT_EQ(d.field("takenAt")->typeName, SQLiteValueType::DATE_TIME);
    EXPECT_EQ(d.field("followUps")->typeName, "trelix::Vector<describetest::Exam>");

    // The integer 1 becomes true and the text becomes a DateTime. The false given for high has no
    // member to land in, as that field is computed from glucose, and the unknown column does not
    // stop the record from being made.
    auto record = d.fromRow(Object{{"id", 7},
                                   {"fasting", 1},
                                   {"glucose", 104.5},
                                   {"takenAt", "2024-02-29 08:15:00"},
                                   {"high", false},
                                   {"unknown", "x"}});
    ASSERT_NE(record, nullptr);
    const auto& exam = static_cast<const Exam&>(*record);
    EXPECT_EQ(exam.id, 7);
    EXPECT_TRUE(exam.fasting);
    EXPECT_DOUBLE_EQ(exam.glucose, 104.5);
    ASSERT_TRUE(exam.takenAt.has_value());
    EXPECT_EQ(DateUtil::convertToSQLDate(exam.takenAt), "2024-02-29 08:15:00");

    // Read-write plain fields only: the computed field and the holder stay out.
    const Object values = d.values(exam);
    std::vector<std::string> keys;
    for (const auto& [k, v] : values)
        keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "fasting", "glucose", "takenAt"}));
    // Date-times travel as milliseconds and come back unchanged.
    auto copy = d.fromRow(values);
    EXPECT_EQ(static_cast<const Exam&>(*copy).takenAt, exam.takenAt);
    // A null column leaves the optional empty rather than giving some default date.
    EXPECT_FALSE(static_cast<const Exam&>(*d.fromRow(Object{{"takenAt", Value()}})).takenAt.has_value());
}

TEST(SQLiteTypeDescription, HoldersTakeRecordsOfTheirTypeOnly) {
    const auto& d = Exam::describe();
    Exam exam;
    auto other = std::make_shared<Exam>();
    // Two entries go in and one is held, because the null pointer is dropped.
    d.field("followUps")->setRelated(exam, {other, nullptr});
    ASSERT_EQ(exam.followUps.size(), 1u);
    EXPECT_EQ(exam.followUps[0], other);
    EXPECT_EQ(d.field("followUps")->getRelated(exam).size(), 1u);
    EXPECT_TRUE(d.field("followUps")->holdsRecords());
    EXPECT_FALSE(d.field("high")->writable());
}
