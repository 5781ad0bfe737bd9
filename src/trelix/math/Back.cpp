/*
 * Computes cubic easing curves whose s term carries the value past an end; the forms without s
 * pass on the default. Time is divided by d, so d must not be zero.
 */
#include "trelix/math/Back.h"

namespace trelix {

double Back::easeIn(double t, double b, double c, double d) {
    return easeIn(t, b, c, d, DEFAULT_BACK_FACTOR);
}

double Back::easeIn(double t, double b, double c, double d, double s) {
    t /= d;
    // Dips behind the start first: with the default s, halfway gives about b - 0.088 * c.
    return c * t * t * ((s + 1) * t - s) + b;
}

double Back::easeOut(double t, double b, double c, double d) {
    return easeOut(t, b, c, d, DEFAULT_BACK_FACTOR);
}

double Back::easeOut(double t, double b, double c, double d, double s) {
    t = t / d - 1;
    return c * (t * t * ((s + 1) * t + s) + 1) + b;
}

double Back::easeInOut(double t, double b, double c, double d) {
    return easeInOut(t, b, c, d, DEFAULT_BACK_FACTOR);
}

double Back::easeInOut(double t, double b, double c, double d, double s) {
    // An s equal to the default counts as not given, even if passed explicitly, and takes the
    // program-wide factor.
    if (s == DEFAULT_BACK_FACTOR)
        s = BACK_FACTOR;
    s *= 1.525;
    t /= d / 2;
    if (t < 1)
        return c / 2 * (t * t * ((s + 1) * t - s)) + b;
    t -= 2;
    return c / 2 * (t * t * ((s + 1) * t + s) + 2) + b;
}

} // namespace trelix
