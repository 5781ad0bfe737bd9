/*
 * Adds the elapsed share t / d of the change to the start; d must not be zero.
 */
#include "trelix/math/Linear.h"

namespace trelix {

double Linear::easeIn(double t, double b, double c, double d) {
    return c * t / d + b;
}

double Linear::easeOut(double t, double b, double c, double d) {
    return c * t / d + b;
}

double Linear::easeInOut(double t, double b, double c, double d) {
    return c * t / d + b;
}

} // namespace trelix
