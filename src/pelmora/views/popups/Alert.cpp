/*
 * Passes alerts and questions to one NotificationInterface shared by the whole program. The first
 * show or choose creates it with the factory held at that moment, and later calls reuse it until
 * resetForTests drops it.
 */
#include "pelmora/views/popups/Alert.h"

#include <memory>

namespace pelmora {

namespace {
std::unique_ptr<NotificationInterface>& shared() {
    static std::unique_ptr<NotificationInterface> instance;
    return instance;
}

// How the shared interface's context is made when it is created.
NotificationInterface::BackendFactory& backends() {
    static NotificationInterface::BackendFactory factory;
    return factory;
}
} // namespace

void Alert::show(const QString& title, const QString& message, QObject*, bool) {
    if (!shared())
        shared() = std::make_unique<NotificationInterface>(backends());
    shared()->alert(title, message);
}

void Alert::choose(const QString& title, const QString& message, const QStringList& choices,
                   std::function<void(int)> chosen) {
    if (!shared())
        shared() = std::make_unique<NotificationInterface>(backends());
    shared()->choose(title, message, choices, std::move(chosen));
}

void Alert::resetForTests(NotificationInterface::BackendFactory factory) {
    // The factory is read only when an instance is made, so the old instance has to go before a
    // new factory can count.
    shared().reset();
    backends() = std::move(factory);
}

} // namespace pelmora
