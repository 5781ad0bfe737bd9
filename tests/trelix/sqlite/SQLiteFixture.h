#pragma once

#include "trelix/sqlite/SQLite.h"
#include "trelix/sqlite/SQLiteEvent.h"
#include "trelix/util/ManualRunLoop.h"
#include "trelix/util/Trace.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace trelix::test {

// The directories made by tempDatabasePath, removed when the test program ends.
inline std::vector<std::filesystem::path>& tempDirectories() {
    static auto* dirs = new std::vector<std::filesystem::path>;
    return *dirs;
}

// A path to a database file named `name` in a new directory of its own (mkdtemp: never one that
// an earlier run left behind, whatever process id it had), so each call starts afresh.
inline std::string tempDatabasePath(const std::string& prefix, const std::string& name) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary directory for " + name);
    if (tempDirectories().empty())
        std::atexit([] {
            std::error_code ignored;
            for (const auto& dir : tempDirectories())
                std::filesystem::remove_all(dir, ignored);
        });
    tempDirectories().emplace_back(pattern);
    return (std::filesystem::path(pattern) / name).string();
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
