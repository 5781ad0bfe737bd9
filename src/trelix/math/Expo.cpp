/*
 * Computes exponential easing from powers of two, with explicit tests where the curve misses its
 * ends.
 */
#include "trelix/math/Expo.h"

#include <cmath>

namespace trelix {

double Expo::easeIn(double t, double b, double c, double d) {
    // Without the test, t = 0 would give b + c / 1024.
    return t == 0 ? b : c * std::pow(2.0, 10 * (t / d - 1)) + b;
}

double Expo::easeOut(double t, double b, double c, double d) {
    return t == d ? b + c : c * (-std::pow(2.0, -10 * t / d) + 1) + b;
}

double Expo::easeInOut(double t, double b, double c, double d) {
    if (t == 0)
        return b;
    if (t == d)
        return b + c;
    t /= d / 2;
    if (t < 1)
        return c / 2 * std::pow(2.0, 10 * (t - 1)) + b;
    t -= 1;
    return c / 2 * (-std::pow(2.0, -10 * t) + 2) + b;
}

} // namespace trelix
