#pragma once

#include "trelix/util/RunLoop.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace trelix {

// The per-frame subscribers of a run loop, called in subscription order. A subscriber may
// subscribe or unsubscribe others, or itself, while a frame runs: those removed meanwhile are
// skipped, those added start on the next frame.
class TickList {
public:
    using Callback = RunLoop::Callback;
    using TickId = RunLoop::TickId;

    TickId subscribe(Callback onFrame);
    // Unknown ids are ignored.
    void unsubscribe(TickId id);
    // One frame: calls each subscriber once.
    void dispatch();

    bool empty() const { return ticks_.empty(); }
    std::size_t size() const { return ticks_.size(); }

private:
    TickId nextTick_ = 1;
    std::vector<std::pair<TickId, Callback>> ticks_;
};

} // namespace trelix
