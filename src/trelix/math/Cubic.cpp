/*
 * Evaluates cubic curves over time divided by d, which must not be zero.
 */
#include "trelix/math/Cubic.h"

namespace trelix {

double Cubic::easeIn(double t, double b, double c, double d) {
    t /= d;
    return c * t * t * t + b;
}

double Cubic::easeOut(double t, double b, double c, double d) {
    t = t / d - 1;
    return c * (t * t * t + 1) + b;
}

double Cubic::easeInOut(double t, double b, double c, double d) {
    t /= d / 2;
    if (t < 1)
        return c / 2 * t * t * t + b;
    // Runs from -1 to 0 in the second half, which joins the first at b + c / 2.
    t -= 2;
    return c / 2 * (t * t * t + 2) + b;
}

} // namespace trelix
