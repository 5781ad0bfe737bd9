#pragma once

namespace trelix {

// Linear motion: a straight line from b to b + c over d frames, for all three. t is the frame, b the start
// value, c the change, d the length in frames.
class Linear {
public:
    Linear() = delete;

    static double easeIn(double t, double b, double c, double d);
    static double easeOut(double t, double b, double c, double d);
    static double easeInOut(double t, double b, double c, double d);
};

} // namespace trelix
