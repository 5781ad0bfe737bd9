#pragma once

namespace trelix {

// Quartic easing. t is the frame, b the start value, c the change, d the length in frames.
class Quart {
public:
    Quart() = delete;

    static double easeIn(double t, double b, double c, double d);
    static double easeOut(double t, double b, double c, double d);
    static double easeInOut(double t, double b, double c, double d);
};

} // namespace trelix
