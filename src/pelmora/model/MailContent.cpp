#include "pelmora/model/MailContent.h"

#include "pelmora/util/DeviceClock.h"

namespace pelmora {

QString MailContent::subjectFor(Section section) {
    return subjectFor(section, DeviceClock::today());
}

QString MailContent::subjectFor(Section section, const QDate& date) {
    return QStringLiteral("Aplicativo Pelmora BR: ") + SectionNames::mailKind(section) +
           QStringLiteral("%1/%2/%3").arg(date.day()).arg(date.month()).arg(date.year());
}

} // namespace pelmora
