#pragma once

namespace trelix {

// Spring-like easing with an amplitude a and a period p. t is the frame, b the start value, c the
// change, d the length in frames. t = 0 gives b and the last frame b + c exactly.
class Elastic {
public:
    // Marks an amplitude or period that the caller did not give.
    static constexpr double NOT_GIVEN = 999999;

    Elastic() = delete;

    static double easeIn(double t, double b, double c, double d);
    static double easeIn(double t, double b, double c, double d, double a, double p = NOT_GIVEN);
    static double easeOut(double t, double b, double c, double d);
    static double easeOut(double t, double b, double c, double d, double a, double p = NOT_GIVEN);
    static double easeInOut(double t, double b, double c, double d);
    static double easeInOut(double t, double b, double c, double d, double a, double p = NOT_GIVEN);
};

} // namespace trelix
