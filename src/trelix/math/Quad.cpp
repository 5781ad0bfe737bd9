/*
 * Eases along parabolas, joining two halves at the midpoint in easeInOut.
 */
#include "trelix/math/Quad.h"

namespace trelix {

double Quad::easeIn(double t, double b, double c, double d) {
    t /= d;
    return c * t * t + b;
}

double Quad::easeOut(double t, double b, double c, double d) {
    t /= d;
    return -c * t * (t - 2) + b;
}

double Quad::easeInOut(double t, double b, double c, double d) {
    t /= d / 2;
    if (t < 1)
        return c / 2 * t * t + b;
    // At t = d / 2 this gives 0, hence b + c / 2.
    t -= 1;
    return -c / 2 * (t * (t - 2) - 1) + b;
}

} // namespace trelix
