#pragma once

#include "trelix/events/Event.h"

class QObject;

namespace pelmora {

// The application's own event; its one type asks the screen holding a list to open its picker for
// the row that sent it.
class PelmoraEvent : public trelix::Event {
public:
    static inline const std::string SHOW_POPUP_LIST = "SHOW_POPUP_LIST";

    explicit PelmoraEvent(const std::string& type, bool bubbles = false, bool cancelable = false,
                          QObject* origin = nullptr)
        : trelix::Event(type, bubbles, cancelable), origin_(origin) {}

    // The element that sent the event (a list row), if any.
    QObject* origin() const { return origin_; }

    std::unique_ptr<trelix::Event> clone() const override { return std::make_unique<PelmoraEvent>(*this); }

private:
    QObject* origin_;
};

} // namespace pelmora
