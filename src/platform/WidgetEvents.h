#pragma once

#include "trelix/events/EventDispatcher.h"

#include <string>

class QWidget;

namespace platform {

// Application events raised from a widget: listeners are kept per widget, and an event that
// bubbles travels from the widget that raised it up through its parents, reaching every listener
// of its type on the way.
class WidgetEvents {
public:
    using Listener = trelix::EventDispatcher::Listener;
    using ListenerId = trelix::EventDispatcher::ListenerId;

    WidgetEvents() = delete;

    // Listens at `widget` for events of `type` raised there or, bubbling, below it. The listener
    // goes with the widget.
    static ListenerId listen(QWidget* widget, const std::string& type, Listener listener);
    static void unlisten(QWidget* widget, ListenerId id);
    static bool isListening(const QWidget* widget, const std::string& type);

    // Delivers the event at `from` and, when it bubbles, at each parent up to the window. A widget
    // deleted by a listener ends the journey.
    static void raise(QWidget* from, const trelix::Event& event);
};

} // namespace platform
