#pragma once

#include "trelix/events/Event.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace trelix {

// Keeps listeners per event type and calls them in registration order. Listeners are removed by
// the id that addEventListener returned (functions cannot be compared in C++).
class EventDispatcher {
public:
    using Listener = std::function<void(const Event&)>;
    using ListenerId = std::uint64_t;

    EventDispatcher() = default;
    virtual ~EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    ListenerId addEventListener(const std::string& type, Listener listener);
    void removeEventListener(const std::string& type, ListenerId id);
    // Removes the listener from every type it was registered for.
    void removeEventListener(ListenerId id);
    bool hasEventListener(const std::string& type) const;
    // Calls every listener of the event's type; listeners added or removed meanwhile take effect
    // from the next dispatch (a removed one is not called any more).
    void dispatchEvent(const Event& event);

private:
    struct Entry {
        ListenerId id;
        std::string type;
        Listener listener;
    };
    std::vector<Entry> entries_;
    ListenerId nextId_ = 1;
};

} // namespace trelix
