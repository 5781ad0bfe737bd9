/*
 * Keeps one NotificationInterface, created by the first show and reused by later ones, and hands
 * it each title and message.
 */
#include "pelmora/views/popups/Alert.h"

#include "pelmora/NotificationInterface.h"

#include <memory>

namespace pelmora {

namespace {
// Returned by reference so that callers can fill or reset the pointer itself.
std::unique_ptr<NotificationInterface>& shared() {
    static std::unique_ptr<NotificationInterface> instance;
    return instance;
}
} // namespace

void Alert::show(const QString& title, const QString& message, QObject*, bool) {
    if (!shared())
        shared() = std::make_unique<NotificationInterface>();
    shared()->alert(title, message);
}

void Alert::resetForTests() {
    shared().reset();
}

} // namespace pelmora
