#pragma once

#include <QString>

namespace pelmora {

// A composed result mail: what the mail composer, a PDF or a printout receives.
struct MailContent {
    QString subject;
    QString body; // HTML
};

} // namespace pelmora
