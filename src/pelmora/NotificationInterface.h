#pragma once

#include "pelmora/NotificationBackend.h"

#include <QString>
#include <functional>
#include <memory>

namespace pelmora {

// The only code that talks to the native mail-and-alert extension. Every instance creates its own
// extension context (a back-end) for the configured extension identifier.
class NotificationInterface {
public:
    using BackendFactory = std::function<std::unique_ptr<NotificationBackend>(const QString& extensionId)>;

    // The context is made by `factory` (tests hand in a recording back-end); an empty factory
    // makes the platform's.
    explicit NotificationInterface(const BackendFactory& factory = {});
    ~NotificationInterface();
    NotificationInterface(const NotificationInterface&) = delete;
    NotificationInterface& operator=(const NotificationInterface&) = delete;

    // `handedOver` learns how the hand-off ended (no composer, too, when there is no context).
    void sendMail(const QString& subject, const QString& message,
                  NotificationBackend::MailHandedOver handedOver = {});
    void alert(const QString& title, const QString& message);
    // An alert with a button per choice; `chosen` gets the pressed one's index.
    void choose(const QString& title, const QString& message, const QStringList& choices,
                NotificationBackend::Chosen chosen);

    static QString extensionId();

private:
    std::unique_ptr<NotificationBackend> backend_;
};

} // namespace pelmora
