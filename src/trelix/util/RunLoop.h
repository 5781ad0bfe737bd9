#pragma once

#include <cstdint>
#include <functional>

namespace trelix {

// The one way in which the library meets time and threads. All callbacks run on the
// user-interface thread; post() is the only operation that may be called from another thread.
class RunLoop {
public:
    using Callback = std::function<void()>;
    using TimerId = std::uint64_t;
    using TickId = std::uint64_t;

    virtual ~RunLoop();

    // Queue a call to run on the user-interface thread. Thread-safe.
    virtual void post(Callback call) = 0;

    // One-shot timer: call once after delayMs milliseconds (negative delays count as 0).
    virtual TimerId startTimer(int delayMs, Callback call) = 0;
    // Cancel a pending timer; unknown or already fired ids are ignored.
    virtual void cancelTimer(TimerId id) = 0;

    // Per-frame tick; subscribers are called in subscription order on every frame.
    virtual TickId subscribeTick(Callback onFrame) = 0;
    virtual void unsubscribeTick(TickId id) = 0;

    // Milliseconds since an arbitrary fixed origin.
    virtual double now() const = 0;

    // The run loop in force for the process. Set by the application or by a test.
    static RunLoop& current();
    static bool hasCurrent();
    static void setCurrent(RunLoop* loop);

    // Posts to the given loop if it is still alive. Threads that hold on to a loop beyond the call
    // that started them post through this: a call for a loop that has gone (the program is ending)
    // is dropped instead of reaching freed memory. Returns whether the call was queued.
    static bool postIfAlive(RunLoop* loop, Callback call);

protected:
    RunLoop();
    // Takes the loop out of the live set, waiting for posts in progress. Derived destructors call
    // it first, before their own members go (a class derived from a concrete loop too, before its
    // destructor hands the object's dispatch on to the base's); the base destructor calls it again
    // harmlessly.
    void retire();
};

} // namespace trelix
