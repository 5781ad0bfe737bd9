#include "trelix/util/ManualRunLoop.h"

#include <algorithm>
#include <chrono>

namespace trelix {

ManualRunLoop::~ManualRunLoop() {
    retire();
    // A worker may still be inside post(): wait until it has let go of the queue.
    std::lock_guard<std::mutex> lock(mutex_);
}

void ManualRunLoop::post(Callback call) {
    // Notify while holding the lock, so that the loop cannot be destroyed between the push and the
    // notification by a test thread that has just seen the call.
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(call));
    posted_.notify_all();
}

RunLoop::TimerId ManualRunLoop::startTimer(int delayMs, Callback call) {
    const TimerId id = nextTimer_++;
    timers_[id] = Timer{now_ + std::max(0, delayMs), std::move(call)};
    return id;
}

void ManualRunLoop::cancelTimer(TimerId id) {
    timers_.erase(id);
}

RunLoop::TickId ManualRunLoop::subscribeTick(Callback onFrame) {
    return ticks_.subscribe(std::move(onFrame));
}

void ManualRunLoop::unsubscribeTick(TickId id) {
    ticks_.unsubscribe(id);
}

void ManualRunLoop::advance(int ms) {
    const double end = now_ + std::max(0, ms);
    runPosted();
    for (;;) {
        // Earliest due timer; ties go to the one started first (lower id).
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
            if (it->second.due <= end && (next == timers_.end() || it->second.due < next->second.due))
                next = it;
        if (next == timers_.end())
            break;
        now_ = std::max(now_, next->second.due);
        Callback call = std::move(next->second.call);
        timers_.erase(next);
        call();
        runPosted();
    }
    now_ = end;
}

void ManualRunLoop::stepFrame() {
    runPosted();
    ticks_.dispatch();
    runPosted();
}

void ManualRunLoop::stepFrames(int count) {
    for (int i = 0; i < count; ++i)
        stepFrame();
}

int ManualRunLoop::runPosted() {
    int ran = 0;
    for (;;) {
        Callback call;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (queue_.empty())
                break;
            call = std::move(queue_.front());
            queue_.pop_front();
        }
        call();
        ++ran;
    }
    return ran;
}

bool ManualRunLoop::runPostedUntil(const std::function<bool()>& done, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        runPosted();
        if (done())
            return true;
        std::unique_lock<std::mutex> lock(mutex_);
        if (!posted_.wait_until(lock, deadline, [this] { return !queue_.empty(); }))
            break;
    }
    runPosted();
    return done();
}

} // namespace trelix
