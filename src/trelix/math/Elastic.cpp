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

// The oscillation at normalised time t under the envelope 2^exponent.
double wave(const Shape& k, double t, double d, double exponent) {
    return k.a * std::pow(2.0, exponent) * std::sin((t * d - k.s) * kTwoPi / k.p);
}

// Time 0 and the duration give the start and end values exactly; between them, curve(t / d).
template <class Curve> double withExactEnds(double t, double b, double c, double d, Curve curve) {
    if (t == 0)
        return b;
    t /= d;
    if (t == 1)
        return b + c;
    return curve(t);
}

} // namespace

double Elastic::easeIn(double t, double b, double c, double d) {
    return easeIn(t, b, c, d, NOT_GIVEN, NOT_GIVEN);
}

double Elastic::easeIn(double t, double b, double c, double d, double a, double p) {
    return withExactEnds(t, b, c, d, [&](double u) {
        const Shape k = shape(c, d, a, p, 0.3);
        u -= 1;
        return -wave(k, u, d, 10 * u) + b;
    });
}

double Elastic::easeOut(double t, double b, double c, double d) {
    return easeOut(t, b, c, d, NOT_GIVEN, NOT_GIVEN);
}

double Elastic::easeOut(double t, double b, double c, double d, double a, double p) {
    return withExactEnds(t, b, c, d, [&](double u) {
        const Shape k = shape(c, d, a, p, 0.3);
        return wave(k, u, d, -10 * u) + c + b;
    });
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
        return -0.5 * wave(k, t, d, 10 * t) + b;
    return wave(k, t, d, -10 * t) * 0.5 + c + b;
}

} // namespace trelix
