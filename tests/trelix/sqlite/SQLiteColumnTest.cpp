/*
 * Covers the path from a field description to a column: the value type selects the SQL type, and
 * the annotations become constraints or relation settings. The tests build a description with
 * field(), hand it to a SQLiteColumn, and then compare the rendered definition or read the
 * column's members. Annotation names appear in several letter cases on purpose, since matching
 * must ignore case.
 */
#include "trelix/sqlite/SQLiteColumn.h"

#include "trelix/sqlite/SQLiteColumnConstraint.h"
#include "trelix/sqlite/SQLiteColumnType.h"
#include "trelix/sqlite/SQLiteFieldDescription.h"
#include "trelix/sqlite/SQLiteValueType.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using trelix::SQLiteAnnotation;
using trelix::SQLiteColumn;
using trelix::SQLiteColumnConstraint;
using trelix::SQLiteColumnType;
using trelix::SQLiteFieldDescription;
using trelix::SQLiteValueType;

namespace {

// Builds the description a column is made from. Without annotations the column gets no
// constraints, as in the "query" case below.
SQLiteFieldDescription field(const std::string& name, const std::string& type,
                             std::vector<SQLiteAnnotation> annotations = {}) {
    SQLiteFieldDescription f;
    f.name = name;
    f.typeName = type;
    f.annotations = std::move(annotations);
    return f;
}

} // namespace

// Of the integer types here, INT32 alone maps to INTEGER. UINT32 and INT64 end up as OBJECT, just
// like lists and class names.
TEST(SQLiteColumnType, ColumnTypeByValueType) {
    const std::pair<const char*, const char*> cases[] = {
        {SQLiteValueType::BOOLEAN, "BOOL"},     {SQLiteValueType::DATE_TIME, "DATETIME"},
        {SQLiteValueType::INT32, "INTEGER"},    {SQLiteValueType::REAL, "REAL"},
        {SQLiteValueType::TEXT, "TEXT"},        {SQLiteValueType::XML, "XML"},
        {SQLiteValueType::XML_LIST, "XMLLIST"}, {SQLiteValueType::BYTES, "BLOB"},
        {SQLiteValueType::UINT32, "OBJECT"},    {SQLiteValueType::INT64, "OBJECT"},
        {SQLiteValueType::LIST, "OBJECT"},      {"clinic::Patient", "OBJECT"},
    };
    for (const auto& [valueType, columnType] : cases)
        EXPECT_EQ(SQLiteColumnType::getDataType(valueType), columnType) << valueType;
}

// A definition is name, type and a nullability word, then a space and the constraint texts joined
// by spaces. As each constraint text brings its own leading space, two spaces appear before it,
// and "query TEXT NULL " keeps a trailing one. The nullability word is NOT NULL for a text primary
// key and NULL for the integer and real ones. It is left out when a notnull annotation is present,
// so "code TEXT" is followed directly by "  NOT NULL". Annotations such as Ignore and comment add
// nothing to the text.
TEST(SQLiteColumn, DefinitionsFromAnnotations) {
    struct Case {
        SQLiteFieldDescription field;
        const char* expected;
    };
    const Case cases[] = {
        {field("query", SQLiteValueType::TEXT), "query TEXT NULL "},
        {field("name", SQLiteValueType::TEXT, {{"PrimaryKey"}}), "name TEXT NOT NULL  PRIMARY KEY"},
        {field("id", SQLiteValueType::INT32, {{"primarykey"}}), "id INTEGER NULL  PRIMARY KEY"},
        {field("score", SQLiteValueType::REAL, {{"PRIMARYKEY", {{"sortOrder", "DESC"}}}}),
         "score REAL NULL  PRIMARY KEY DESC"},
        {field("code", SQLiteValueType::TEXT, {{"NotNull"}}), "code TEXT  NOT NULL"},
        {field("code", SQLiteValueType::TEXT, {{"primarykey"}, {"notnull"}}),
         "code TEXT  PRIMARY KEY  NOT NULL"},
        {field("code", SQLiteValueType::TEXT,
               {{"unique", {{"onConflict", "replace"}}}, {"collate", {{"collationName", "NOCASE"}}}}),
         "code TEXT NULL  UNIQUE ON CONFLICT replace  COLLATE NOCASE"},
        // The simple constraints read their argument only when it is the only one.
        {field("code", SQLiteValueType::TEXT, {{"notnull", {{"onConflict", "abort"}, {"note", "x"}}}}),
         "code TEXT  NOT NULL"},
        {field("dose", SQLiteValueType::REAL, {{"check", {{"expression", "dose >= 0"}}}}),
         "dose REAL NULL  CHECK (dose >= 0)"},
        {field("made", SQLiteValueType::DATE_TIME, {{"default", {{"value", "CURRENT_TIMESTAMP"}}}}),
         "made DATETIME NULL  DEFAULT (CURRENT_TIMESTAMP)"},
        {field("unit", SQLiteValueType::TEXT, {{"default", {{"value", "mL"}}}}),
         "unit TEXT NULL  DEFAULT 'mL'"},
        {field("unit", SQLiteValueType::TEXT, {{"default"}}), "unit TEXT NULL  DEFAULT ()"},
        {field("memo", SQLiteValueType::TEXT, {{"Ignore"}, {"comment"}}), "memo TEXT NULL "},
    };
    for (const auto& c : cases) {
        // These definitions depend on the field description alone, so the other two constructor
        // arguments can be null.
        SQLiteColumn column(c.field, nullptr, nullptr);
        EXPECT_EQ(column.definition(), c.expected);
    }
}

TEST(SQLiteColumn, PrimaryKeyReadsAllItsArguments) {
    SQLiteColumn column(
        field("id", SQLiteValueType::INT32,
              {{"primarykey", {{"sortOrder", "ASC"}, {"onConflict", "fail"}, {"autoIncrement", "yes"}}}}),
        nullptr, nullptr);
    // Must be an ASSERT: front() on an empty vector below would be undefined behaviour.
    ASSERT_EQ(column.constraints.size(), 1u);
    const SQLiteColumnConstraint& pk = *column.constraints.front();
    EXPECT_TRUE(column.primaryKey);
    EXPECT_EQ(column.sortOrder, "ASC");
    // The key definition carries the name and sort order without the SQL type, unlike
    // definition().
    EXPECT_EQ(column.pkDefinition(), "id ASC");
    EXPECT_EQ(pk.onConflict, "fail");
    EXPECT_FALSE(pk.autoIncrement); // only the text "true" turns it on
    EXPECT_FALSE(column.autoIncrement);
    // Compares addresses: the constraint must point back at this very column object, not at an
    // equal one.
    EXPECT_EQ(pk.column, &column);

    SQLiteColumn automatic(field("id", SQLiteValueType::INT32, {{"primarykey", {{"autoIncrement", "true"}}}}),
                           nullptr, nullptr);
    EXPECT_TRUE(automatic.constraints.front()->autoIncrement);
}

// The foreign key may be given as "fk" or "foreignKey" and the related table as "model" or
// "table"; both spellings must fill the same two members. A relation is no constraint, so the
// holder's constraint list stays empty.
TEST(SQLiteColumn, RelatedTableAnnotationAndListViews) {
    SQLiteColumn holder(field("visits", SQLiteValueType::vectorOf("clinic::Visit"),
                              {{"RelatedTable", {{"fk", "patientId"}, {"model", "Visit"}}}}),
                        nullptr, nullptr);
    EXPECT_EQ(holder.relatedTableFK, "patientId");
    EXPECT_EQ(holder.relatedTableName, "Visit");
    EXPECT_TRUE(holder.hasRelatedTable());
    // A typed vector counts as a vector and not as an array, while the untyped LIST further down
    // counts as an array.
    EXPECT_TRUE(holder.isVector());
    EXPECT_FALSE(holder.isArray());
    EXPECT_TRUE(holder.constraints.empty());

    SQLiteColumn plain(
        field("tags", SQLiteValueType::LIST, {{"relatedtable", {{"foreignKey", "p"}, {"table", "Tag"}}}}),
        nullptr, nullptr);
    EXPECT_EQ(plain.relatedTableFK, "p");
    EXPECT_EQ(plain.relatedTableName, "Tag");
    EXPECT_TRUE(plain.isArray());
    EXPECT_EQ(plain.toString(), "tags");
}
