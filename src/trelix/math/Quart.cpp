/*
 * Eases along fourth powers of scaled time, mirrored for the slowing half.
 */
#include "trelix/math/Quart.h"

namespace trelix {

double Quart::easeIn(double t, double b, double c, double d) {
    t /= d;
    return c * t * t * t * t + b;
}

double Quart::easeOut(double t, double b, double c, double d) {
    t = t / d - 1;
    return -c * (t * t * t * t - 1) + b;
}

double Quart::easeInOut(double t, double b, double c, double d) {
    t /= d / 2;
    if (t < 1)
        return c / 2 * t * t * t * t + b;
    // At t = d / 2 this gives -1, hence b + c / 2.
    t -= 2;
    return -c / 2 * (t * t * t * t - 2) + b;
}

} // namespace trelix
