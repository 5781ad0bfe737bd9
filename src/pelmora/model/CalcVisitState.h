#pragma once

#include <QString>
#include <optional>

namespace pelmora {

// The calculator's per-visit working state: it belongs to one calculator screen and starts afresh
// with each visit. Texts that start without a value are empty.
struct CalcVisitState {
    QString patientName;
    QString patientWeight;
    QString patientSex = QStringLiteral("Masc"); // "Masc" is male, any other caption female
    std::optional<double> imc;                   // rounded to one decimal
    std::optional<double> selectedWeight;        // kg used by the last energy computation
    QString selectedWeightDescription;
    QString calcType; // "bolso" or "harris"
    QString activityDescription;
    QString temperatureDescription;
    QString injuryDescription;
    QString infusionType; // "Contínua" or "Intermitente"
    QString infusionsCountPerDay;
    // Label of the infusion time of the last speed computation; none when no speed was computed
    // since the last change of state.
    std::optional<QString> infusionVelocity;
};

} // namespace pelmora
