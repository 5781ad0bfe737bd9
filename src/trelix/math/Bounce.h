#pragma once

namespace trelix {

// Bouncing easing: easeOut is the base curve, easeIn its mirror, easeInOut one of each at
// half height. t is the frame, b the start value, c the change, d the length in frames.
class Bounce {
public:
    Bounce() = delete;

    static double easeIn(double t, double b, double c, double d);
    static double easeOut(double t, double b, double c, double d);
    static double easeInOut(double t, double b, double c, double d);
};

} // namespace trelix
