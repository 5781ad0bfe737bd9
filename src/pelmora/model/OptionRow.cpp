/*
 * Converts a row to and from a picker's map; a missing key reads back as an empty label or an
 * invalid value.
 */
#include "pelmora/model/OptionRow.h"

namespace pelmora {

QVariantMap OptionRow::toMap() const {
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}};
}

OptionRow OptionRow::fromMap(const QVariantMap& map) {
    return {map.value(QStringLiteral("label")).toString(), map.value(QStringLiteral("value"))};
}

} // namespace pelmora
