/*
 * Keeps an event dispatcher in a child object of each widget listened to, and walks a raised event
 * from its source up the parent chain. listen() creates that child on first use; the other calls
 * only look it up, so raising from a widget without listeners adds nothing to it. Removing the
 * last listener leaves the child in place.
 */
#include "platform/WidgetEvents.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace platform {

namespace {

// The listeners of one widget, kept as its hidden child so that they go with it.
class Listeners : public QObject {
public:
    explicit Listeners(QWidget* widget) : QObject(widget) { setObjectName(name()); }
    static QString name() { return QStringLiteral("platformWidgetEventListeners"); }
    // Shared so that a dispatch in progress outlives a listener that deletes the widget.
    std::shared_ptr<trelix::EventDispatcher> dispatcher = std::make_shared<trelix::EventDispatcher>();
};

Listeners* listenersOf(const QWidget* widget, bool make) {
    if (!widget)
        return nullptr;
    // Direct children only: a deeper search could return the listeners of a nested widget instead.
    auto* found = widget->findChild<Listeners*>(Listeners::name(), Qt::FindDirectChildrenOnly);
    if (!found && make)
        found = new Listeners(const_cast<QWidget*>(widget));
    return found;
}

} // namespace

WidgetEvents::ListenerId WidgetEvents::listen(QWidget* widget, const std::string& type, Listener listener) {
    Listeners* listeners = listenersOf(widget, true);
    // A null widget gives 0, which matches no listener since dispatcher ids start at 1.
    return listeners ? listeners->dispatcher->addEventListener(type, std::move(listener)) : 0;
}

// Each widget's dispatcher counts its own ids, so the id means something only together with the
// widget passed to listen().
void WidgetEvents::unlisten(QWidget* widget, ListenerId id) {
    if (Listeners* listeners = listenersOf(widget, false))
        listeners->dispatcher->removeEventListener(id);
}

bool WidgetEvents::isListening(const QWidget* widget, const std::string& type) {
    const Listeners* listeners = listenersOf(widget, false);
    return listeners && listeners->dispatcher->hasEventListener(type);
}

void WidgetEvents::raise(QWidget* from, const trelix::Event& event) {
    QPointer<QWidget> at(from);
    while (at) {
        // Read before delivery, so a listener that moves the widget to another parent does not
        // change the event's path. The guard ends the walk if this parent is deleted meanwhile.
        QPointer<QWidget> parent(at->parentWidget());
        if (Listeners* listeners = listenersOf(at, false)) {
            const std::shared_ptr<trelix::EventDispatcher> keep = listeners->dispatcher;
            keep->dispatchEvent(event);
            if (!at)
                return;
        }
        if (!event.bubbles())
            return;
        at = parent;
    }
}

} // namespace platform
