/*
 * Keeps two process-wide records: the current loop in an atomic pointer, and the set of live loops
 * behind a mutex. Construction enters a loop in the set, and retire takes it out again.
 * postIfAlive looks a loop up in that set before it touches it.
 */
#include "trelix/util/RunLoop.h"

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>

namespace trelix {

namespace {
std::atomic<RunLoop*> currentLoop{nullptr};

// The live loops. Never destroyed, so that worker threads still running while the program ends
// find them intact.
std::mutex& liveMutex() {
    static auto* m = new std::mutex;
    return *m;
}
std::set<RunLoop*>& liveLoops() {
    static auto* loops = new std::set<RunLoop*>;
    return *loops;
}
} // namespace

RunLoop::RunLoop() {
    std::lock_guard<std::mutex> lock(liveMutex());
    liveLoops().insert(this);
}

RunLoop::~RunLoop() {
    retire();
}

void RunLoop::retire() {
    std::lock_guard<std::mutex> lock(liveMutex());
    liveLoops().erase(this);
    RunLoop* self = this;
    // Clears the current loop only if it is this one; another loop installed meanwhile stays in
    // force.
    currentLoop.compare_exchange_strong(self, nullptr);
}

bool RunLoop::postIfAlive(RunLoop* loop, Callback call) {
    std::lock_guard<std::mutex> lock(liveMutex());
    if (!loop || !liveLoops().count(loop))
        return false;
    // The mutex is held across post, so retire cannot finish in the middle of it. An
    // implementation of post must not create or retire a loop or call postIfAlive, since that
    // would lock the same non-recursive mutex again.
    loop->post(std::move(call));
    return true;
}

RunLoop& RunLoop::current() {
    RunLoop* loop = currentLoop.load();
    if (!loop)
        throw std::logic_error("No RunLoop is set: call RunLoop::setCurrent first");
    return *loop;
}

bool RunLoop::hasCurrent() {
    return currentLoop.load() != nullptr;
}

void RunLoop::setCurrent(RunLoop* loop) {
    currentLoop.store(loop);
}

} // namespace trelix
