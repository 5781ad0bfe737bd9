/*
 * Checks how a guarded query reports to the QObject that owns it: rows and then an outcome, a
 * failure with no rows, or silence once the owner is destroyed. The early tests use TwoWayRunner,
 * which stores the handlers so the test body decides when and how each query is answered, while
 * Record turns the reports into strings whose order can be compared. Later tests put a
 * DatabaseHandle in front of the runner or query a real SQLite file. Where a ManualLoopScope is
 * used, it is declared before the runner, and the test must run the posted work before it compares
 * events.
 */
#include "pelmora/control/GuardedQuery.h"

#include "pelmora/control/DatabaseHandle.h"
#include "pelmora/control/SQLiteQueryRunner.h"
#include "pelmora/core/FakeQueryRunner.h"
#include "support/ManualLoopScope.h"

#include <QObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using pelmora::GuardedQuery;
using Outcome = pelmora::GuardedQuery::Outcome;

namespace {

// A runner that keeps both handlers of each query, so a test can answer or fail each one.
struct TwoWayRunner : pelmora::QueryRunner {
    struct Query {
        std::string sql;
        Handler onRows;
        FailureHandler onFailure;
    };
    // The plain path leaves no trace here, so the size of queries counts just what came through
    // runQueryWith.
    void setSuccessHandler(Handler) override {}
    void runQuery(const std::string&) override {}
    void runQueryWith(const std::string& sql, Handler onRows, FailureHandler onFailure) override {
        queries.push_back({sql, std::move(onRows), std::move(onFailure)});
    }
    // In order of the calls. Entries stay after they are answered, which lets a test report on the
    // same query twice.
    std::vector<Query> queries;
};

struct Record {
    std::vector<std::string> events;
    // Both handlers capture this, so the Record must outlive the last call of either. The 99 marks
    // a value that is not a list: a null passed on unchanged would show as "rows:99", not
    // "rows:0".
    GuardedQuery::Rows rows() {
        return [this](const trelix::Value& value) {
            events.push_back("rows:" + std::to_string(value.isList() ? value.list().size() : 99));
        };
    }
    GuardedQuery::Done done() {
        return [this](Outcome outcome) {
            events.push_back(outcome == Outcome::Finished ? "finished" : "failed");
        };
    }
};

} // namespace

TEST(GuardedQuery, RowsThenFinishedFailedAloneAndNothingOnceTheOwnerIsGone) {
    TwoWayRunner runner;
    Record record;
    QObject owner;
    auto doomed = std::make_unique<QObject>();
    GuardedQuery::run(runner, &owner, "SELECT 1", record.rows(), record.done());
    GuardedQuery::run(runner, &owner, "SELECT 2", record.rows(), record.done());
    GuardedQuery::run(runner, doomed.get(), "SELECT 3", record.rows(), record.done());
    GuardedQuery::run(runner, &owner, "SELECT 4", record.rows(), record.done());
    ASSERT_EQ(runner.queries.size(), 4u);

    // One call to onRows yields two events, "rows:2" and "finished": the runner sends no separate
    // signal of completion.
    runner.queries[0].onRows(trelix::Value(trelix::List{trelix::Value(1), trelix::Value(2)}));
    runner.queries[1].onFailure();
    doomed.reset(); // the menu deleted the screen while its rows were on their way
    // Both handlers are called after the owner has gone and neither may leave an event, so the
    // expected list goes straight from "failed" to "rows:0".
    runner.queries[2].onRows(trelix::Value(trelix::List{trelix::Value(3)}));
    runner.queries[2].onFailure();
    // A query that finds nothing hands the layer's null: the screen sees an empty list.
    runner.queries[3].onRows(trelix::Value());
    // A late second report of an answered query is ignored.
    runner.queries[0].onFailure();
    EXPECT_EQ(record.events,
              (std::vector<std::string>{"rows:2", "finished", "failed", "rows:0", "finished"}));
}

TEST(GuardedQuery, AnOwnerDeletedByItsRowsHandlerHearsNoMore) {
    TwoWayRunner runner;
    auto owner = std::make_unique<QObject>();
    std::vector<std::string> events;
    // The owner dies between the rows and the outcome, inside a single onRows call. A check made
    // only before the rows are delivered would still let "done" through.
    GuardedQuery::run(
        runner, owner.get(), "SELECT 1", [&](const trelix::Value&) { owner.reset(); },
        [&](Outcome) { events.push_back("done"); });
    runner.queries[0].onRows(trelix::Value(trelix::List{}));
    EXPECT_TRUE(events.empty());
}

TEST(GuardedQuery, AnEmptyQueryFailsFromTheRunLoopInsteadOfWaitingForEver) {
    pelmora::test::ManualLoopScope scope;
    TwoWayRunner runner;
    Record record;
    QObject owner;
    GuardedQuery::run(runner, &owner, "", record.rows(), record.done());
    // The runner never got the query and so can never answer it; the failure has to come from
    // GuardedQuery itself.
    EXPECT_TRUE(runner.queries.empty());
    EXPECT_TRUE(record.events.empty()) << "reported later, not from inside the call";
    scope.loop.runPosted();
    EXPECT_EQ(record.events, std::vector<std::string>{"failed"});
}

TEST(GuardedQuery, TheHandleKeepsBothHandlersOfAQueryMadeBeforeItOpens) {
    pelmora::DatabaseHandle handle;
    Record record;
    QObject owner;
    GuardedQuery::run(handle, &owner, "SELECT 1", record.rows(), record.done());
    // Set after the guarded query was made, this handler must serve "SELECT 2" alone and not
    // replace the handlers "SELECT 1" brought with it.
    handle.setSuccessHandler([&](const trelix::Value&) { record.events.push_back("plain"); });
    handle.runQuery("SELECT 2");
    EXPECT_EQ(handle.waitingQueries(), 2u);
    auto runner = std::make_shared<TwoWayRunner>();
    auto plain = std::make_shared<pelmora::test::FakeQueryRunner>();
    // The guarded query goes through runQueryWith, the plain one through the one-shot handler.
    struct Both : pelmora::QueryRunner {
        std::shared_ptr<TwoWayRunner> two;
        std::shared_ptr<pelmora::test::FakeQueryRunner> fake;
        void setSuccessHandler(Handler h) override { fake->setSuccessHandler(std::move(h)); }
        void runQuery(const std::string& sql) override { fake->runQuery(sql); }
        void runQueryWith(const std::string& sql, Handler r, FailureHandler f) override {
            two->runQueryWith(sql, std::move(r), std::move(f));
        }
    };
    auto both = std::make_shared<Both>();
    both->two = runner;
    both->fake = plain;
    handle.attach(both);
    // One query on each side shows that attaching kept the two waiting queries on their own paths.
    // The asserts also protect the index below.
    ASSERT_EQ(runner->queries.size(), 1u);
    ASSERT_EQ(plain->queries.size(), 1u);
    runner->queries[0].onFailure();
    plain->answerAll();
    EXPECT_EQ(record.events, (std::vector<std::string>{"failed", "plain"}));
}

TEST(GuardedQuery, TheDatabaseLayerReportsAFailedStatementAndKeepsItsOwnErrorHandler) {
    pelmora::test::ManualLoopScope scope;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    pelmora::SQLiteQueryRunner runner(dir.filePath(QStringLiteral("guarded.sqlite")).toStdString());
    Record record;
    QObject owner;
    GuardedQuery::run(runner, &owner, "SELECT 1 AS id UNION SELECT 2", record.rows(), record.done());
    GuardedQuery::run(runner, &owner, "SELECT nothing FROM nowhere", record.rows(), record.done());
    // A statement that matches nothing still succeeds: it gives "rows:0" and "finished", unlike
    // the failed one before it.
    GuardedQuery::run(runner, &owner, "SELECT 1 WHERE 0", record.rows(), record.done());
    const std::vector<std::string> expected{"rows:2", "finished", "failed", "rows:0", "finished"};
    // Waits for the number of events (2 + 1 + 2 = 5), not their content, so a wrong order shows in
    // the comparison below instead of as a wait that never ends well.
    EXPECT_TRUE(scope.loop.runPostedUntil([&] { return record.events.size() >= expected.size(); }));
    EXPECT_EQ(record.events, expected);
}

TEST(GuardedQuery, ABoundQueryReachesTheLayerWithItsValuesAlsoWhenMadeBeforeTheHandleOpens) {
    pelmora::test::ManualLoopScope scope;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    pelmora::DatabaseHandle handle;
    std::vector<std::string> texts;
    QObject owner;
    // The quote and semicolon would break the statement if pasted into its text; bound, they come
    // back unchanged in t. In f the same value is folded to "acao", without punctuation, capital
    // or accents.
    const pelmora::BoundQuery query{"SELECT @text AS t, fold_text(@text) AS f",
                                    {{"@text", trelix::Value("'; Ação")}}};
    auto keep = [&](const trelix::Value& rows) {
        texts.push_back(rows.at(0)["t"].toText() + "|" + rows.at(0)["f"].toText());
    };
    GuardedQuery::run(handle, &owner, query, keep);
    handle.attach(std::make_shared<pelmora::SQLiteQueryRunner>(
        dir.filePath(QStringLiteral("bound.sqlite")).toStdString()));
    // The same query again, now with a runner attached: the waiting path and the direct path must
    // give equal texts.
    GuardedQuery::run(handle, &owner, query, keep);
    EXPECT_TRUE(scope.loop.runPostedUntil([&] { return texts.size() == 2; }));
    EXPECT_EQ(texts, (std::vector<std::string>{"'; Ação|acao", "'; Ação|acao"}));
}

TEST(GuardedQuery, ARunnerThatCannotBindFailsABoundQueryRatherThanPasteItsValues) {
    pelmora::test::FakeQueryRunner runner;
    Record record;
    QObject owner;
    GuardedQuery::run(runner, &owner, pelmora::BoundQuery{"SELECT @text", {{"@text", trelix::Value("x")}}},
                      record.rows(), record.done());
    EXPECT_TRUE(runner.queries.empty());
    // No loop is run here, so the failure must already have been reported when run returns, unlike
    // that of an empty query.
    EXPECT_EQ(record.events, std::vector<std::string>{"failed"});
}
