#include "trelix/math/Circ.h"

#include <algorithm>
#include <cmath>

namespace trelix {

namespace {
// Guards the square root against a frame outside [0, d], which would give NaN.
double root(double x) {
    return std::sqrt(std::max(0.0, x));
}
} // namespace

double Circ::easeIn(double t, double b, double c, double d) {
    t /= d;
    return -c * (root(1 - t * t) - 1) + b;
}

double Circ::easeOut(double t, double b, double c, double d) {
    t = t / d - 1;
    return c * root(1 - t * t) + b;
}

double Circ::easeInOut(double t, double b, double c, double d) {
    t /= d / 2;
    if (t < 1)
        return -c / 2 * (root(1 - t * t) - 1) + b;
    t -= 2;
    return c / 2 * (root(1 - t * t) + 1) + b;
}

} // namespace trelix
