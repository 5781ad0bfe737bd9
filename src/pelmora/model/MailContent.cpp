/*
 * Builds the mail subject; kind stays outside the arg() pattern, so a "%1" in it is not replaced.
 */
#include "pelmora/model/MailContent.h"

#include "pelmora/util/DeviceClock.h"

namespace pelmora {

QString MailContent::subjectFor(const QString& kind) {
    const QDate today = DeviceClock::today();
    return QStringLiteral("Aplicativo Pelmora BR: ") + kind +
           QStringLiteral("%1/%2/%3").arg(today.day()).arg(today.month()).arg(today.year());
}

} // namespace pelmora
