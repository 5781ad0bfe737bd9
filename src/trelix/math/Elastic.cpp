#include "trelix/math/Elastic.h"

#include <cmath>

namespace trelix {

namespace {

constexpr double kTwoPi = 2 * 3.14159265358979323846;

struct Shape {
    double a; // amplitude
    double p; // period
    double s; // phase
};

// Period defaults to periodFactor * d. An amplitude that is missing, not positive or below the size
// of the change becomes the change itself with a quarter-period phase.
Shape shape(double c, double d, double a, double p, double periodFactor) {
    if (p == Elastic::NOT_GIVEN || p <= 0)
        p = d * periodFactor;
    if (a == Elastic::NOT_GIVEN || a <= 0 || a < std::abs(c))
        return Shape{c, p, p / 4};
    return Shape{a, p, p / kTwoPi * std::asin(c / a)};
}

} // namespace

double Elastic::easeIn(double t, double b, double c, double d) {
    return easeIn(t, b, c, d, NOT_GIVEN, NOT_GIVEN);
}

double Elastic::easeIn(double t, double b, double c, double d, double a, double p) {
    if (t == 0)
        return b;
    t /= d;
    if (t == 1)
        return b + c;
    const Shape k = shape(c, d, a, p, 0.3);
    t -= 1;
    return -(k.a * std::pow(2.0, 10 * t) * std::sin((t * d - k.s) * kTwoPi / k.p)) + b;
}

double Elastic::easeOut(double t, double b, double c, double d) {
    return easeOut(t, b, c, d, NOT_GIVEN, NOT_GIVEN);
}

double Elastic::easeOut(double t, double b, double c, double d, double a, double p) {
    if (t == 0)
        return b;
    t /= d;
    if (t == 1)
        return b + c;
    const Shape k = shape(c, d, a, p, 0.3);
    return k.a * std::pow(2.0, -10 * t) * std::sin((t * d - k.s) * kTwoPi / k.p) + c + b;
}

double Elastic::easeInOut(double t, double b, double c, double d) {
    return easeInOut(t, b, c, d, NOT_GIVEN, NOT_GIVEN);
}

double Elastic::easeInOut(double t, double b, double c, double d, double a, double p) {
    if (t == 0)
        return b;
    t /= d / 2;
    if (t == 2)
        return b + c;
    const Shape k = shape(c, d, a, p, 0.3 * 1.5);
    t -= 1;
    if (t < 0)
        return -0.5 * (k.a * std::pow(2.0, 10 * t) * std::sin((t * d - k.s) * kTwoPi / k.p)) + b;
    return k.a * std::pow(2.0, -10 * t) * std::sin((t * d - k.s) * kTwoPi / k.p) * 0.5 + c + b;
}

} // namespace trelix
