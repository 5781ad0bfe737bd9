/*
 * Turns a typed height or weight into a ready alert text or nothing, with the numbers in the range
 * messages taken from the same constants that the checks compare against.
 */
#include "pelmora/model/BodyLimits.h"

#include "pelmora/model/NumberText.h"

namespace pelmora {

namespace {
// Below this a height can only be metres: no adult measures 3 cm.
constexpr double kMetresBelow = 3;
} // namespace

QString BodyLimits::heightInMetresMessage() {
    return QStringLiteral("Coloque a altura em centímetros (ex.: 168).");
}

QString BodyLimits::heightOutOfBoundsMessage() {
    return QStringLiteral("Coloque uma altura entre %1 e %2 cm.").arg(kMinHeightCm).arg(kMaxHeightCm);
}

QString BodyLimits::weightOutOfBoundsMessage() {
    return QStringLiteral("Coloque um peso entre %1 e %2 kg.").arg(kMinWeightKg).arg(kMaxWeightKg);
}

std::optional<QString> BodyLimits::heightRefusal(const QString& text) {
    const std::optional<double> read = NumberText::readDecimal(text);
    // This test needs the decimals and must come first: 1,68 is caught here, while its whole part,
    // 1, would only earn the range message.
    if (read && *read > 0 && *read < kMetresBelow)
        return heightInMetresMessage();
    const std::optional<double> cm = NumberText::leadingInteger(text);
    if (!read || !cm || *cm < kMinHeightCm || *cm > kMaxHeightCm)
        return heightOutOfBoundsMessage();
    return std::nullopt;
}

std::optional<QString> BodyLimits::weightRefusal(const QString& text) {
    const std::optional<double> kg = NumberText::readDecimal(text);
    // Unlike the height, the fraction counts here: 300,5 kg is refused, yet 230,5 cm passes as
    // 230.
    if (!kg || *kg < kMinWeightKg || *kg > kMaxWeightKg)
        return weightOutOfBoundsMessage();
    return std::nullopt;
}

} // namespace pelmora
