#pragma once

#include <memory>
#include <string>

namespace trelix {

// A notification with a text type, as the library's event sources send them.
class Event {
public:
    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }

    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    virtual std::unique_ptr<Event> clone() const { return std::make_unique<Event>(*this); }

private:
    std::string type_;
    bool bubbles_;
    bool cancelable_;
};

} // namespace trelix
