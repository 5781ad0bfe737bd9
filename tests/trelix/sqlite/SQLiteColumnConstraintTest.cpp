/*
 * Pins down the SQL text a column constraint renders for each kind, the state of a newly built
 * one, and the refusal of unknown kinds. The first test is table driven: a row's kind goes to the
 * constructor, which validates it, the other values are then assigned to the object's fields, and
 * toString() is compared with the whole expected text.
 */
#include "trelix/sqlite/SQLiteColumnConstraint.h"

#include "trelix/sqlite/SQLiteColumnConstraintError.h"

#include <gtest/gtest.h>

using trelix::SQLiteColumnConstraint;
using trelix::SQLiteColumnConstraintError;
using trelix::Value;

// The texts begin with a space so that they can be appended to a column definition. The sort order
// matters for a primary key alone: the NOT NULL row with "DESC" expects it to be dropped.
TEST(SQLiteColumnConstraint, Texts) {
    struct Case {
        const char* kind;
        const char* sortOrder;
        const char* onConflict;
        // Held as a Value, not as text, so the rows can tell the number 7, the empty text and a
        // null Value() apart. They expect "(7)", "()" and nothing after DEFAULT.
        Value defaultValue;
        const char* expression;
        const char* collation;
        const char* expected;
    };
    using C = SQLiteColumnConstraint;
    const Case cases[] = {
        {C::PRIMARY_KEY, "", "", "", "", "", " PRIMARY KEY"},
        {C::PRIMARY_KEY, "DESC", "replace", "", "", "", " PRIMARY KEY DESC ON CONFLICT replace"},
        {C::PRIMARY_KEY, "", "IGNORE", "", "", "", " PRIMARY KEY ON CONFLICT IGNORE"},
        {C::NOT_NULL, "DESC", "", "", "", "", " NOT NULL"},
        {C::NOT_NULL, "", "abort", "", "", "", " NOT NULL ON CONFLICT abort"},
        {C::UNIQUE, "", "fail", "", "", "", " UNIQUE ON CONFLICT fail"},
        {C::CHECK, "", "", "", "dose > 0", "", " CHECK (dose > 0)"},
        {C::COLLATE, "", "", "", "", "NOCASE", " COLLATE NOCASE"},
        {C::COLLATE, "", "", "", "", "", " COLLATE"},
        // Defaults: keywords, date expressions and numbers in parentheses, other texts quoted.
        {C::DEFAULT, "", "", "CURRENT_TIMESTAMP", "", "", " DEFAULT (CURRENT_TIMESTAMP)"},
        {C::DEFAULT, "", "", "CURRENT_DATE", "", "", " DEFAULT (CURRENT_DATE)"},
        {C::DEFAULT, "", "", "datetime('now')", "", "", " DEFAULT (datetime('now'))"},
        {C::DEFAULT, "", "", "12", "", "", " DEFAULT (12)"},
        {C::DEFAULT, "", "", " -1.5e3 ", "", "", " DEFAULT ( -1.5e3 )"},
        {C::DEFAULT, "", "", 7, "", "", " DEFAULT (7)"},
        {C::DEFAULT, "", "", "", "", "", " DEFAULT ()"},
        {C::DEFAULT, "", "", "abc", "", "", " DEFAULT 'abc'"},
        {C::DEFAULT, "", "", "12abc", "", "", " DEFAULT '12abc'"},
        {C::DEFAULT, "", "", "nan", "", "", " DEFAULT 'nan'"},
        // A quote inside a default text is doubled so that the statement stays well formed.
        {C::DEFAULT, "", "", "d'água", "", "", " DEFAULT 'd''água'"},
        {C::DEFAULT, "", "", Value(), "", "", " DEFAULT"},
    };
    for (const auto& c : cases) {
        SQLiteColumnConstraint constraint(c.kind);
        constraint.sortOrder = c.sortOrder;
        constraint.onConflict = c.onConflict;
        constraint.defaultValue = c.defaultValue;
        constraint.expression = c.expression;
        constraint.collationName = c.collation;
        EXPECT_EQ(constraint.toString(), c.expected) << c.kind << " / " << c.defaultValue.toText();
    }
}

TEST(SQLiteColumnConstraint, DefaultsOfANewConstraint) {
    SQLiteColumnConstraint c(SQLiteColumnConstraint::DEFAULT);
    // The default starts as empty text rather than null, so a DEFAULT constraint given no value
    // renders " DEFAULT ()" and not the bare " DEFAULT" of a null value.
    EXPECT_EQ(c.defaultValue, Value(""));
    EXPECT_TRUE(c.autoIncrement);
    EXPECT_EQ(c.column, nullptr);
}

TEST(SQLiteColumnConstraint, UnknownKindIsRefused) {
    // Kinds are matched exactly: the lower-case "primary key" is refused here, although annotation
    // names on columns may be written in either case.
    for (const char* kind : {"FOREIGN KEY", "primary key", "", "NULL"}) {
        try {
            SQLiteColumnConstraint c(kind);
            ADD_FAILURE() << "accepted " << kind;
        } catch (const SQLiteColumnConstraintError& e) {
            EXPECT_STREQ(e.what(), "Please define a valid column constraint");
            EXPECT_EQ(e.id(), 0);
        }
    }
}
