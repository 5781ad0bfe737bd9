/*
 * Builds a result mail's subject; the separator before the date comes from the mail kind, so an
 * empty kind leaves none.
 */
#include "pelmora/model/MailContent.h"

namespace pelmora {

QString MailContent::subjectFor(Section section, const QDate& date) {
    return QStringLiteral("Aplicativo Pelmora BR: ") + SectionNames::mailKind(section) +
           QStringLiteral("%1/%2/%3").arg(date.day()).arg(date.month()).arg(date.year());
}

} // namespace pelmora
