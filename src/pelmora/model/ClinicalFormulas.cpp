/*
 * Pure arithmetic on the arguments, so the caller must bring weight, height and age in the right
 * units; a height of 0 is not caught in bmi. bmi rounds before bmiDescription picks the class, so
 * the sentence agrees with the number shown.
 */
#include "pelmora/model/ClinicalFormulas.h"

#include "pelmora/model/NumberText.h"

namespace pelmora {

double ClinicalFormulas::bmi(double weightKg, double heightM) {
    // Scaling by 10 keeps one decimal: 70 kg at 1.75 m gives 22.857, then 228.57, 229 and 22.9.
    return NumberText::roundHalfUp(weightKg / (heightM * heightM) * 10.0) / 10.0;
}

QString ClinicalFormulas::bmiDescription(double b) {
    if (b < 18.5)
        return QStringLiteral("Nível de IMC: Abaixo do peso.");
    // 25.0 itself still counts as normal weight, whereas the other limits belong to the class
    // above them.
    if (b <= 25)
        return QStringLiteral("Nível de IMC: Peso normal.");
    if (b < 30)
        return QStringLiteral("Nível de IMC: Sobrepeso.");
    if (b < 35)
        return QStringLiteral("Nível de IMC: Obesidade grau 1.");
    if (b < 40)
        return QStringLiteral("Nível de IMC: Obesidade grau 2.");
    return QStringLiteral("Nível de IMC: Obesidade grau 3.");
}

double ClinicalFormulas::idealWeight(double heightCm, bool male) {
    const double inches = heightCm * 0.3937008;
    return male ? 51.65 + 1.85 * (inches - 60) : 48.67 + 1.65 * (inches - 60);
}

double ClinicalFormulas::basalEnergy(double weightKg, double heightCm, double ageYears, bool male) {
    return male ? 66 + 13.7 * weightKg + 5 * heightCm - 6.8 * ageYears
                : 655 + 9.6 * weightKg + 1.7 * heightCm - 4.7 * ageYears;
}

std::optional<double> ClinicalFormulas::water(double density, double volumeMl) {
    // A range of percentages is averaged: 1000 mL at density 1 gives (800 + 860) / 2 = 830 mL.
    const auto percent = [volumeMl](double p) { return p / 100 * volumeMl; };
    // The densities are compared exactly, as stored for the product.
    if (density >= 1 && density <= 1.2)
        return (percent(80) + percent(86)) / 2;
    if (density == 1.3)
        return percent(73);
    if (density == 1.5)
        return (percent(76) + percent(78)) / 2;
    if (density == 2)
        return (percent(69) + percent(71)) / 2;
    return std::nullopt;
}

} // namespace pelmora
