/*
 * Checks how a type description becomes a table: its CREATE, SELECT and REPLACE texts, its columns
 * and constraints, and the links that foreign keys make between tables. Tests build a description,
 * pass it to make() or initTable() and read the resulting table; getTable() finds a registered one
 * again. The registries are static and shared by the tests of one process, so the tests use type
 * names of their own and judge registry sizes by their growth.
 */
#include "trelix/sqlite/SQLiteTable.h"

#include "trelix/sqlite/SQLiteColumn.h"
#include "trelix/sqlite/SQLiteError.h"
#include "trelix/sqlite/SQLiteRecord.h"
#include "trelix/sqlite/SQLiteTableConstraint.h"
#include "trelix/sqlite/SQLiteTypeBuilder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace trelix;

namespace {

// A small record type: an integer key, two stored fields, a computed one and one kept out.
struct Dose : SQLiteRecord {
    std::int32_t id = 0;
    std::string drug;
    double amount = 0;
    std::string memo;

    // Builds the description on the first call and returns the same object afterwards.
    // typeDescription() returns it too, so a Dose value and the type itself lead to one registered
    // table.
    static const SQLiteTypeDescription& describe() {
        static const SQLiteTypeDescription& d =
            SQLiteTypeBuilder<Dose>("tabletest::Dose")
                .annotate({"Unique", {{"columns", "drug, amount"}, {"onConflict", "replace"}}})
                .annotate({"check", {{"expression", "amount >= 0"}}})
                .field("id", &Dose::id, {{"PrimaryKey"}})
                .field("drug", &Dose::drug, {{"NotNull"}})
                .field("amount", &Dose::amount)
                .readOnly("total", SQLiteValueType::REAL, [](const Dose& r) { return r.amount * 2; })
                .field("memo", &Dose::memo, {{"Ignore"}})
                .build();
        return d;
    }
    const SQLiteTypeDescription& typeDescription() const override { return describe(); }
};

// Makes a field description with no link to a record member, which is enough where only the schema
// is looked at. The defaults give a nullable read-write column.
SQLiteFieldDescription field(const std::string& name, const std::string& type,
                             std::vector<SQLiteAnnotation> annotations = {},
                             SQLiteAccess access = SQLiteAccess::ReadWrite) {
    SQLiteFieldDescription f;
    f.name = name;
    f.typeName = type;
    f.access = access;
    f.annotations = std::move(annotations);
    return f;
}

// The part of the name after "::" becomes the table name, so "tabletest::Marks" gives table Marks.
// A name without a namespace serves unchanged as class name and full class name.
SQLiteTypeDescription type(const std::string& name, std::vector<SQLiteFieldDescription> fields,
                           std::vector<SQLiteAnnotation> annotations = {}) {
    SQLiteTypeDescription d;
    d.qualifiedName = name;
    d.fields = std::move(fields);
    d.annotations = std::move(annotations);
    return d;
}

} // namespace

TEST(SQLiteTable, StatementsOfARegisteredType) {
    auto table = SQLiteTable::initTable(Dose::describe(), nullptr);
    // Columns come first in field order, then the table constraints in the order of their
    // annotations. The computed total and the ignored memo appear in none of the three statements.
    // The INTEGER key is declared NULL: SQLite makes it an alias of the row id and fills in a new
    // number when NULL is inserted.
    EXPECT_EQ(table->queryCreateTable, "CREATE TABLE IF NOT EXISTS Dose ( id INTEGER NULL  PRIMARY KEY,"
                                       "drug TEXT  NOT NULL,amount REAL NULL ,"
                                       "UNIQUE(drug, amount) ON CONFLICT REPLACE,CHECK (amount >= 0) )");
    EXPECT_EQ(table->querySelect, "select  id, drug, amount from Dose");
    EXPECT_EQ(table->queryReplaceInto,
              "REPLACE INTO Dose ( id, drug, amount ) values ( @id, @drug, @amount )");
    EXPECT_EQ(table->fullQualifiedClassName, "tabletest.Dose");
    EXPECT_EQ(table->tableName(), "Dose");
    ASSERT_NE(table->getPrimaryKeyColumn(), nullptr);
    EXPECT_EQ(table->getPrimaryKeyColumn()->name, "id");
    EXPECT_EQ(SQLiteTable::getTable(Dose()), table);
}

TEST(SQLiteTable, ProcedureLikeTableWithATextKey) {
    // A TEXT key does not stand for the row id, and SQLite would accept NULL in it, so it is
    // declared NOT NULL. The tag works in lower case here and as "PrimaryKey" above.
    auto table = SQLiteTable::make(type("Proc", {field("name", SQLiteValueType::TEXT, {{"primarykey"}}),
                                                 field("query", SQLiteValueType::TEXT)}),
                                   nullptr);
    EXPECT_EQ(table->queryCreateTable,
              "CREATE TABLE IF NOT EXISTS Proc ( name TEXT NOT NULL  PRIMARY KEY,query TEXT NULL  )");
    EXPECT_EQ(table->queryReplaceInto, "REPLACE INTO Proc ( name, query ) values ( @name, @query )");
    EXPECT_EQ(table->querySelect, "select  name, query from Proc");
    EXPECT_EQ(table->className, "Proc");
    EXPECT_EQ(table->fullQualifiedClassName, "Proc");
    // Only an INTEGER key counts as the row id key.
    EXPECT_EQ(table->getPrimaryKeyColumn(), nullptr);
    EXPECT_EQ(SQLiteTable::TABLES.back(), table);
}

TEST(SQLiteTable, OnlyReadWriteFieldsWithoutIgnoreBecomeColumns) {
    // A column needs access in both directions, for storing a record and for loading it, which
    // rules out b and w; the tag rules out c.
    auto table = SQLiteTable::make(
        type("tabletest::Abc", {field("a", SQLiteValueType::TEXT),
                                field("b", SQLiteValueType::TEXT, {}, SQLiteAccess::ReadOnly),
                                field("w", SQLiteValueType::TEXT, {}, SQLiteAccess::WriteOnly),
                                field("c", SQLiteValueType::TEXT, {{"Ignore"}}),
                                field("d", SQLiteValueType::TEXT, {{"ignore"}})}),
        nullptr);
    std::vector<std::string> names;
    for (const auto& c : table->columns)
        names.push_back(c->name);
    // "Ignore" is matched exactly, so the lower-case tag keeps its field.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "d"}));
}

TEST(SQLiteTable, TableAnnotationsWithoutArgumentsMakeNoConstraint) {
    const auto before = SQLiteTable::TABLE_CONSTRAINTS.size();
    // The bare key and the UNIQUE without columns are dropped, since neither names a column. A
    // repeated argument is overwritten by the later one, so the check is on b.
    auto table = SQLiteTable::make(
        type("tabletest::Marks", {field("a", SQLiteValueType::INT32), field("b", SQLiteValueType::INT32)},
             {{"primarykey"},
              {"unique", {{"note", "x"}}},
              {"CHECK", {{"expression", "a > 0"}, {"expression", "b > 0"}}},
              {"foreignkey", {{"parentTable", "Other"}}}}),
        nullptr);
    ASSERT_EQ(table->tableConstraints.size(), 2u);
    EXPECT_EQ(table->tableConstraints[0]->toString(), "CHECK (b > 0)");
    // An incomplete foreign key still takes its place (the engine refuses the statement).
    EXPECT_EQ(table->queryCreateTable,
              "CREATE TABLE IF NOT EXISTS Marks ( a INTEGER NULL ,b INTEGER NULL ,CHECK (b > 0), )");
    // The growth equals the number of constraints kept, so the dropped annotations leave nothing
    // in the shared registry.
    EXPECT_EQ(SQLiteTable::TABLE_CONSTRAINTS.size(), before + 2);
    EXPECT_EQ(table->tableConstraints[1]->table, table.get());
}

TEST(SQLiteTable, UnregisteredTypeIsAnError) {
    try {
        SQLiteTable::getTable(type("tabletest::Never", {}));
        FAIL() << "no error";
    } catch (const SQLiteError& e) {
        EXPECT_STREQ(e.what(), "Table for model tabletest::Never not found!Make sure that the table was "
                               "initialized with mySQLiteInstance.initTable(MyModelClass).");
    }
}

TEST(SQLiteTable, RegisteringAgainReplacesTheStoredDescription) {
    const auto t = type("tabletest::Again", {field("a", SQLiteValueType::TEXT)});
    const auto collected = SQLiteTable::tablesCollection.size();
    auto first = SQLiteTable::initTable(t, nullptr);
    auto second = SQLiteTable::initTable(t, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(SQLiteTable::getTable(t), second);
    // The collection keeps both tables, while the lookups by type and by column key give the newer
    // one.
    EXPECT_EQ(SQLiteTable::tablesCollection.size(), collected + 2);
    EXPECT_EQ(SQLiteColumn::COLUMNS.at(SQLiteColumn::key("", "Again", "a")), second->columns[0].get());
}

TEST(SQLiteTable, ForeignKeysLinkHolderParentAndChildInEitherOrder) {
    // Each round registers a ward with a holder of beds and a bed that refers to its ward.
    for (bool childFirst : {false, true}) {
        // Names differ per round, because tables of the first round stay registered and could
        // otherwise be linked to those of the second.
        const std::string ward = childFirst ? "Ward2" : "Ward1";
        const std::string bed = childFirst ? "Bed2" : "Bed1";
        auto parentType =
            type("tabletest::" + ward, {field("id", SQLiteValueType::INT32, {{"primarykey"}}),
                                        field("beds", SQLiteValueType::vectorOf("tabletest::" + bed),
                                              {{"relatedtable", {{"fk", "wardId"}, {"table", bed}}}}),
                                        // Same key name, other table: must not be taken for a holder of beds.
                                        field("notes", SQLiteValueType::LIST,
                                              {{"relatedtable", {{"fk", "wardId"}, {"table", "Note"}}}})});
        auto childType = type(
            "tabletest::" + bed,
            {field("id", SQLiteValueType::INT32, {{"primarykey"}}), field("wardId", SQLiteValueType::INT32)},
            {{"foreignkey", {{"parentTable", ward}, {"parentKeys", "id"}, {"childKeys", "wardId"}}}});
        std::shared_ptr<SQLiteTable> parent, child;
        // Whichever side comes first finds its partner absent, so the links have to be completed
        // when the second one is registered.
        if (childFirst) {
            child = SQLiteTable::initTable(childType, nullptr);
            parent = SQLiteTable::initTable(parentType, nullptr);
        } else {
            parent = SQLiteTable::initTable(parentType, nullptr);
            child = SQLiteTable::initTable(childType, nullptr);
        }
        SQLiteColumn* holder = parent->column("beds");
        SQLiteColumn* fk = child->column("wardId");
        SQLiteColumn* pk = parent->column("id");
        EXPECT_EQ(holder->ownersPrimaryKey, "id");
        EXPECT_EQ(holder->childColumn, fk);
        EXPECT_EQ(holder->parentColumn, pk);
        EXPECT_EQ(fk->holderColumn, holder);
        EXPECT_EQ(fk->parentColumn, pk);
        EXPECT_EQ(pk->childColumn, fk);
        // No table Note refers back, so this holder stays unlinked although its fk is also wardId.
        EXPECT_EQ(parent->column("notes")->ownersPrimaryKey, "");
        // Of id, beds and notes only id is stored; the two list fields have column objects but no
        // place in the REPLACE text.
        EXPECT_EQ(parent->plainColumns().size(), 1u);
        EXPECT_EQ(parent->queryReplaceInto, "REPLACE INTO " + ward + " ( id ) values ( @id )");
    }
}
