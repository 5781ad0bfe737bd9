#include "pelmora/model/WeightRow.h"

namespace pelmora {

QList<WeightRow> WeightRow::initialRows() {
    return {{QStringLiteral("Peso Atual"), 0.0, {}}, {QStringLiteral("Peso Ideal"), 0.0, {}}};
}

} // namespace pelmora
