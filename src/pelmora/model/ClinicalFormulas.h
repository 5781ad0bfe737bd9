#pragma once

#include <QString>
#include <optional>

namespace pelmora {

// The clinical equations of the calculator, free of any state. All arithmetic is in double.
class ClinicalFormulas {
public:
    ClinicalFormulas() = delete;

    // Body-mass index of a weight in kg and a height in m, rounded to one decimal (half up).
    static double bmi(double weightKg, double heightM);
    // The sentence naming the class of a rounded BMI ("Nível de IMC: Peso normal.").
    static QString bmiDescription(double bmi);
    // Ideal weight in kg for a height in whole centimetres; the same line also below 60 inches.
    static double idealWeight(double heightCm, bool male);
    // Harris-Benedict basal energy in kcal per day.
    static double basalEnergy(double weightKg, double heightCm, double ageYears, bool male);
    // Water offered by a daily volume of a product of energy density `density` (kcal per mL), for
    // the densities whose water content is known; none for any other density.
    static std::optional<double> water(double density, double volumeMl);
};

} // namespace pelmora
