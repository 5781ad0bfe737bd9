#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace trelix {

// The one background thread of a database instance: runs the jobs handed to it one at a time, in
// the order given. The thread starts with the first job. This queue is the only synchronised place
// of the layer; jobs report back by posting to the run loop.
class SQLiteWorker {
public:
    using Job = std::function<void()>;
    // Work done in small steps while nothing else is waiting (freeing finished results): each call
    // does one step and returns whether more remains.
    using Step = std::function<bool()>;

    SQLiteWorker() = default;
    // Runs the jobs and steps already handed over, then stops the thread.
    ~SQLiteWorker();
    SQLiteWorker(const SQLiteWorker&) = delete;
    SQLiteWorker& operator=(const SQLiteWorker&) = delete;

    void submit(Job job);
    // Never wakes the thread: the steps run when it is awake anyway and has no job, and a job handed
    // over meanwhile goes first, between two steps.
    void submitWhenIdle(Step step);

private:
    void start();
    void run();
    // Runs idle steps until they are done or a job is waiting; false when there were none.
    bool runIdleSteps();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::deque<Step> idleSteps_;
    // Jobs handed over and not yet taken; read without the lock while the worker spins or steps.
    std::atomic<std::size_t> pending_{0};
    // Idle work waiting; read without the lock while the worker spins.
    std::atomic<std::size_t> idlePending_{0};
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace trelix
