#pragma once

namespace trelix {

// Exponential easing (base 2, exponent 10). The ends are exact: t = 0 gives b in easeIn and
// easeInOut, t = d gives b + c in easeOut and easeInOut. t is the frame, b the start value, c the change, d
// the length in frames.
class Expo {
public:
    Expo() = delete;

    static double easeIn(double t, double b, double c, double d);
    static double easeOut(double t, double b, double c, double d);
    static double easeInOut(double t, double b, double c, double d);
};

} // namespace trelix
