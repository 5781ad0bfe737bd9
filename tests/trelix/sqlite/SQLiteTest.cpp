/*
 * Exercises the SQLite layer against real database files, mostly in its asynchronous mode. A query
 * takes the success handler set at that moment, a worker runs the statement, and the result comes
 * back when the test pumps the manual run loop, so nothing may be asserted about rows before drain
 * or runPostedUntil. Fixture tests list their instances in `opened`, which the tear-down checks
 * for unfinished statements. The tests without the fixture install a loop themselves.
 */
#include "trelix/sqlite/SQLite.h"

#include "trelix/sqlite/SQLProcedure.h"
#include "trelix/sqlite/SQLiteEvent.h"
#include "trelix/sqlite/SQLiteFixture.h"
#include "trelix/util/ManualRunLoop.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <vector>

using namespace trelix;

namespace {

// The file itself is not created, only a new directory for it, so the same name can be used in
// many tests without sharing a database or an instance.
std::string tempDatabasePath(const std::string& name) {
    return test::tempDatabasePath("pelmora-sqlite", name);
}

class SQLiteQueueTest : public test::SQLiteFixture {
protected:
    // A new instance on a fresh file, with its asynchronous setup finished.
    SQLite& openFresh() {
        SQLite& db = SQLite::getInstance(tempDatabasePath("queue.sqlite"));
        // Registered before the wait, so the tear-down still checks this instance when its setup
        // fails.
        opened.push_back(&db);
        waitForSetup(db);
        return db;
    }
};

} // namespace

// Handlers are matched to queries when the query is issued, not when its rows arrive: both queries
// below are queued before either result is delivered.
TEST_F(SQLiteQueueTest, HandlersReceiveTheirOwnRowsInIssueOrder) {
    SQLite& db = openFresh();
    std::vector<std::string> order;
    db.addEventListener(SQLiteEvent::RESULT, [&order](const Event& e) {
        order.push_back("done " + std::to_string(static_cast<const SQLiteEvent&>(e).statementId()));
    });
    Value first, second;
    db.successHandler = [&](const Value& rows) {
        order.push_back("first");
        first = rows;
    };
    const Value returned = db.runQuery("SELECT 1 AS n UNION ALL SELECT 2 ORDER BY n");
    // A statement's id is its index in issue order, so the newest one is the count less one, and
    // the next query gets the id after it.
    const auto firstId = static_cast<std::int32_t>(db.statementCount() - 1);
    db.successHandler = [&](const Value& rows) {
        order.push_back("second");
        second = rows;
    };
    db.runQuery("SELECT 'b' AS label");
    const auto secondId = firstId + 1;

    // Asynchronous mode hands back an empty list even for a query with rows.
    ASSERT_TRUE(returned.isList());
    EXPECT_TRUE(returned.list().empty());
    drain(db);

    // Each statement's handler runs before its RESULT event, and both come before anything of the
    // following statement.
    const std::vector<std::string> expected = {"first", "done " + std::to_string(firstId), "second",
                                               "done " + std::to_string(secondId)};
    EXPECT_EQ(order, expected);
    ASSERT_TRUE(first.isList());
    ASSERT_EQ(first.list().size(), 2u);
    EXPECT_EQ(first.at(0)["n"], Value(1));
    EXPECT_EQ(first.at(1)["n"], Value(2));
    EXPECT_EQ(second.at(0)["label"], Value("b"));
}

// The handler issues a query while its own statement is still held. The new one is only queued:
// "outer returns" and the first "released" both come before "inner".
TEST_F(SQLiteQueueTest, QueryIssuedFromAHandlerRunsAfterTheCurrentStatementIsReleased) {
    SQLite& db = openFresh();
    std::vector<std::string> order;
    db.addEventListener(SQLiteEvent::RESULT, [&order](const Event&) { order.push_back("released"); });
    Value inner;
    db.successHandler = [&](const Value&) {
        order.push_back("outer");
        // Replacing the handler from inside itself works here because the running query has
        // already taken its own out of successHandler.
        db.successHandler = [&](const Value& rows) {
            order.push_back("inner");
            inner = rows;
        };
        db.runQuery("SELECT 42 AS answer");
        order.push_back("outer returns");
    };
    db.runQuery("SELECT 1");
    drain(db);

    const std::vector<std::string> expected = {"outer", "outer returns", "released", "inner", "released"};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(inner.at(0)["answer"], Value(42));
}

// A failure goes to errorHandler alone, carrying the engine's error and the query text, and the
// queue moves on to the next statement.
TEST_F(SQLiteQueueTest, FailingQueryReachesNoSuccessHandlerAndTheNextStillRuns) {
    SQLite& db = openFresh();
    // There is no error list until errors are kept; after the failure below it holds exactly one
    // entry.
    EXPECT_EQ(db.getErrors(), nullptr);
    db.keepErrors = true;
    std::vector<SQLiteLog> failures;
    db.errorHandler = [&failures](const SQLiteLog& log) { failures.push_back(log); };
    bool failedHandlerCalled = false;
    Value next;
    db.successHandler = [&](const Value&) { failedHandlerCalled = true; };
    db.runQuery("SELECT * FROM no_such_table");
    db.successHandler = [&](const Value& rows) { next = rows; };
    db.runQuery("SELECT 'still here' AS t");
    drain(db);

    EXPECT_FALSE(failedHandlerCalled);
    EXPECT_EQ(next.at(0)["t"], Value("still here"));
    ASSERT_EQ(failures.size(), 1u);
    ASSERT_TRUE(failures[0].sqlError.has_value());
    EXPECT_NE(failures[0].sqlError->details().find("no such table"), std::string::npos);
    EXPECT_EQ(failures[0].query, "SELECT * FROM no_such_table");
    ASSERT_NE(db.getErrors(), nullptr);
    EXPECT_EQ(db.getErrors()->size(), 1u);
    // The instance outlives the test body, so the handler must not keep its reference to the local
    // list.
    db.errorHandler = nullptr;
    db.keepErrors = false;
}

TEST_F(SQLiteQueueTest, EmptyQueryLeavesTheHandlerPendingForTheNextQuery) {
    SQLite& db = openFresh();
    Value received;
    int calls = 0;
    db.successHandler = [&](const Value& rows) {
        ++calls;
        received = rows;
    };
    // An empty text makes no statement, so the count stays the same and no result will ever come
    // for it. The handler therefore stays set, and the next real query takes it.
    const std::size_t before = db.statementCount();
    const Value returned = db.runQuery("");
    EXPECT_TRUE(returned.isList() && returned.list().empty());
    EXPECT_EQ(db.statementCount(), before);
    EXPECT_TRUE(static_cast<bool>(db.successHandler));

    db.runQuery("SELECT 'taken' AS t");
    // Taken as soon as the query is issued, before the loop has delivered anything.
    EXPECT_FALSE(static_cast<bool>(db.successHandler));
    drain(db);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(received.at(0)["t"], Value("taken"));
}

TEST_F(SQLiteQueueTest, QueryWithoutRowsGivesNone) {
    SQLite& db = openFresh();
    bool called = false;
    // Starts as an empty list so that the null found at the end must have come from the handler: a
    // result without rows is null, not an empty list.
    Value received(List{});
    db.successHandler = [&](const Value& rows) {
        called = true;
        received = rows;
    };
    db.runQuery("SELECT 1 WHERE 0");
    drain(db);
    EXPECT_TRUE(called);
    EXPECT_TRUE(received.isNull());
}

TEST_F(SQLiteQueueTest, RowsHoldEngineValuesKeyedByAlias) {
    SQLite& db = openFresh();
    Value rows;
    db.successHandler = [&](const Value& r) { rows = r; };
    // One column for each storage class of SQLite: integer, real, text, null and blob.
    db.runQuery("SELECT 7 AS i, 2.5 AS r, 'Ação' AS t, NULL AS n, x'00ff' AS b");
    drain(db);
    ASSERT_TRUE(rows.isList());
    const Object& row = rows.at(0).object();
    const std::vector<std::pair<std::string, Value>> expected = {{"i", Value(7)},
                                                                 {"r", Value(2.5)},
                                                                 {"t", Value("Ação")},
                                                                 {"n", Value()},
                                                                 {"b", Value(Blob{0x00, 0xff})}};
    // The aliases are not in alphabetical order, so the walk below also proves that a row keeps
    // its columns in the order of the SELECT.
    ASSERT_EQ(row.size(), expected.size());
    std::size_t k = 0;
    for (const auto& [name, value] : row) {
        EXPECT_EQ(name, expected[k].first);
        EXPECT_EQ(value, expected[k].second) << name;
        ++k;
    }
}

TEST_F(SQLiteQueueTest, ParametersBoundByEngineNotPastedIntoText) {
    SQLite& db = openFresh();
    db.runQuery("CREATE TABLE t (name TEXT)");
    db.storeProcedure("insertName", "INSERT INTO t (name) VALUES (@name)");
    // The key has no "@" although the stored text says @name. Pasted between quotes, this value
    // would close the literal and drop the table; bound, it comes back unchanged as a row.
    db.callProcedure("insertName", Object{{"name", Value("'); DROP TABLE t; --")}});
    Value rows;
    db.successHandler = [&](const Value& r) { rows = r; };
    db.runQuery("SELECT name FROM t");
    drain(db);
    ASSERT_TRUE(rows.isList());
    EXPECT_EQ(rows.at(0)["name"], Value("'); DROP TABLE t; --"));
}

TEST_F(SQLiteQueueTest, ABoundQueryTakesItsValuesFromTheParametersAndLogsThem) {
    SQLite& db = openFresh();
    db.runQuery("CREATE TABLE t (name TEXT)");
    db.runQuery("INSERT INTO t (name) VALUES ('Doença Renal'), ('Diabético')");
    // Pasted into the quotes of the query, this would read name = 'x' OR '1'='1' and match both
    // rows. Bound as a value it equals neither name, so the result is null.
    const std::string typed = "x' OR '1'='1";
    Value none, found, folded;
    db.successHandler = [&](const Value& r) { none = r; };
    db.runBoundQuery("SELECT name FROM t WHERE name = @text", Object{{"@text", Value(typed)}});
    // Checked before the loop runs, so the parameters must be in the log from the moment the query
    // is issued.
    EXPECT_NE(db.log().toString().find("@text: " + typed), std::string::npos) << db.log().toString();
    db.successHandler = [&](const Value& r) { found = r; };
    db.runBoundQuery("SELECT name FROM t WHERE name = @text", Object{{"@text", Value("Diabético")}});
    // The folding functions are on the connection of asynchronous work too.
    db.successHandler = [&](const Value& r) { folded = r; };
    // fold_text skips the NULL, joins the rest with blanks, drops accents and case, and turns the
    // hyphen into a blank. fold_match wants every word found: "diabe" matches the start of
    // "diabetico" but nothing in "doenca renal ultima linha", so the rows give 1 and 0. Ordered by
    // name, "Diabético" comes first.
    db.runBoundQuery("SELECT fold_text(name, NULL, @more) AS f, fold_match(@words, name, @more) AS m"
                     " FROM t ORDER BY name",
                     Object{{"@more", Value("ÚLTIMA-linha")}, {"@words", Value("diabe ULTIMA")}});
    drain(db);
    EXPECT_TRUE(none.isNull()) << "the text was compared, not run";
    ASSERT_TRUE(found.isList());
    EXPECT_EQ(found.at(0)["name"], Value("Diabético"));
    ASSERT_TRUE(folded.isList());
    EXPECT_EQ(folded.at(0)["f"], Value("diabetico ultima linha"));
    EXPECT_EQ(folded.at(1)["f"], Value("doenca renal ultima linha"));
    EXPECT_EQ(folded.at(0)["m"], Value(1));
    EXPECT_EQ(folded.at(1)["m"], Value(0));
    db.setSync(true);
    // Switching modes reopens the database, so the query has to wait until it is open again.
    ASSERT_TRUE(loop.runPostedUntil([&] { return db.isOpen(); }));
    const Value sync = db.runQuery("SELECT fold_text(NULL) AS f, fold_match(' -- ', 'x') AS m");
    EXPECT_EQ(sync.at(0)["f"], Value("")) << "and on the synchronous connection";
    EXPECT_EQ(sync.at(0)["m"], Value(0)) << "no words match nothing";
}

TEST_F(SQLiteQueueTest, FileIsMadeWithSmallPagesAndNoCompaction) {
    SQLite& db = openFresh();
    Value pageSize, vacuum;
    db.successHandler = [&](const Value& r) { pageSize = r; };
    db.runQuery("PRAGMA page_size");
    db.successHandler = [&](const Value& r) { vacuum = r; };
    db.runQuery("PRAGMA auto_vacuum");
    drain(db);
    // The page size is fixed when the file is first written, so this reads what the layer chose at
    // creation. An auto_vacuum of 0 is SQLite's NONE: freed pages stay in the file for reuse.
    EXPECT_EQ(pageSize.at(0)["page_size"], Value(1024));
    EXPECT_EQ(vacuum.at(0)["auto_vacuum"], Value(0));
}

TEST_F(SQLiteQueueTest, SchemaIsReadAfterTheStatementsIssuedBeforeIt) {
    SQLite& db = openFresh();
    db.runQuery("CREATE TABLE foods (id INTEGER)");
    bool loaded = false;
    // Issued without waiting for the CREATE TABLE above; finding "foods" in the result shows that
    // the schema read took its place behind it. SQLProcedure is the table the layer makes for
    // itself.
    db.loadSchema([&] { loaded = true; });
    ASSERT_TRUE(loop.runPostedUntil([&] { return loaded; }));
    std::vector<std::string> names;
    for (const Value& row : db.getSchemaResult().list())
        names.push_back(row["name"].toText());
    EXPECT_NE(std::find(names.begin(), names.end(), "foods"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "SQLProcedure"), names.end());
}

TEST_F(SQLiteQueueTest, TransactionsGoThroughTheQueue) {
    SQLite& db = openFresh();
    db.runQuery("CREATE TABLE w (v INTEGER)");
    bool begun = false, committed = false;
    // The transaction flag follows the calls and not the engine: it is set as soon as begin
    // returns and cleared as soon as commit returns, while both statements are still queued. The
    // callbacks report when they have really run.
    db.begin("IMMEDIATE", [&] { begun = true; });
    EXPECT_TRUE(db.inTransaction());
    db.runQuery("INSERT INTO w VALUES (1)");
    db.commit([&] { committed = true; });
    EXPECT_FALSE(db.inTransaction()) << "the layer's own flag clears at commit";
    Value rows;
    db.successHandler = [&](const Value& r) { rows = r; };
    db.runQuery("SELECT count(*) AS c FROM w");
    drain(db);
    EXPECT_TRUE(begun);
    EXPECT_TRUE(committed);
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(rows.at(0)["c"], Value(1));
}

TEST_F(SQLiteQueueTest, SynchronousModeReturnsRowsAndCallsNoHandler) {
    SQLite& db = openFresh();
    db.setSync(true);
    ASSERT_TRUE(loop.runPostedUntil([&] { return db.isOpen(); }));
    bool called = false;
    db.successHandler = [&](const Value&) { called = true; };
    const Value rows = db.runQuery("SELECT 3 AS x");
    EXPECT_FALSE(called);
    // A synchronous query still takes the handler, though it never calls it, so a stale handler
    // cannot be picked up by a later query.
    EXPECT_FALSE(static_cast<bool>(db.successHandler));
    EXPECT_EQ(rows.at(0)["x"], Value(3));
    EXPECT_TRUE(db.runQuery("SELECT 1 WHERE 0").isNull());
    EXPECT_TRUE(idle(db)) << "synchronous statements are released at once";

    // In this mode the return value tells the cases apart: null means the query ran and gave no
    // rows, an empty list means it failed. The reason is in log(), and the trace ends with the
    // query text.
    const Value failed = db.runQuery("SELEC nonsense");
    EXPECT_TRUE(failed.isList() && failed.list().empty());
    ASSERT_TRUE(db.log().sqlError.has_value());
    ASSERT_FALSE(traced.empty());
    EXPECT_NE(traced.back().find("QUERY: SELEC nonsense"), std::string::npos);

    db.close();
    EXPECT_FALSE(db.isOpen());
}

TEST_F(SQLiteQueueTest, MoreThanOneStatementInATextIsRefused) {
    SQLite& db = openFresh();
    std::vector<SQLiteLog> failures;
    db.errorHandler = [&failures](const SQLiteLog& log) { failures.push_back(log); };
    db.runQuery("CREATE TABLE a (x); CREATE TABLE b (x)");
    Value rows;
    db.successHandler = [&](const Value& r) { rows = r; };
    // A count of 0 shows that the whole text was refused: not even the first CREATE TABLE ran. One
    // text gives one failure, not one for each statement in it.
    db.runQuery("SELECT count(*) AS c FROM sqlite_master WHERE name IN ('a', 'b')");
    drain(db);
    db.errorHandler = nullptr;
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(rows.at(0)["c"], Value(0));
}

// With a key given and an engine that cannot encrypt, the instance exists but stays closed, and no
// file appears at the path. The refusal is already traced when getInstance returns.
TEST_F(SQLiteQueueTest, EncryptionKeyFailsTheOpenInsteadOfWritingInTheClear) {
    const std::string path = tempDatabasePath("secret.sqlite");
    SQLite& db = SQLite::getInstance(path, Blob{1, 2, 3, 4});
    opened.push_back(&db);
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_FALSE(traced.empty());
    EXPECT_NE(traced.front().find("ERROR: The database engine has no encryption"), std::string::npos);

    // A query on it fails through the error path instead of waiting for ever.
    bool failed = false;
    db.errorHandler = [&failed](const SQLiteLog&) { failed = true; };
    db.runQuery("SELECT 1");
    EXPECT_TRUE(loop.runPostedUntil([&] { return failed; }));
}

// A link in the file's place would lead the layer's own writes (its procedure table) into another
// database: it is refused, and the other file stays as it was. A folder on the way may be a link.
TEST_F(SQLiteQueueTest, ALinkInTheFilesPlaceIsRefusedWhileALinkedFolderIsFollowed) {
    namespace fs = std::filesystem;
    // Only the directory exists so far, which leaves the name linked.sqlite free for the link made
    // below.
    const fs::path dir = fs::path(tempDatabasePath("linked.sqlite")).parent_path();
    const fs::path other = dir / "other.sqlite";
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "CREATE TABLE t (a)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);
    // Measured after the raw connection is closed, so a later difference in size or time could
    // only come from the layer writing through the link.
    const auto before = fs::file_size(other);
    const auto changed = fs::last_write_time(other);
    fs::create_symlink(other, dir / "linked.sqlite");

    SQLite& linked = SQLite::getInstance((dir / "linked.sqlite").string());
    opened.push_back(&linked);
    EXPECT_FALSE(linked.isOpen());
    EXPECT_EQ(fs::file_size(other), before);
    EXPECT_EQ(fs::last_write_time(other), changed);
    EXPECT_TRUE(fs::is_symlink(dir / "linked.sqlite"));

    // This link lies beside the temporary directory, not in it, so the clean-up at the end of the
    // program would miss it. The last line of the test removes the link itself and leaves its
    // target alone.
    fs::create_directory_symlink(dir, dir.string() + "-link");
    SQLite& throughFolder = SQLite::getInstance(dir.string() + "-link/fresh.sqlite");
    opened.push_back(&throughFolder);
    waitForSetup(throughFolder);
    EXPECT_TRUE(throughFolder.isOpen());
    EXPECT_TRUE(fs::is_regular_file(dir / "fresh.sqlite"));
    fs::remove(dir.string() + "-link");
}

TEST(SQLiteInstanceTest, OneInstancePerPathAndNoDirectConstruction) {
    // The shared loop is used because the workers of these two instances may still be posting when
    // the test ends.
    ManualRunLoop& loop = test::sharedLoop();
    loop.install();
    const std::string pathA = tempDatabasePath("a.sqlite");
    SQLite& a = SQLite::getInstance(pathA);
    EXPECT_EQ(&SQLite::getInstance(pathA, Blob{9}), &a) << "a later key does not matter";
    EXPECT_EQ(a.path(), pathA);
    EXPECT_EQ(a.toString(), "[SQLite " + pathA + "]");
    SQLite& b = SQLite::getInstance(tempDatabasePath("b.sqlite"));
    EXPECT_NE(&a, &b);
    // Null as soon as there is more than one instance, since no single one can be meant.
    EXPECT_EQ(SQLite::getUniqueSQLite(), nullptr);

    try {
        SQLite direct(nullptr, tempDatabasePath("c.sqlite"), true, std::nullopt);
        FAIL() << "direct construction was accepted";
    } catch (const SQLiteError& error) {
        EXPECT_STREQ(error.what(), "SQLite is a singleton class, use SQLite.getInstance($dbPath) instead");
    }
    // Let both reopen before the loop goes away.
    int opened = 0;
    for (SQLite* db : {&a, &b})
        db->addEventListener(SQLiteEvent::ON_LOADED_PROCEDURES, [&opened](const Event&) { ++opened; });
    // Each instance loads its procedures twice, on opening and on reopening, so two instances give
    // four events. The second getInstance on the first path adds none.
    EXPECT_TRUE(loop.runPostedUntil([&] { return opened == 4; }));
}

TEST(SQLiteInstanceDeathTest, TheOnlyInstanceIsUnique) {
    // A fresh process, so no other test's instances exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child process exits with 0 only if there was no unique instance before the call and the
    // new one is it afterwards. std::_Exit skips destructors and exit handlers, so the child need
    // not wait for its worker.
    EXPECT_EXIT(
        {
            ManualRunLoop loop;
            loop.install();
            const bool none = SQLite::getUniqueSQLite() == nullptr;
            SQLite& only = SQLite::getInstance(tempDatabasePath("only.sqlite"));
            std::_Exit(none && SQLite::getUniqueSQLite() == &only ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

namespace {
// The file change counter of a database file's header, which every committed write moves on.
std::uint32_t changeCounter(const std::string& path) {
    // The counter is the big-endian number in bytes 24 to 27 of the header, so reading 28 bytes is
    // just enough; 00 00 01 02 gives 258. A missing or shorter file gives 0.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    unsigned char header[28] = {};
    const bool read = file && std::fread(header, 1, sizeof header, file) == sizeof header;
    if (file)
        std::fclose(file);
    return read ? (std::uint32_t{header[24]} << 24) | (std::uint32_t{header[25]} << 16) |
                      (std::uint32_t{header[26]} << 8) | header[27]
                : 0;
}
} // namespace

TEST_F(SQLiteQueueTest, OpeningAFileThatHoldsItsProcedureWritesOnlyWhenTheTextDiffers) {
    const std::string path = tempDatabasePath("procedures.sqlite");
    const std::filesystem::path dir = std::filesystem::path(path).parent_path();
    SQLite& first = SQLite::getInstance(path);
    opened.push_back(&first);
    waitForSetup(first);
    const std::string saveName = std::string(SQLProcedure::SAVE_PREFIX) + "SQLProcedure";

    // Another spelling of the path is another instance on the same file.
    const std::uint32_t before = changeCounter(path);
    // Instances are told apart by the path as written, so the extra "." yields a new object that
    // opens the existing file afresh.
    SQLite& second = SQLite::getInstance((dir / "." / "procedures.sqlite").string());
    opened.push_back(&second);
    // Read before the loop runs again: opening checks the stored procedure and loads the list
    // within getInstance itself, so a needless write would already show here.
    EXPECT_EQ(changeCounter(path), before) << "the same procedure text is not written again";
    const auto& loaded = second.procedures();
    EXPECT_TRUE(
        std::any_of(loaded.begin(), loaded.end(), [&](const SQLProcedure& p) { return p.name == saveName; }));
    waitForSetup(second);

    // A text that differs is put right at the next opening.
    bool changed = false;
    first.successHandler = [&](const Value&) { changed = true; };
    first.runQuery("UPDATE SQLProcedure SET query = 'SELECT 1' WHERE name = '" + saveName + "'");
    drain(first);
    // Taken after the drain, so the UPDATE is already counted and a further rise can only come
    // from the third opening.
    const std::uint32_t altered = changeCounter(path);
    SQLite& third = SQLite::getInstance((dir / "." / "." / "procedures.sqlite").string());
    opened.push_back(&third);
    EXPECT_GT(changeCounter(path), altered);
    waitForSetup(third);
    Value rows;
    third.successHandler = [&](const Value& r) { rows = r; };
    third.runQuery("SELECT query FROM SQLProcedure WHERE name = '" + saveName + "'");
    drain(third);
    ASSERT_TRUE(rows.isList());
    // It is enough that the altered text is gone; the exact wording of the procedure is left to
    // the layer.
    EXPECT_NE(rows.at(0)["query"].toText(), "SELECT 1");
}

// Finished statements hand their engine statements back to the worker, which finalises them before
// it runs the next statement: none is left behind, after a failure while stepping either.
TEST_F(SQLiteQueueTest, EveryFinishedStatementIsFinalisedBeforeTheNextRuns) {
    SQLite& db = openFresh();
    auto liveStatements = [&db] {
        int count = 0;
        // sqlite3_next_stmt takes a non-const handle, while connection() gives a const one; the
        // walk changes nothing. It counts every prepared statement of the connection that is not
        // yet finalised.
        auto* handle = const_cast<sqlite3*>(db.connection());
        for (sqlite3_stmt* s = sqlite3_next_stmt(handle, nullptr); s; s = sqlite3_next_stmt(handle, s))
            ++count;
        return count;
    };
    std::vector<int> seen;
    // The second query takes abs() of the smallest 64-bit integer, whose positive counterpart does
    // not fit. It prepares well and fails only when stepped, which is the case that could leave a
    // statement behind.
    for (const char* sql :
         {"SELECT 1 AS n", "SELECT abs(-9223372036854775807 - 1)", "SELECT 2 AS n", "SELECT 3 AS n"}) {
        // Set anew on each pass because runQuery takes it away. The failing query never calls its
        // handler, so four queries leave three entries in `seen`.
        db.successHandler = [&](const Value&) { seen.push_back(liveStatements()); };
        db.runQuery(sql); // the second fails while stepping (integer overflow), after its preparation
    }
    drain(db);
    // Each handler sees its own statement alone; the failed one is gone by the time the next runs.
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 1}));
    bool done = false;
    db.successHandler = [&](const Value&) { done = true; };
    db.runQuery("SELECT 4");
    ASSERT_TRUE(loop.runPostedUntil([&] { return done; }));
    drain(db);
    // The last statement is finalised only when the worker gets to it, so both 0 and 1 are right
    // here, depending on timing.
    EXPECT_LE(liveStatements(), 1) << "at most the last statement, waiting for the worker's next job";
}
