/*
 * Compares the trelix easing equations with values worked out by hand. An equation takes the frame
 * t, the start value b, the change c and the duration d, and returns the value at that frame. A
 * table run covers the ten families at four points, and further tests look at exact ends, optional
 * arguments, a changeable global default and frames outside the range. Function pointers of one
 * common type let the table loop treat all equations alike.
 */
#include "trelix/math/Back.h"
#include "trelix/math/Bounce.h"
#include "trelix/math/Circ.h"
#include "trelix/math/Cubic.h"
#include "trelix/math/Elastic.h"
#include "trelix/math/Expo.h"
#include "trelix/math/Linear.h"
#include "trelix/math/Quad.h"
#include "trelix/math/Quart.h"
#include "trelix/math/Quint.h"
#include "trelix/math/Sine.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using Equation = double (*)(double, double, double, double);

// One equation with its four expected results; the numbers hold only for the b, c and d named
// below.
struct EasingCase {
    std::string name;
    Equation f;
    // Values for b = 2, c = 10, d = 4 at t = 0, d/4, d/2 and d, worked out from the closed-form
    // equations (normalised curve value v gives 2 + 10 v).
    double atStart, atQuarter, atHalf, atEnd;
};

template <class F> Equation in() {
    // A function pointer type carries no default arguments, so the cast selects the overload
    // taking exactly four doubles, also where longer forms exist, as in Elastic.
    return static_cast<Equation>(&F::easeIn);
}
template <class F> Equation out() {
    return static_cast<Equation>(&F::easeOut);
}
template <class F> Equation inOut() {
    return static_cast<Equation>(&F::easeInOut);
}

// For example, Quad.easeIn squares t/d: a quarter gives 0.0625 and so 2.625, a half gives 0.25 and
// so 4.5. The easeInOut curves are symmetrical and pass through 7, the middle between 2 and 12, at
// half time.
const EasingCase kCases[] = {
    // Back: s = 1.70158; v(1/2) = (1/4)(2.70158/2 - 1.70158) = -0.0876975.
    {"Back.easeIn", in<trelix::Back>(), 2, 1.358634375, 1.123025, 12},
    {"Back.easeOut", out<trelix::Back>(), 2, 10.17409688, 12.876975, 12},
    {"Back.easeInOut", inOut<trelix::Back>(), 2, 1.003181563, 7, 12},
    // Bounce: easeOut(1/2) = 7.5625 (1/2 - 1.5/2.75)^2 + 0.75 = 0.765625.
    {"Bounce.easeIn", in<trelix::Bounce>(), 2, 2.2734375, 4.34375, 12},
    {"Bounce.easeOut", out<trelix::Bounce>(), 2, 6.7265625, 9.65625, 12},
    {"Bounce.easeInOut", inOut<trelix::Bounce>(), 2, 3.171875, 7, 12},
    // Circ: easeIn(1/2) = 1 - sqrt(3)/2.
    {"Circ.easeIn", in<trelix::Circ>(), 2, 2.317541634, 3.339745962, 12},
    {"Circ.easeOut", out<trelix::Circ>(), 2, 8.614378278, 10.66025404, 12},
    {"Circ.easeInOut", inOut<trelix::Circ>(), 2, 2.669872981, 7, 12},
    {"Cubic.easeIn", in<trelix::Cubic>(), 2, 2.15625, 3.25, 12},
    {"Cubic.easeOut", out<trelix::Cubic>(), 2, 7.78125, 10.75, 12},
    {"Cubic.easeInOut", inOut<trelix::Cubic>(), 2, 2.625, 7, 12},
    // Elastic: p = 0.3 d, s = p/4; easeIn(1/2) = -2^-5 sin(-0.575 * 2pi / 0.3) = -2^-5 * 0.5.
    {"Elastic.easeIn", in<trelix::Elastic>(), 2, 1.944757283, 1.84375, 12},
    {"Elastic.easeOut", out<trelix::Elastic>(), 2, 11.11611652, 12.15625, 12},
    {"Elastic.easeInOut", inOut<trelix::Elastic>(), 2, 2.119694444, 7, 12},
    // Expo: easeIn(1/2) = 2^(10 (1/2 - 1)) = 1/32.
    {"Expo.easeIn", in<trelix::Expo>(), 2, 2.055242717, 2.3125, 12},
    {"Expo.easeOut", out<trelix::Expo>(), 2, 10.23223305, 11.6875, 12},
    {"Expo.easeInOut", inOut<trelix::Expo>(), 2, 2.15625, 7, 12},
    {"Linear.easeIn", in<trelix::Linear>(), 2, 4.5, 7, 12},
    {"Linear.easeOut", out<trelix::Linear>(), 2, 4.5, 7, 12},
    {"Linear.easeInOut", inOut<trelix::Linear>(), 2, 4.5, 7, 12},
    {"Quad.easeIn", in<trelix::Quad>(), 2, 2.625, 4.5, 12},
    {"Quad.easeOut", out<trelix::Quad>(), 2, 6.375, 9.5, 12},
    {"Quad.easeInOut", inOut<trelix::Quad>(), 2, 3.25, 7, 12},
    {"Quart.easeIn", in<trelix::Quart>(), 2, 2.0390625, 2.625, 12},
    {"Quart.easeOut", out<trelix::Quart>(), 2, 8.8359375, 11.375, 12},
    {"Quart.easeInOut", inOut<trelix::Quart>(), 2, 2.3125, 7, 12},
    {"Quint.easeIn", in<trelix::Quint>(), 2, 2.009765625, 2.3125, 12},
    {"Quint.easeOut", out<trelix::Quint>(), 2, 9.626953125, 11.6875, 12},
    {"Quint.easeInOut", inOut<trelix::Quint>(), 2, 2.15625, 7, 12},
    // Sine: easeIn(1/2) = 1 - cos(pi/4).
    {"Sine.easeIn", in<trelix::Sine>(), 2, 2.761204675, 4.928932188, 12},
    {"Sine.easeOut", out<trelix::Sine>(), 2, 5.826834324, 9.071067812, 12},
    {"Sine.easeInOut", inOut<trelix::Sine>(), 2, 3.464466094, 7, 12},
};

TEST(Easing, EveryFamilyMeetsItsClosedFormAtStartQuarterHalfAndEnd) {
    // These must stay equal to the values used for the table, or its numbers no longer apply.
    constexpr double b = 2, c = 10, d = 4;
    for (const EasingCase& e : kCases) {
        // Adds the equation's name to a failure, since the checks below look the same for all
        // rows.
        SCOPED_TRACE(e.name);
        // The table is rounded, to eight decimals for values such as 10.66025404. That error of at
        // most 5e-9 stays under the tolerance.
        EXPECT_NEAR(e.f(0, b, c, d), e.atStart, 1e-8);
        EXPECT_NEAR(e.f(d / 4, b, c, d), e.atQuarter, 1e-8);
        EXPECT_NEAR(e.f(d / 2, b, c, d), e.atHalf, 1e-8);
        EXPECT_NEAR(e.f(d, b, c, d), e.atEnd, 1e-8);
    }
}

TEST(Easing, ExpoAndElasticHitTheirEndsExactly) {
    // Exact comparisons: these ends are special-cased, not merely close.
    constexpr double b = 0.3, c = 0.7, d = 7;
    // Expo.easeOut is absent here and Expo.easeIn from the list of ends, so no exact result is
    // demanded of them there.
    const Equation exactStart[] = {in<trelix::Expo>(), inOut<trelix::Expo>(), in<trelix::Elastic>(),
                                   out<trelix::Elastic>(), inOut<trelix::Elastic>()};
    const Equation exactEnd[] = {out<trelix::Expo>(), inOut<trelix::Expo>(), in<trelix::Elastic>(),
                                 out<trelix::Elastic>(), inOut<trelix::Elastic>()};
    for (Equation f : exactStart)
        EXPECT_EQ(f(0, b, c, d), b);
    // The sum b + c is taken in doubles, and the curve must return that very number.
    for (Equation f : exactEnd)
        EXPECT_EQ(f(d, b, c, d), b + c);
}

// In the first check the sine is -0.5, so the swing is 2 * 1/32 * -0.5 = -0.03125, and adding the
// end value 1 gives 0.96875.
TEST(Easing, ElasticAmplitudeAndPeriodArgumentsAndTheNotGivenMarker) {
    // a = 2 > |c|: s = p/(2 pi) asin(1/2) = 0.025, so easeOut(1/2) = 2 * 2^-5 * sin(7 pi / 6) + 1.
    EXPECT_NEAR(trelix::Elastic::easeOut(0.5, 0, 1, 1, 2, 0.3), 0.96875, 1e-12);
    // An amplitude below |c| counts as not given.
    EXPECT_DOUBLE_EQ(trelix::Elastic::easeOut(0.5, 0, 1, 1, 0.5, 0.3),
                     trelix::Elastic::easeOut(0.5, 0, 1, 1));
    // 999999 stands for a missing argument.
    const double m = trelix::Elastic::NOT_GIVEN;
    EXPECT_EQ(m, 999999);
    // Passing the marker must equal leaving the argument out, both for amplitude and period
    // together and for the amplitude alone.
    EXPECT_DOUBLE_EQ(trelix::Elastic::easeIn(1.5, 0, 1, 4, m, m), trelix::Elastic::easeIn(1.5, 0, 1, 4));
    EXPECT_DOUBLE_EQ(trelix::Elastic::easeInOut(1.5, 0, 1, 4, m), trelix::Elastic::easeInOut(1.5, 0, 1, 4));
}

TEST(Easing, BackFactorSteersOnlyTheDefaultOvershootOfEaseInOut) {
    EXPECT_EQ(trelix::Back::DEFAULT_BACK_FACTOR, 1.70158);
    // Both reference values are taken before the global factor changes, to show afterwards that
    // neither depends on it.
    const double inBefore = trelix::Back::easeIn(1, 0, 1, 4);
    const double explicitBefore = trelix::Back::easeInOut(1, 0, 1, 4, 3.0);
    trelix::Back::BACK_FACTOR = 0; // no overshoot: easeInOut becomes the cubic curve
    // With an overshoot s of 0, the term x^2 * ((s + 1) * x - s) shrinks to x^3, the cubic curve.
    EXPECT_NEAR(trelix::Back::easeInOut(1, 0, 1, 4), trelix::Cubic::easeInOut(1, 0, 1, 4), 1e-12);
    EXPECT_DOUBLE_EQ(trelix::Back::easeIn(1, 0, 1, 4), inBefore);
    EXPECT_DOUBLE_EQ(trelix::Back::easeInOut(1, 0, 1, 4, 3.0), explicitBefore);
    // The factor is shared by the whole process. EXPECT checks do not leave the function, so this
    // line is reached even after a failed one, and later tests find the default.
    trelix::Back::BACK_FACTOR = trelix::Back::DEFAULT_BACK_FACTOR;
}

// At t = 4.5 and d = 4, x is 1.125 and 1 - x^2 is -0.265625, whose plain square root would be NaN.
// For easeOut at -0.5, t/d - 1 is -1.125 and leads to the same negative number.
TEST(Easing, CircStaysFiniteJustOutsideItsFrames) {
    // A frame past d must not produce NaN on screen.
    EXPECT_TRUE(std::isfinite(trelix::Circ::easeIn(4.5, 0, 1, 4)));
    EXPECT_TRUE(std::isfinite(trelix::Circ::easeOut(-0.5, 0, 1, 4)));
}

} // namespace
