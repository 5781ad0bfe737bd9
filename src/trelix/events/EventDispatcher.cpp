/*
 * Keeps the listeners of all types in one list in registration order and picks out the matching
 * ones at dispatch. Ids count up from 1 across types, and removal does not free them for reuse.
 */
#include "trelix/events/EventDispatcher.h"

#include <algorithm>

namespace trelix {

EventDispatcher::ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener) {
    const ListenerId id = nextId_++;
    entries_.push_back(Entry{id, type, std::move(listener)});
    return id;
}

// Does nothing when the id exists but under another type.
void EventDispatcher::removeEventListener(const std::string& type, ListenerId id) {
    std::erase_if(entries_, [&](const Entry& e) { return e.id == id && e.type == type; });
}

void EventDispatcher::removeEventListener(ListenerId id) {
    std::erase_if(entries_, [&](const Entry& e) { return e.id == id; });
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.type == type; });
}

void EventDispatcher::dispatchEvent(const Event& event) {
    // Copies are called, because a listener may add or remove entries and so move or destroy the
    // elements being looped over.
    std::vector<std::pair<ListenerId, Listener>> snapshot;
    for (const auto& e : entries_)
        if (e.type == event.type())
            snapshot.emplace_back(e.id, e.listener);
    for (auto& [id, listener] : snapshot) {
        // Looked up in the live list before each call, so a listener removed by an earlier one is
        // skipped.
        const bool stillThere = std::any_of(entries_.begin(), entries_.end(), [&, lid = id](const Entry& e) {
            return e.id == lid && e.type == event.type();
        });
        if (stillThere)
            listener(event);
    }
}

} // namespace trelix
