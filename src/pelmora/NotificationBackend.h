#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace pelmora {

// One context of the native mail-and-alert extension. Each platform provides one; tests record.
class NotificationBackend {
public:
    // How a mail's hand-off ended: a composer took it, none was there to take it, or the draft
    // could not be written (a full or protected storage), so no composer was tried.
    enum class MailOutcome { Taken, NoComposer, NotWritten };
    // Called once, at once or later, with how the hand-off ended.
    using MailHandedOver = std::function<void(MailOutcome outcome)>;
    // Called once with the index of the choice pressed; the last choice is the one that closes.
    using Chosen = std::function<void(int choice)>;

    virtual ~NotificationBackend() = default;
    // Opens the mail composer with the subject and the HTML body, no recipient; returns at once.
    virtual void sendMail(const QString& subject, const QString& message, MailHandedOver handedOver) = 0;
    // Shows a native modal dialog with the title and the message; returns at once.
    virtual void alert(const QString& title, const QString& message) = 0;
    // The same dialog with a button for each choice instead of the single one; returns at once.
    virtual void choose(const QString& title, const QString& message, const QStringList& choices,
                        Chosen chosen) = 0;
};

} // namespace pelmora
