#pragma once

#include <QString>
#include <optional>

namespace pelmora {

// Number texts of the calculator and the readers of typed numbers. A text never shows "nan" or
// "inf": a number that is not finite is written "--".
class NumberText {
public:
    NumberText() = delete;

    // Rounds to the nearest integer; an exact half goes up (1612.5 -> 1613, -0.5 -> 0).
    static double roundHalfUp(double x);
    // Rounded half up and written without a decimal part: 1612.5 -> "1613".
    static QString whole(double x);
    // Point as separator, no trailing zeros, fewest digits that read back: 24.2 -> "24.2", 30 -> "30".
    static QString plain(double x);
    // Exactly one decimal with a point, the half going up: 70 -> "70.0", 64.46 -> "64.5".
    static QString oneDecimal(double x);

    // The text, white space around it allowed and its first comma taken as the decimal point, read
    // whole as a finite number; none when it does not read ("", "abc", "12kg", "inf").
    static std::optional<double> readDecimal(const QString& text);
    // The integer formed by the leading digits after leading white space ("170cm" -> 170); none
    // when the text does not start with a digit.
    static std::optional<double> leadingInteger(const QString& text);
};

} // namespace pelmora
