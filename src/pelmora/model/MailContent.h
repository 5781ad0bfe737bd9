#pragma once

#include "pelmora/model/SectionNames.h"

#include <QDate>
#include <QString>

namespace pelmora {

// A composed result mail: what the mail composer, a PDF or a printout receives.
struct MailContent {
    QString subject;
    QString body; // HTML

    // "Aplicativo Pelmora BR: " + the section's mail kind + the date as day/month/year without
    // leading zeros ("KVS - " on the fifth of March 2026 gives "... KVS - 5/3/2026").
    static QString subjectFor(Section section, const QDate& date);
};

} // namespace pelmora
