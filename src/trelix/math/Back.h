#pragma once

namespace trelix {

// Easing that overshoots by s before settling. t is the frame, b the start value, c the change,
// d the length in frames.
class Back {
public:
    static constexpr double DEFAULT_BACK_FACTOR = 1.70158;
    // Overshoot used by easeInOut when the caller leaves the default; may be changed program-wide.
    static inline double BACK_FACTOR = DEFAULT_BACK_FACTOR;

    Back() = delete;

    static double easeIn(double t, double b, double c, double d);
    static double easeIn(double t, double b, double c, double d, double s);
    static double easeOut(double t, double b, double c, double d);
    static double easeOut(double t, double b, double c, double d, double s);
    static double easeInOut(double t, double b, double c, double d);
    // The overshoot is widened by 1.525 for the two halves.
    static double easeInOut(double t, double b, double c, double d, double s);
};

} // namespace trelix
