#pragma once

#include <QString>
#include <optional>

namespace pelmora {

// The adult heights and weights for which the calculator's equations (body-mass index, ideal
// weight, Harris-Benedict) give meaningful figures, and the refusal of a typed text outside them.
// The questionnaires' weight and height take the same bounds.
class BodyLimits {
public:
    BodyLimits() = delete;

    static constexpr double kMinHeightCm = 120;
    static constexpr double kMaxHeightCm = 230;
    static constexpr double kMinWeightKg = 25;
    static constexpr double kMaxWeightKg = 300;

    // The alert message for a height text in centimetres, or none when the height is within the
    // bounds. A value under 3 reads as metres ("1,68") and is asked for again in centimetres. The
    // whole number at the start is the height, as the body-mass index reads it.
    static std::optional<QString> heightRefusal(const QString& text);
    // The alert message for a weight text in kilograms (decimal comma or point), or none when the
    // weight is within the bounds.
    static std::optional<QString> weightRefusal(const QString& text);

    static QString heightInMetresMessage();
    static QString heightOutOfBoundsMessage();
    static QString weightOutOfBoundsMessage();
};

} // namespace pelmora
