#include "trelix/sqlite/SQLiteWorker.h"

#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <vector>

using trelix::SQLiteWorker;

namespace {
// What the worker did, in order, and a gate the test opens to let a step finish.
struct Record {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> done;
    bool firstStepStarted = false;
    bool gateOpen = false;

    void add(const std::string& what) {
        std::lock_guard<std::mutex> lock(mutex);
        done.push_back(what);
        changed.notify_all();
    }
    template <typename Pred> void waitFor(Pred pred) {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, pred);
    }
};
} // namespace

TEST(SQLiteWorker, AJobHandedOverDuringIdleStepsRunsAfterTheStepInProgress) {
    Record record;
    {
        SQLiteWorker worker;
        int step = 0;
        worker.submitWhenIdle([&] {
            ++step;
            if (step == 1) {
                std::unique_lock<std::mutex> lock(record.mutex);
                record.firstStepStarted = true;
                record.changed.notify_all();
                record.changed.wait(lock, [&] { return record.gateOpen; });
            }
            record.done.push_back("step " + std::to_string(step)); // the record's lock is not needed:
            return step < 3;                                       // the test reads after the end
        });
        // A thread that has just started is awake, so it takes the idle steps at once.
        record.waitFor([&] { return record.firstStepStarted; });
        worker.submit([&] { record.add("job"); });
        {
            std::lock_guard<std::mutex> lock(record.mutex);
            record.gateOpen = true;
        }
        record.changed.notify_all();
    } // the worker finishes what it was given before it stops
    EXPECT_EQ(record.done, (std::vector<std::string>{"step 1", "job", "step 2", "step 3"}));
}

TEST(SQLiteWorker, IdleStepsLeftWhenTheWorkerStopsAreFinished) {
    int steps = 0;
    {
        SQLiteWorker worker;
        worker.submitWhenIdle([&] { return ++steps < 5; });
    }
    EXPECT_EQ(steps, 5);
}
