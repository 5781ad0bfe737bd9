#include "trelix/util/TickList.h"

#include <algorithm>

namespace trelix {

TickList::TickId TickList::subscribe(Callback onFrame) {
    const TickId id = nextTick_++;
    ticks_.emplace_back(id, std::move(onFrame));
    return id;
}

void TickList::unsubscribe(TickId id) {
    std::erase_if(ticks_, [id](const auto& t) { return t.first == id; });
}

void TickList::dispatch() {
    // Walk a snapshot of the ids, so that the list may change while the frame runs.
    std::vector<TickId> ids;
    ids.reserve(ticks_.size());
    for (const auto& t : ticks_)
        ids.push_back(t.first);
    for (TickId id : ids) {
        auto it = std::find_if(ticks_.begin(), ticks_.end(), [id](const auto& t) { return t.first == id; });
        if (it == ticks_.end())
            continue;
        Callback call = it->second; // a copy: the subscriber may unsubscribe itself while running
        call();
    }
}

} // namespace trelix
