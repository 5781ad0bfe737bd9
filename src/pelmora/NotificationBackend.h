#pragma once

#include <QString>

namespace pelmora {

// One context of the native mail-and-alert extension. Each platform provides one; tests record.
class NotificationBackend {
public:
    virtual ~NotificationBackend() = default;
    // Opens the mail composer with the subject and the HTML body, no recipient; returns at once.
    virtual void sendMail(const QString& subject, const QString& message) = 0;
    // Shows a native modal dialog with the title and the message; returns at once.
    virtual void alert(const QString& title, const QString& message) = 0;
};

} // namespace pelmora
