/*
 * Tests stored procedures that live as rows of an SQLProcedure table and are indexed by name in
 * the SQLite object. Calls are queued and their results arrive through handlers once the test loop
 * runs, so tests wait for the database to be idle before reading results. The log, in contrast, is
 * checked right after a call. Two record types cover the two ways of saving: Visit by a literal
 * statement, Meal by its table's procedure. Temporary database files supply the data, and results
 * are read back by query.
 */
#include "trelix/sqlite/SQLProcedure.h"

#include "trelix/sqlite/SQLite.h"
#include "trelix/sqlite/SQLiteFixture.h"
#include "trelix/sqlite/SQLiteTable.h"
#include "trelix/sqlite/SQLiteTypeBuilder.h"

#include <ctime>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace trelix;

namespace {

// Fixes this suite's prefix for the shared helper, so that tests pass just a file name.
std::string tempDatabasePath(const std::string& name) {
    return test::tempDatabasePath("pelmora-procedure", name);
}

// A record saved by the literal statement: its table is registered without a save procedure.
struct Visit : SQLiteRecord {
    // A record still at -1 is written without its id column, which leaves the numbering to SQLite.
    std::int32_t id = -1;
    std::string note;
    double weight = 0;
    std::optional<DateTime> seenAt;
    // Marked "Ignore", so it appears in neither the column list nor the values of a save.
    std::string scratch;

    static const SQLiteTypeDescription& description() {
        // Built on the first call and kept in a static, so later calls return the same
        // description.
        static const auto& d = SQLiteTypeBuilder<Visit>("clinic::Visit")
                                   .field("id", &Visit::id, {SQLiteAnnotation("PrimaryKey")})
                                   .field("note", &Visit::note)
                                   .field("weight", &Visit::weight)
                                   .field("seenAt", &Visit::seenAt)
                                   .field("scratch", &Visit::scratch, {SQLiteAnnotation("Ignore")})
                                   .build();
        return d;
    }
    const SQLiteTypeDescription& typeDescription() const override { return description(); }
};

// A record saved through its table's save procedure.
struct Meal : SQLiteRecord {
    // Saving through the procedure binds 0 as null, and SQLite then assigns the key.
    std::int32_t id = 0;
    std::string label;

    static const SQLiteTypeDescription& description() {
        static const auto& d = SQLiteTypeBuilder<Meal>("clinic::Meal")
                                   .field("id", &Meal::id, {SQLiteAnnotation("PrimaryKey")})
                                   .field("label", &Meal::label)
                                   .build();
        return d;
    }
    const SQLiteTypeDescription& typeDescription() const override { return description(); }
};

class SQLProcedureTest : public test::SQLiteFixture {
protected:
    // Records the database in the fixture's list and returns only after its setup has been waited
    // for, so tests start with the procedure table in place.
    SQLite& open(const std::string& path) {
        SQLite& db = SQLite::getInstance(path);
        opened.push_back(&db);
        waitForSetup(db);
        return db;
    }
    // Runs the query and waits for its rows.
    Value rowsOf(SQLite& db, const std::string& sql) {
        // Takes over the database's successHandler, so a test that needs its own handler sets it
        // after calling this.
        Value rows;
        bool done = false;
        db.successHandler = [&](const Value& r) {
            rows = r;
            done = true;
        };
        db.runQuery(sql);
        // Waits for both conditions: the rows have arrived, and no work is left that could mix
        // with the next step.
        EXPECT_TRUE(loop.runPostedUntil([&] { return done && idle(db); }));
        return rows;
    }
    static std::size_t countNamed(const SQLite& db, const std::string& name) {
        // Counts in the full list of loads, where a name may occur several times, not in the index
        // by name.
        std::size_t n = 0;
        for (const auto& p : db.procedures())
            n += p.name == name ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(SQLProcedureTest, OpeningCreatesTheProcedureTableWithItsSaveProcedure) {
    SQLite& db = open(tempDatabasePath("fresh.sqlite"));
    const std::string create =
        "CREATE TABLE IF NOT EXISTS SQLProcedure ( name TEXT NOT NULL  PRIMARY KEY,query TEXT NULL  )";
    // The text is compared exactly, double blanks included, so a change in how the builder spaces
    // its parts fails here.
    EXPECT_EQ(SQLiteTable::getTable(SQLProcedure::description())->queryCreateTable, create);

    const Value master = rowsOf(db, "SELECT sql FROM sqlite_master WHERE name = 'SQLProcedure'");
    // The engine keeps the statement without its IF NOT EXISTS.
    EXPECT_EQ(master.at(0)["sql"],
              Value("CREATE TABLE SQLProcedure ( name TEXT NOT NULL  PRIMARY KEY,query TEXT NULL  )"));

    const Value columns =
        rowsOf(db, "SELECT name, type, \"notnull\" AS nn, pk FROM pragma_table_info('SQLProcedure')");
    ASSERT_TRUE(columns.isList());
    ASSERT_EQ(columns.list().size(), 2u);
    // The key column is reported as NOT NULL with key position 1; the query column may be null and
    // is no part of the key.
    const Object expected[] = {{{"name", "name"}, {"type", "TEXT"}, {"nn", 1}, {"pk", 1}},
                               {{"name", "query"}, {"type", "TEXT"}, {"nn", 0}, {"pk", 0}}};
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(columns.at(i).object(), expected[i]) << i;

    const std::string saveName = "$intern$saveSQLProcedure";
    const Value stored = rowsOf(db, "SELECT name, query FROM SQLProcedure");
    // A fresh file holds a single procedure, the one that saves procedures.
    ASSERT_EQ(stored.list().size(), 1u);
    EXPECT_EQ(stored.at(0)["name"], Value(saveName));
    EXPECT_EQ(stored.at(0)["query"],
              Value("REPLACE INTO SQLProcedure ( name, query ) values ( @name, @query )"));
    ASSERT_NE(db.procedure(saveName), nullptr);
    // The setup runs at the synchronous opening and again after the reopen for asynchronous work; the
    // list keeps every load while the index keeps one record per name.
    EXPECT_EQ(countNamed(db, saveName), 5u);
}

TEST_F(SQLProcedureTest, ReopeningAFileKeepsItsProcedures) {
    const std::string first = tempDatabasePath("first.sqlite");
    SQLite& db = open(first);
    db.storeProcedure("byLabel", "SELECT @label AS label");
    // The new procedure must have been written before the file is copied below.
    ASSERT_TRUE(loop.runPostedUntil([&] { return idle(db); }));

    const std::string second = tempDatabasePath("second.sqlite");
    // Nothing is stored through the second path, so a procedure found there must have come from
    // the copied rows.
    std::filesystem::copy_file(first, second);
    SQLite& again = open(second);
    const Value stored = rowsOf(again, "SELECT name FROM SQLProcedure ORDER BY name");
    // The two rows are the internal save procedure and "byLabel"; "$" sorts before "b", which puts
    // "byLabel" at index 1.
    ASSERT_EQ(stored.list().size(), 2u) << "the table and its rows are left as they were";
    EXPECT_EQ(stored.at(1)["name"], Value("byLabel"));
    ASSERT_NE(again.procedure("byLabel"), nullptr);
    EXPECT_EQ(again.procedure("byLabel")->query, "SELECT @label AS label");
    EXPECT_EQ(countNamed(again, "byLabel"), 4u) << "two loads at each of the two openings";

    Value rows;
    again.successHandler = [&](const Value& r) { rows = r; };
    // "Sopa" is bound to @label and comes back as the column label, which proves that the reloaded
    // text can be run.
    again.callProcedure("byLabel", Object{{"label", "Sopa"}});
    ASSERT_TRUE(loop.runPostedUntil([&] { return idle(again); }));
    EXPECT_EQ(rows.at(0)["label"], Value("Sopa"));
}

TEST_F(SQLProcedureTest, StoringTwiceReplacesTheTextInTableAndIndex) {
    SQLite& db = open(tempDatabasePath("twice.sqlite"));
    db.storeProcedure("version", "SELECT 1 AS v");
    db.storeProcedure("version", "SELECT 2 AS v");
    // The index already holds the second text, before the loop has run any queued work.
    EXPECT_EQ(db.procedure("version")->query, "SELECT 2 AS v");
    Value rows;
    db.successHandler = [&](const Value& r) { rows = r; };
    db.callProcedure("version");
    ASSERT_TRUE(loop.runPostedUntil([&] { return idle(db); }));
    EXPECT_EQ(rows.at(0)["v"], Value(2));

    const Value stored = rowsOf(db, "SELECT query FROM SQLProcedure WHERE name = 'version'");
    // The name is the primary key and saving uses REPLACE, so the second text takes the first
    // one's row.
    ASSERT_EQ(stored.list().size(), 1u);
    EXPECT_EQ(stored.at(0)["query"], Value("SELECT 2 AS v"));
    EXPECT_EQ(db.procedure("version")->query, "SELECT 2 AS v");
}

// A key counts as bound when "@" plus its name occurs anywhere in the query, even as the beginning
// of a longer name.
TEST_F(SQLProcedureTest, BindsEveryKeyWhoseAtFormOccursInTheText) {
    SQLite& db = open(tempDatabasePath("bind.sqlite"));
    db.storeProcedure("ages", "SELECT @idade AS idade, @nome AS nome");
    Value rows;
    db.successHandler = [&](const Value& r) { rows = r; };
    // "id" is contained in "@idade" and so counts as bound; "peso" does not occur.
    db.callProcedure("ages", Object{{"id", 7}, {"peso", 70.5}, {"idade", 40}, {"nome", "Lia"}});
    const std::vector<std::string> expected = {"@id: 7", "@idade: 40", "@nome: Lia"};
    // Checked before the loop runs: the log describes the call as soon as it is made.
    EXPECT_EQ(db.log().parameters(), expected);
    EXPECT_EQ(db.log().procName, "ages");
    EXPECT_EQ(db.log().query, "SELECT @idade AS idade, @nome AS nome");
    ASSERT_TRUE(loop.runPostedUntil([&] { return idle(db); }));
    EXPECT_EQ(rows.at(0)["idade"], Value(40));
    EXPECT_EQ(rows.at(0)["nome"], Value("Lia"));
}

TEST_F(SQLProcedureTest, MissingProcedureLogsAndRunsNothing) {
    SQLite& db = open(tempDatabasePath("missing.sqlite"));
    bool succeeded = false;
    std::vector<SQLiteLog> failures;
    db.successHandler = [&](const Value&) { succeeded = true; };
    db.errorHandler = [&](const SQLiteLog& log) { failures.push_back(log); };
    // Drops what opening the database traced, so the single entry expected below belongs to the
    // failed call.
    traced.clear();
    // The count before the call serves as the number of the slot the call would take; that slot
    // must be free again afterwards.
    const std::size_t slots = db.statementCount();
    EXPECT_TRUE(db.callProcedure("nenhum", Object{{"id", 1}}).isNull());
    db.errorHandler = nullptr;

    // Two runs of 18 stars around the 12 characters of the title make 48, the length of the
    // closing row.
    const std::string stars18(18, '*');
    const std::string expected =
        "\n" + stars18 + " SQLITE LOG " + stars18 +
        "\nERROR: Stored procedure 'nenhum' not found\nPROC NAME: null\n\nQUERY: null\n\n"
        "CAST TO CLASS:null\n\nPARAMETERS:\n" +
        std::string(48, '*') + "\n";
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_EQ(traced[0], expected);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_FALSE(db.hasStatement(static_cast<std::int32_t>(slots))) << "released at once";
    // Running whatever is still queued shows that no success is reported late.
    loop.runPosted();
    EXPECT_FALSE(succeeded);
}

TEST_F(SQLProcedureTest, LiteralSaveDoublesQuotesAndWritesDates) {
    SQLite& db = open(tempDatabasePath("literal.sqlite"));
    db.initTable(Visit::description(), false);
    // The table is created by hand here, with columns for the fields that are not ignored.
    db.runQuery("CREATE TABLE visit (id INTEGER PRIMARY KEY, note TEXT, weight REAL, seenAt DATETIME)");

    // tm counts years from 1900 and months from 0, so 2 is March; -1 lets mktime work out daylight
    // saving. The time is built as local time, and the expected text is local too, so the test
    // holds in any time zone.
    std::tm local{};
    local.tm_year = 2024 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 5;
    local.tm_hour = 9;
    local.tm_min = 7;
    local.tm_sec = 3;
    local.tm_isdst = -1;
    auto visit = std::make_shared<Visit>();
    visit->note = "d'Ávila's";
    visit->weight = 72.5;
    visit->seenAt = std::chrono::system_clock::from_time_t(std::mktime(&local));
    db.save(visit);
    // The quotes in the note are doubled, the number stands bare and the date is quoted text. The
    // id is absent because it is -1.
    EXPECT_EQ(db.log().query, "REPLACE INTO visit (note, weight, seenAt) VALUES ('d''Ávila''s', 72.5, "
                              "'2024-03-05 09:07:03')");

    auto second = std::make_shared<Visit>();
    second->id = 9;
    db.save(second);
    // A set id is written out, an empty string becomes '' and a date without a value becomes NULL.
    EXPECT_EQ(db.log().query, "REPLACE INTO visit (id, note, weight, seenAt) VALUES (9, '', 0, NULL)");

    const Value rows = rowsOf(db, "SELECT id, note, seenAt FROM visit ORDER BY id");
    // The first record got key 1 in the empty table, so ordering by id puts it before the one with
    // 9.
    ASSERT_EQ(rows.list().size(), 2u);
    // Reading gives single quotes again: the doubling belongs to the statement, not to the stored
    // text.
    EXPECT_EQ(rows.at(0)["note"], Value("d'Ávila's"));
    EXPECT_EQ(rows.at(0)["seenAt"], Value("2024-03-05 09:07:03"));
    EXPECT_EQ(rows.at(1)["id"], Value(9));
    EXPECT_TRUE(rows.at(1)["seenAt"].isNull());

    // Procedure records always take the literal path, with the same quoting.
    db.save(std::make_shared<SQLProcedure>("it's", "SELECT 'x'"));
    // SQLite ignores case in table names, so the lower-case name still means the SQLProcedure
    // table.
    EXPECT_EQ(db.log().query, "REPLACE INTO sqlprocedure (name, query) VALUES ('it''s', 'SELECT ''x''')");
}

TEST_F(SQLProcedureTest, SaveThroughTheTableProcedureHandsBackTheRecord) {
    SQLite& db = open(tempDatabasePath("meal.sqlite"));
    ASSERT_TRUE(db.initTable(Meal::description()));
    // Without the false given for Visit, initTable also provides the table's save procedure, on
    // which save relies here.
    ASSERT_NE(db.procedure("$intern$saveMeal"), nullptr);
    auto meal = std::make_shared<Meal>();
    meal->label = "Caldo";
    Value handed;
    db.successHandler = [&](const Value& v) { handed = v; };
    // Null comes back at once because the work is only queued; the record follows through
    // successHandler.
    EXPECT_TRUE(db.save(meal).isNull());
    EXPECT_EQ(db.log().procName, "$intern$saveMeal");
    const std::vector<std::string> params = {"@id: null", "@label: Caldo"};
    EXPECT_EQ(db.log().parameters(), params) << "a key of 0 is left for the engine";
    ASSERT_TRUE(loop.runPostedUntil([&] { return idle(db); }));
    // The record handed back still carries id 0. The key 1 that SQLite assigned shows up only when
    // the table is read.
    EXPECT_EQ(handed, Value(Object{{"id", 0}, {"label", "Caldo"}}));

    const Value rows = rowsOf(db, "SELECT id, label FROM Meal");
    ASSERT_EQ(rows.list().size(), 1u);
    EXPECT_EQ(rows.at(0)["id"], Value(1));
    EXPECT_EQ(rows.at(0)["label"], Value("Caldo"));
}

TEST_F(SQLProcedureTest, LoadCastsRowsToRecordsAndUnregisteredTypesAreRefused) {
    SQLite& db = open(tempDatabasePath("load.sqlite"));
    std::vector<std::shared_ptr<SQLiteRecord>> records;
    db.resultHandler = [&](SQLiteStatement&, const SQLiteResult& result) { records = result.records; };
    // The condition is placed after WHERE as given. "$" has no special meaning in LIKE, so just
    // the final "%" is a wildcard.
    db.load(SQLProcedure::description(), "name LIKE '$intern$%'");
    EXPECT_EQ(db.log().query, "select  name, query from SQLProcedure WHERE name LIKE '$intern$%'");
    EXPECT_EQ(db.log().castingClass, "trelix.sqlite::SQLProcedure");
    ASSERT_TRUE(loop.runPostedUntil([&] { return idle(db); }));
    ASSERT_EQ(records.size(), 1u);
    // The cast succeeds only if the row became a real SQLProcedure object rather than a plain
    // SQLiteRecord.
    auto* procedure = dynamic_cast<SQLProcedure*>(records[0].get());
    ASSERT_NE(procedure, nullptr);
    EXPECT_EQ(procedure->name, "$intern$saveSQLProcedure");

    // The builder is peeked at and never built, so its description stays unregistered and load
    // throws SQLiteError.
    SQLiteTypeBuilder<Meal> unregistered("clinic::NeverRegistered");
    unregistered.field("id", &Meal::id);
    EXPECT_THROW(db.load(unregistered.peek()), SQLiteError);
}

TEST(SQLProcedure, DiagnosticText) {
    // The title row is 9 stars, a blank, 9 letters, a blank and 7 stars, which makes 27, as long
    // as the closing row.
    const SQLProcedure p("soma", "SELECT @a + @b");
    EXPECT_EQ(p.toString(),
              "********* PROCEDURE *******\nname: soma\nquery<:SELECT @a + @b>\n" + std::string(27, '*'));
}
