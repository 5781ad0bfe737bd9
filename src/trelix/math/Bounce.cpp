/*
 * Builds the bounce from four parabolic arcs chosen by normalised time; the other two curves are
 * derived from easeOut.
 */
#include "trelix/math/Bounce.h"

namespace trelix {

double Bounce::easeOut(double t, double b, double c, double d) {
    t /= d;
    if (t < 1 / 2.75)
        return c * (7.5625 * t * t) + b;
    if (t < 2 / 2.75) {
        // Measures time from the arc's middle, where the value is 0.75 * c; at either end 7.5625 *
        // (0.5 / 2.75)^2 adds 0.25, back to the full change.
        t -= 1.5 / 2.75;
        return c * (7.5625 * t * t + 0.75) + b;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return c * (7.5625 * t * t + 0.9375) + b;
    }
    t -= 2.625 / 2.75;
    return c * (7.5625 * t * t + 0.984375) + b;
}

double Bounce::easeIn(double t, double b, double c, double d) {
    return c - easeOut(d - t, 0, c, d) + b;
}

double Bounce::easeInOut(double t, double b, double c, double d) {
    // Both halves start from 0 and b is added after the scaling, which would otherwise halve it
    // too.
    if (t < d / 2)
        return easeIn(t * 2, 0, c, d) * 0.5 + b;
    return easeOut(t * 2 - d, 0, c, d) * 0.5 + c * 0.5 + b;
}

} // namespace trelix
