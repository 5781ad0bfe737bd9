#include "trelix/sqlite/SQLiteWorker.h"

#include <chrono>

namespace trelix {

SQLiteWorker::~SQLiteWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void SQLiteWorker::start() {
    if (!thread_.joinable())
        thread_ = std::thread([this] { run(); });
}

void SQLiteWorker::submit(Job job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
        pending_.fetch_add(1, std::memory_order_release);
        start();
    }
    wake_.notify_one();
}

void SQLiteWorker::submitWhenIdle(Job job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        idleJobs_.push_back(std::move(job));
        start();
    }
    wake_.notify_one();
}

void SQLiteWorker::run() {
    // Queries tend to come in bursts (a handler issues the next one): after a job the thread stays
    // awake for a moment, so the next job does not wait for the thread to be woken and rescheduled.
    constexpr auto spin = std::chrono::microseconds(100);
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            if (jobs_.empty() && idleJobs_.empty() && !stopping_) {
                lock.unlock();
                const auto until = std::chrono::steady_clock::now() + spin;
                while (pending_.load(std::memory_order_acquire) == 0 &&
                       std::chrono::steady_clock::now() < until)
                    std::this_thread::yield();
                lock.lock();
            }
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty() || !idleJobs_.empty(); });
            std::deque<Job>& from = jobs_.empty() ? idleJobs_ : jobs_;
            if (from.empty())
                return; // stopping with nothing left
            job = std::move(from.front());
            from.pop_front();
            if (&from == &jobs_)
                pending_.fetch_sub(1, std::memory_order_relaxed);
        }
        job();
    }
}

} // namespace trelix
