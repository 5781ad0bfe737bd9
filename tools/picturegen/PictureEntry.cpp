/*
 * Turns the text of the picture list into entries, stopping at the first bad line; entries read
 * before it stay in out.
 */
#include "PictureEntry.h"

#include <QStringList>

namespace pelmora {

bool PictureEntry::parseList(const QString& text, QList<PictureEntry>& out, QString& error) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        // Splits the untrimmed line, because trimming would drop the last tab of an entry with an
        // empty note and leave 7 fields. The note is trimmed afterwards.
        const QStringList f = lines[i].split(QLatin1Char('\t'));
        if (f.size() != 8) {
            error =
                QStringLiteral("line %1: expected 8 tab-separated fields, found %2").arg(i + 1).arg(f.size());
            return false;
        }
        PictureEntry entry{f[0], f[1], f[2], QColor(f[3]), QColor(f[4]), f[5], f[6], f[7].trimmed()};
        if (!entry.main.isValid() || !entry.second.isValid()) {
            error = QStringLiteral("line %1: invalid colour").arg(i + 1);
            return false;
        }
        out.append(entry);
    }
    return true;
}

} // namespace pelmora
