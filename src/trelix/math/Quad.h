#pragma once

namespace trelix {

// Quadratic easing; its easeInOut is the default easing of the tween engine. t is the frame, b the start
// value, c the change, d the length in frames.
class Quad {
public:
    Quad() = delete;

    static double easeIn(double t, double b, double c, double d);
    static double easeOut(double t, double b, double c, double d);
    static double easeInOut(double t, double b, double c, double d);
};

} // namespace trelix
