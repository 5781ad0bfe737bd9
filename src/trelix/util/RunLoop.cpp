#include "trelix/util/RunLoop.h"

#include <atomic>
#include <stdexcept>

namespace trelix {

namespace {
std::atomic<RunLoop*> currentLoop{nullptr};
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
