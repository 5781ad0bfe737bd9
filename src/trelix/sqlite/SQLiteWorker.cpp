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

void SQLiteWorker::submitWhenIdle(Step step) {
    std::lock_guard<std::mutex> lock(mutex_);
    idleSteps_.push_back(std::move(step));
    idlePending_.fetch_add(1, std::memory_order_release);
    start();
}

bool SQLiteWorker::runIdleSteps() {
    bool ran = false;
    while (pending_.load(std::memory_order_acquire) == 0) {
        Step step;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (idleSteps_.empty())
                break;
            step = std::move(idleSteps_.front());
            idleSteps_.pop_front();
        }
        ran = true;
        // One step at a time, so that a job handed over meanwhile waits for one step at most.
        bool more = true;
        while (more && pending_.load(std::memory_order_acquire) == 0)
            more = step();
        std::lock_guard<std::mutex> lock(mutex_);
        if (more)
            idleSteps_.push_front(std::move(step)); // interrupted by a job: it goes on later
        else
            idlePending_.fetch_sub(1, std::memory_order_relaxed);
    }
    return ran;
}

void SQLiteWorker::run() {
    // Queries tend to come in bursts (a handler issues the next one): after a job the thread stays
    // awake for a moment, so the next job does not wait for the thread to be woken and rescheduled.
    constexpr auto spin = std::chrono::microseconds(100);
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            if (jobs_.empty() && !stopping_) {
                lock.unlock();
                const auto until = std::chrono::steady_clock::now() + spin;
                while (pending_.load(std::memory_order_acquire) == 0 &&
                       std::chrono::steady_clock::now() < until) {
                    if (idlePending_.load(std::memory_order_acquire) == 0 || !runIdleSteps())
                        std::this_thread::yield();
                }
                lock.lock();
            }
            // Idle steps alone do not wake the thread; they wait for the next job or the end.
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) {
                lock.unlock();
                while (idlePending_.load(std::memory_order_acquire) != 0)
                    runIdleSteps();
                return; // stopping with nothing left
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
            pending_.fetch_sub(1, std::memory_order_relaxed);
        }
        job();
    }
}

} // namespace trelix
