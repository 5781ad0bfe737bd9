#pragma once

#include "trelix/sqlite/SQLite.h"
#include "trelix/sqlite/SQLiteEvent.h"
#include "trelix/util/ManualRunLoop.h"
#include "trelix/util/Trace.h"

#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace trelix::test {

// A path to a database file named `name` in a directory of its own, so each call starts afresh.
inline std::string tempDatabasePath(const std::string& prefix, const std::string& name) {
    static std::atomic<int> counter{0};
    const auto dir = std::filesystem::temp_directory_path() /
                     (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// One loop for the whole program, never destroyed: a worker may still be returning from a post when
// a test ends, so the loop must outlive every test.
inline ManualRunLoop& sharedLoop() {
    static auto* loop = new ManualRunLoop();
    return *loop;
}

// Runs each test on the shared loop with the trace collected; the databases a test lists in
// `opened` must have finished their statements when it ends.
class SQLiteFixture : public ::testing::Test {
protected:
    void SetUp() override {
        loop.install();
        Trace::setSink([this](const std::string&, const std::string& message) { traced.push_back(message); });
    }
    // Nothing may still be running when the loop goes on to the next test.
    void TearDown() override {
        for (SQLite* db : opened)
            EXPECT_TRUE(loop.runPostedUntil([db] { return idle(*db); }));
        Trace::setSink({});
    }

    // A new instance opens asynchronously and loads its procedures twice (open, then reopen).
    void waitForSetup(SQLite& db) {
        int loads = 0;
        const auto id =
            db.addEventListener(SQLiteEvent::ON_LOADED_PROCEDURES, [&loads](const Event&) { ++loads; });
        EXPECT_TRUE(loop.runPostedUntil([&] { return loads == 2; }));
        db.removeEventListener(id);
    }
    static bool idle(const SQLite& db) {
        for (std::size_t i = 0; i < db.statementCount(); ++i)
            if (db.hasStatement(static_cast<std::int32_t>(i)))
                return false;
        return true;
    }
    void drain(SQLite& db) {
        ASSERT_TRUE(loop.runPostedUntil([&] { return idle(db); }));
    }

    ManualRunLoop& loop = sharedLoop();
    std::vector<std::string> traced;
    std::vector<SQLite*> opened;
};

} // namespace trelix::test
