#pragma once

#include "pelmora/model/CalcGenericModel.h"
#include "pelmora/model/WeightRow.h"
#include "trelix/util/Value.h"

#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace pelmora {

using DatabaseRows = std::vector<trelix::Object>;

// The calculator's application-wide working state, shared by the calculator screen and all its
// panels and kept from one visit to the next. Numbers and lists that start without a value are
// empty optionals; texts that start without a value are empty.
struct CalcSharedState {
    static QString daysInfusionPlaceholder() {
        return QStringLiteral("Meta de Velocidade de Infusão Contínua: --");
    }

    // Rows loaded once per run for step 3 (none until loaded).
    std::optional<DatabaseRows> clinicSituations;
    std::optional<DatabaseRows> clinicSituationProducts;
    std::optional<DatabaseRows> allProducts;

    QString USED_FORMULA;
    QString patientHeight;
    QString IMC;
    QString imcDescription;
    QString patientActualWeight;
    QString patientIdealWeight;
    QList<WeightRow> weightsCollection = WeightRow::initialRows();

    CalcGenericModel selectedKCal;
    std::optional<double> NET; // kcal per day, not rounded
    QString NET_VALUE;

    CalcGenericModel selectedClinicSituation;
    CalcGenericModel selectedClinicSituationProduct;
    CalcGenericModel selectedProduct;
    // The product of the results; its value is the energy density in kcal per mL.
    CalcGenericModel finalProduct;
    std::optional<double> qt_prot_ml;

    std::optional<double> VolumeInfusionPerDay; // mL per day, not rounded
    QString VolumeInfusionPerDayLabel;
    QString QuantityProteins;
    QString QuantityWater;
    QString QuantityWaterLabel;

    CalcGenericModel selectedVolumeTime;
    int daysInfusion = 0;
    QString daysInfusionVolume = daysInfusionPlaceholder();
    std::optional<QString> INFUSION_TYPE;
    CalcGenericModel selectedContinuedInfusionTime;
    CalcGenericModel selectedInfusionCount;
    CalcGenericModel selectedIntermittendInfusionTime;
    QString InfusionBomb;
    QString InfusionBombSpeed;
};

} // namespace pelmora
