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
    // Runs every job already handed over, of both kinds, then stops the thread.
    ~SQLiteWorker();
    SQLiteWorker(const SQLiteWorker&) = delete;
    SQLiteWorker& operator=(const SQLiteWorker&) = delete;

    void submit(Job job);
    // Never wakes the thread (freeing finished results): the job runs while the thread is awake
    // anyway, in its moment of waiting after a job, or at the latest just before the next job handed
    // over with submit. Both kinds keep the one order of submission.
    void submitWhenAwake(Job job);

private:
    void enqueue(Job job);
    void start();
    void run();
    // Stays awake a moment after a job; returns early when a job of either kind comes.
    void waitAwake() const;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    // Jobs in the queue; read without the lock while the thread waits awake.
    std::atomic<std::size_t> queued_{0};
    // Set by submit: only that, or stopping, ends the thread's sleep.
    bool wakeRequested_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace trelix
