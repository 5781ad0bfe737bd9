#pragma once

#include "pelmora/NotificationBackend.h"

#include <QString>

namespace pelmora {

// The mail-and-alert extension on a desktop: alerts are window-modal message boxes that never block
// the caller; mails are drafts written to the outbox folder and handed to the desktop's mail program.
class DesktopNotificationBackend : public NotificationBackend {
public:
    DesktopNotificationBackend() = default;

    void sendMail(const QString& subject, const QString& message, MailHandedOver handedOver) override;
    void alert(const QString& title, const QString& message) override;
    void choose(const QString& title, const QString& message, const QStringList& choices,
                Chosen chosen) override;

    // Folder of the drafts, inside the storage directory.
    static QString outboxDir();
    // Writes the draft, readable by the user alone in a folder of the user's alone, and returns its
    // path; empty when it could not be written. Drafts older than a day are removed first.
    static QString writeDraft(const QString& subject, const QString& message);
    // Removes drafts older than a day; the start-up calls it, so no draft lies about for long.
    static void removeOldDrafts();
};

} // namespace pelmora
