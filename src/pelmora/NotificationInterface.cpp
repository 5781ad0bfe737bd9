/*
 * Passes mails, alerts and choices on to one back-end, made in the constructor and kept for the
 * object's life. Without one the calls stay harmless: a mail reports NoComposer, an alert is
 * dropped.
 */
#include "pelmora/NotificationInterface.h"

#include "pelmora/BuildConfig.h"
#include "pelmora/DesktopNotificationBackend.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcNotification, "pelmora.notification")

namespace pelmora {

namespace {

std::unique_ptr<NotificationBackend> defaultBackend(const QString&) {
    return std::make_unique<DesktopNotificationBackend>();
}

} // namespace

NotificationInterface::NotificationInterface(const BackendFactory& factory) {
    const QString id = extensionId();
    // Only an empty factory leads to the desktop back-end; one that returns null leaves `backend_`
    // null.
    backend_ = factory ? factory(id) : defaultBackend(id);
    if (!backend_)
        qCWarning(lcNotification) << "The mail-and-alert extension could not be created";
}

NotificationInterface::~NotificationInterface() = default;

void NotificationInterface::sendMail(const QString& subject, const QString& message,
                                     NotificationBackend::MailHandedOver handedOver) {
    // Calling an empty std::function throws, and the desktop back-end calls this one untested.
    if (!handedOver)
        handedOver = [](NotificationBackend::MailOutcome) {};
    // With no back-end, the report arrives before this call returns.
    if (backend_)
        backend_->sendMail(subject, message, std::move(handedOver));
    else
        handedOver(NotificationBackend::MailOutcome::NoComposer);
}

void NotificationInterface::alert(const QString& title, const QString& message) {
    if (backend_)
        backend_->alert(title, message);
}

void NotificationInterface::choose(const QString& title, const QString& message, const QStringList& choices,
                                   NotificationBackend::Chosen chosen) {
    // With no back-end, `chosen` is never called, so callers cannot count on an answer.
    if (backend_)
        backend_->choose(title, message, choices, std::move(chosen));
}

QString NotificationInterface::extensionId() {
    return QString::fromUtf8(BuildConfig::extensionId);
}

} // namespace pelmora
