#include "pelmora/views/popups/Alert.h"

#include "pelmora/NotificationInterface.h"

#include <memory>

namespace pelmora {

namespace {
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

void Alert::choose(const QString& title, const QString& message, const QStringList& choices,
                   std::function<void(int)> chosen) {
    if (!shared())
        shared() = std::make_unique<NotificationInterface>();
    shared()->choose(title, message, choices, std::move(chosen));
}

void Alert::resetForTests() {
    shared().reset();
}

} // namespace pelmora
