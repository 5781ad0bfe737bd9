/*
 * Checks that DatabaseHandle keeps queries issued while it is closed and passes them on in order,
 * with their handlers, once a runner is attached. A fake runner records the queries and answers
 * them on demand, and the handlers write their names into a shared list that shows who was
 * answered and in what order.
 */
#include "pelmora/control/DatabaseHandle.h"

#include "FakeQueryRunner.h"

#include <gtest/gtest.h>

using pelmora::DatabaseHandle;
using pelmora::test::FakeQueryRunner;

namespace {
// Shared by the tests in this file, so each of them clears it first.
std::vector<std::string> answered;
// The name is captured by copy, because the handler runs long after the argument is gone.
DatabaseHandle::Handler recordAs(const std::string& name) {
    return [name](const trelix::Value&) { answered.push_back(name); };
}
} // namespace

TEST(DatabaseHandle, QueriesIssuedBeforeOpeningRunInOrderWithTheirOwnHandlersOnceOpen) {
    answered.clear();
    DatabaseHandle handle;
    // A handler serves one query: runQuery takes it along, which leaves the second query below
    // without one.
    handle.setSuccessHandler(recordAs("first"));
    handle.runQuery("SELECT 1");
    handle.runQuery("SELECT 2"); // no handler set for this one
    handle.setSuccessHandler(recordAs("third"));
    handle.runQuery("SELECT 3");
    EXPECT_FALSE(handle.isOpen());
    EXPECT_EQ(handle.waitingQueries(), 3u);

    auto runner = std::make_shared<FakeQueryRunner>();
    handle.attach(runner);
    ASSERT_TRUE(handle.isOpen());
    // Asserted before the indexing below, which would otherwise read past the end.
    ASSERT_EQ(runner->queries.size(), 3u);
    EXPECT_EQ(runner->queries[0].first, "SELECT 1");
    EXPECT_EQ(runner->queries[1].first, "SELECT 2");
    EXPECT_EQ(runner->queries[2].first, "SELECT 3");
    EXPECT_FALSE(runner->queries[1].second);
    runner->answerAll();
    EXPECT_EQ(answered, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(handle.waitingQueries(), 0u);
}

TEST(DatabaseHandle, AHandlerLeftByAnEmptyQueryGoesToTheNextQuery) {
    answered.clear();
    DatabaseHandle handle;
    handle.setSuccessHandler(recordAs("kept"));
    // The empty query is dropped without using up the handler, so "kept" goes to SELECT 1. Four
    // calls therefore leave three queries.
    handle.runQuery("");
    handle.runQuery("SELECT 1");
    // Blanks are a statement to the layer: they take the handler set for them, as when open.
    handle.setSuccessHandler(recordAs("blanks"));
    handle.runQuery("   ");
    handle.runQuery("SELECT 2");
    auto runner = std::make_shared<FakeQueryRunner>();
    handle.attach(runner);
    ASSERT_EQ(runner->queries.size(), 3u);
    EXPECT_EQ(runner->queries[1].first, "   ");
    EXPECT_FALSE(runner->queries[2].second) << "SELECT 2 had no handler of its own";
    runner->answerAll();
    EXPECT_EQ(answered, (std::vector<std::string>{"kept", "blanks"}));
}

TEST(DatabaseHandle, AttachesOnceAndThenPassesStraightThrough) {
    answered.clear();
    DatabaseHandle handle;
    auto first = std::make_shared<FakeQueryRunner>();
    auto second = std::make_shared<FakeQueryRunner>();
    handle.setSuccessHandler(recordAs("pending")); // set while closed, used after opening
    handle.attach(first);
    // Ignored, since a runner is already attached; the query below must reach the first one.
    handle.attach(second);
    handle.runQuery("SELECT 1");
    EXPECT_EQ(first->queries.size(), 1u);
    EXPECT_TRUE(second->queries.empty());
    first->answerAll();
    EXPECT_EQ(answered, (std::vector<std::string>{"pending"}));
}
