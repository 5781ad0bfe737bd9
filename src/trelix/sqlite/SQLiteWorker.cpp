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

void SQLiteWorker::enqueue(Job job) {
    jobs_.push_back(std::move(job));
    queued_.fetch_add(1, std::memory_order_release);
    start();
}

void SQLiteWorker::submit(Job job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        enqueue(std::move(job));
        wakeRequested_ = true;
    }
    wake_.notify_one();
}

void SQLiteWorker::submitWhenAwake(Job job) {
    std::lock_guard<std::mutex> lock(mutex_);
    enqueue(std::move(job));
}

void SQLiteWorker::waitAwake() const {
    // Queries tend to come in bursts (a handler issues the next one): after a job the thread stays
    // awake for a moment, so the next job does not wait for the thread to be woken and rescheduled.
    constexpr auto awake = std::chrono::microseconds(100);
    const auto until = std::chrono::steady_clock::now() + awake;
    while (queued_.load(std::memory_order_acquire) == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
}

void SQLiteWorker::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        if (!jobs_.empty()) {
            {
                Job job = std::move(jobs_.front());
                jobs_.pop_front();
                queued_.fetch_sub(1, std::memory_order_relaxed);
                lock.unlock();
                job();
            } // the job and what it holds go before the lock is taken again
            lock.lock();
            continue;
        }
        if (stopping_)
            return; // everything handed over has run
        lock.unlock();
        waitAwake();
        lock.lock();
        if (!jobs_.empty())
            continue;
        // Nothing is queued, so any earlier request has been served; a job that does not wake
        // the thread waits in the queue for the next one that does.
        wakeRequested_ = false;
        wake_.wait(lock, [this] { return stopping_ || wakeRequested_; });
    }
}

} // namespace trelix
