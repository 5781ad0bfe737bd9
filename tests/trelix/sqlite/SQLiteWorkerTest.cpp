#include "trelix/sqlite/SQLiteWorker.h"

#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <vector>

using trelix::SQLiteWorker;

namespace {
// What the worker did, in order, and a gate the test opens to let the first job finish.
struct Record {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> done;
    bool started = false;
    bool gateOpen = false;

    void add(const std::string& what) {
        std::lock_guard<std::mutex> lock(mutex);
        done.push_back(what);
        changed.notify_all();
    }
    // Runs on the worker: says it has started, then holds the thread until the gate opens.
    void holdUntilOpened() {
        std::unique_lock<std::mutex> lock(mutex);
        started = true;
        changed.notify_all();
        changed.wait(lock, [this] { return gateOpen; });
        done.push_back("held");
    }
    void waitUntilStarted() {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [this] { return started; });
    }
    void open() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            gateOpen = true;
        }
        changed.notify_all();
    }
};
} // namespace

// Freeing a finished result is handed over without waking the thread; it still keeps its place in
// the order, so the next statement finds the memory already freed.
TEST(SQLiteWorker, JobsThatDoNotWakeTheThreadKeepTheirPlaceInTheOrder) {
    Record record;
    {
        SQLiteWorker worker;
        worker.submit([&] { record.holdUntilOpened(); });
        record.waitUntilStarted();
        worker.submitWhenAwake([&] { record.add("free 1"); });
        worker.submit([&] { record.add("job 2"); });
        worker.submitWhenAwake([&] { record.add("free 2"); });
        worker.submitWhenAwake([&] { record.add("free 3"); });
        worker.submit([&] { record.add("job 3"); });
        record.open();
    } // the worker finishes what it was given before it stops
    EXPECT_EQ(record.done,
              (std::vector<std::string>{"held", "free 1", "job 2", "free 2", "free 3", "job 3"}));
}

TEST(SQLiteWorker, JobsThatDoNotWakeTheThreadRunBeforeItStops) {
    std::vector<int> ran;
    {
        SQLiteWorker worker;
        for (int i = 0; i < 3; ++i)
            worker.submitWhenAwake([&ran, i] { ran.push_back(i); });
    }
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
}

// A thread awake after a job takes a job that does not wake it at once, with no job to follow.
TEST(SQLiteWorker, AJobThatDoesNotWakeTheThreadRunsWhileItIsAwake) {
    Record record;
    SQLiteWorker worker;
    worker.submit([&] { record.holdUntilOpened(); });
    record.waitUntilStarted();
    worker.submitWhenAwake([&] { record.add("free"); });
    record.open();
    std::unique_lock<std::mutex> lock(record.mutex);
    record.changed.wait(lock, [&] { return record.done.size() == 2; });
    EXPECT_EQ(record.done, (std::vector<std::string>{"held", "free"}));
}
