/*
 * Eases along quarter and half waves, turning the frame into an angle.
 */
#include "trelix/math/Sine.h"

#include <cmath>

namespace trelix {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

double Sine::easeIn(double t, double b, double c, double d) {
    return -c * std::cos(t / d * (kPi / 2)) + c + b;
}

double Sine::easeOut(double t, double b, double c, double d) {
    return c * std::sin(t / d * (kPi / 2)) + b;
}

double Sine::easeInOut(double t, double b, double c, double d) {
    // Halfway the cosine is about 0, hence about b + c / 2.
    return -c / 2 * (std::cos(kPi * t / d) - 1) + b;
}

} // namespace trelix
