/*
 * Supplies the starting rows and formats a weight for display, on a copy because replace() edits
 * the string in place.
 */
#include "pelmora/model/WeightRow.h"

namespace pelmora {

QList<WeightRow> WeightRow::initialRows() {
    return {{QStringLiteral("Peso Atual"), 0.0, {}}, {QStringLiteral("Peso Ideal"), 0.0, {}}};
}

QString WeightRow::weightText() const {
    if (labelValue.isEmpty())
        return {};
    QString text = labelValue;
    return text.replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" kg");
}

} // namespace pelmora
