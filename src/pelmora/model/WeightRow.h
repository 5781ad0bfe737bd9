#pragma once

#include <QList>
#include <QString>

namespace pelmora {

// A row of step 1's weight list: "Peso Atual" or "Peso Ideal", the weight in kg used by the energy
// computations, and the weight as shown (one decimal), empty until a BMI has been computed.
struct WeightRow {
    QString label;
    double value = 0.0;
    QString labelValue;

    bool operator==(const WeightRow& other) const = default;

    // The weight as the list shows it, with a decimal comma ("64,5 kg"); empty before a BMI.
    QString weightText() const;

    // The two rows before any BMI: both weights 0 and nothing to show.
    static QList<WeightRow> initialRows();
};

} // namespace pelmora
