/*
 * Checks the SQL text that a table constraint gives for itself, blank for blank, since it goes
 * straight into CREATE TABLE statements. Each case makes a constraint of one kind, fills in its
 * parts and compares toString(). A check or foreign key without a required part yields an empty
 * text instead of half a clause. Key lists can be read back both as the text given and as a split
 * list.
 */
#include "trelix/sqlite/SQLiteTableConstraint.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using trelix::SQLiteTableConstraint;

TEST(SQLiteTableConstraint, KeyAndUniqueTexts) {
    struct Case {
        const char* kind;
        const char* columns;
        const char* onConflict;
        const char* expected;
    };
    using T = SQLiteTableConstraint;
    // The blank after "PRIMARY KEY(a)" stays even when no conflict clause follows it. The rule is
    // written in upper case, so "Ignore" gives IGNORE.
    const Case cases[] = {
        {T::PRIMARY_KEY, "a, b", "replace", "PRIMARY KEY(a, b) ON CONFLICT REPLACE"},
        {T::PRIMARY_KEY, "a", "", "PRIMARY KEY(a) "},
        // The conflict rule is written only together with columns.
        {T::UNIQUE, "", "replace", "UNIQUE"},
        {T::UNIQUE, "code", "Ignore", "UNIQUE(code) ON CONFLICT IGNORE"},
    };
    for (const auto& c : cases) {
        SQLiteTableConstraint t(c.kind);
        t.columns = c.columns;
        t.onConflict = c.onConflict;
        EXPECT_EQ(t.toString(), c.expected) << c.kind << " " << c.columns;
    }
}

TEST(SQLiteTableConstraint, CheckNeedsAnExpression) {
    SQLiteTableConstraint t(SQLiteTableConstraint::CHECK);
    EXPECT_EQ(t.toString(), "");
    t.expression = "weight > 0";
    EXPECT_EQ(t.toString(), "CHECK (weight > 0)");
}

TEST(SQLiteTableConstraint, ForeignKeyTexts) {
    struct Case {
        std::optional<std::string> parentTable, parentKeys, childKeys, onUpdate, onDelete;
        const char* expected;
    };
    // Parent table, parent keys and child keys are all required: with one missing the text is
    // empty, even if ON DELETE is set. Two blanks stand before ON UPDATE because the REFERENCES
    // part ends in one and the action begins with another.
    const Case cases[] = {
        {"Patient", "id", "patientId", {}, {}, "FOREIGN KEY(patientId) REFERENCES Patient (id) "},
        {"Patient", "id", "patientId", "CASCADE", "SET NULL",
         "FOREIGN KEY(patientId) REFERENCES Patient (id)  ON UPDATE CASCADE ON DELETE SET NULL"},
        {"Patient", "id", {}, {}, "CASCADE", ""},
        {{}, "id", "patientId", {}, {}, ""},
        {"Patient", {}, "patientId", {}, {}, ""},
    };
    for (const auto& c : cases) {
        SQLiteTableConstraint t(SQLiteTableConstraint::FOREIGN_KEY);
        t.parentTable = c.parentTable;
        if (c.parentKeys)
            t.setParentKeys(*c.parentKeys);
        if (c.childKeys)
            t.setChildKeys(*c.childKeys);
        t.onUpdate = c.onUpdate;
        t.onDelete = c.onDelete;
        EXPECT_EQ(t.toString(), c.expected);
    }
}

TEST(SQLiteTableConstraint, KeysAreSplitWithoutBlanks) {
    SQLiteTableConstraint t(SQLiteTableConstraint::FOREIGN_KEY);
    t.setChildKeys("a, b");
    t.setParentKeys(" x ,y,z");
    EXPECT_EQ(t.childKeys(), "a, b");
    EXPECT_EQ(t.childKeysCollection(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(t.parentKeysCollection(), (std::vector<std::string>{"x", "y", "z"}));
}
