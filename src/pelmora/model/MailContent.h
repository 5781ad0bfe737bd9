#pragma once

#include <QString>

namespace pelmora {

// A composed result mail: what the mail composer, a PDF or a printout receives.
struct MailContent {
    QString subject;
    QString body; // HTML

    // "Aplicativo Pelmora BR: " + kind + the device's date as day/month/year without leading
    // zeros ("KVS - " on the fifth of March 2026 gives "... KVS - 5/3/2026").
    static QString subjectFor(const QString& kind);
};

} // namespace pelmora
