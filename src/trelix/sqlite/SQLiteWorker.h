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

    SQLiteWorker() = default;
    // Runs the jobs already handed over, then stops the thread.
    ~SQLiteWorker();
    SQLiteWorker(const SQLiteWorker&) = delete;
    SQLiteWorker& operator=(const SQLiteWorker&) = delete;

    void submit(Job job);
    // A job that may wait until no ordinary job is pending (freeing finished results).
    void submitWhenIdle(Job job);

private:
    void start();
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::deque<Job> idleJobs_;
    // Ordinary jobs handed over and not yet taken; read without the lock while the worker spins.
    std::atomic<std::size_t> pending_{0};
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace trelix
