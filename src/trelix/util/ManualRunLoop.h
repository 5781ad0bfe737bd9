#pragma once

#include "trelix/util/RunLoop.h"
#include "trelix/util/TickList.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

namespace trelix {

// A run loop of virtual time for tests: nothing happens until the test advances the clock,
// steps a frame or drains the posted calls. Posts from other threads are queued safely.
class ManualRunLoop : public RunLoop {
public:
    ManualRunLoop() = default;
    ~ManualRunLoop() override;

    void post(Callback call) override;
    TimerId startTimer(int delayMs, Callback call) override;
    void cancelTimer(TimerId id) override;
    TickId subscribeTick(Callback onFrame) override;
    void unsubscribeTick(TickId id) override;
    double now() const override { return now_; }

    // Moves virtual time forward, firing due timers in time order (and posted calls between them).
    void advance(int ms);
    // One display frame: drains posted calls, then calls every tick subscriber in order.
    void stepFrame();
    void stepFrames(int count);
    // Runs every posted call, including calls posted by those calls; returns how many ran.
    int runPosted();
    // Waits (really) up to timeoutMs for posted calls from other threads, running them as they come,
    // until the predicate holds. For tests of worker threads. Returns the predicate's final value.
    bool runPostedUntil(const std::function<bool()>& done, int timeoutMs = 5000);

    std::size_t pendingTimers() const { return timers_.size(); }
    std::size_t tickSubscribers() const { return ticks_.size(); }

    // Makes this loop the current one for its lifetime (restoring none afterwards).
    void install() { RunLoop::setCurrent(this); }

private:
    struct Timer {
        double due;
        Callback call;
    };

    double now_ = 0.0;
    TimerId nextTimer_ = 1;
    std::map<TimerId, Timer> timers_;
    TickList ticks_;

    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<Callback> queue_;
};

} // namespace trelix
