#pragma once

#include <string>

namespace trelix {

// An easing choice: a family ("quad", "back" ...) and a function ("easeIn", "easeOut",
// "easeInOut") of that family. The frame count is carried along; tweens use their own.
class TransformObject {
public:
    using Equation = double (*)(double t, double b, double c, double d);

    static constexpr double DEFAULT_TOTALFRAMES = 30;

    // Quad easeInOut over the default frames: the default easing everywhere.
    TransformObject();
    TransformObject(std::string type, std::string ease, double totalFrames = DEFAULT_TOTALFRAMES);

    // Presets, all with easeInOut.
    static TransformObject Back();
    static TransformObject Bounce();
    static TransformObject Elastic();
    static TransformObject Linear();
    static TransformObject Quad();
    static TransformObject SINE();

    // Picks the equation named by ease in the family of type (case-insensitive). An unknown family
    // gives Quad easeInOut; an unknown function name gives the family's easeInOut.
    TransformObject& setEasing(const std::string& ease = "easeInOut");
    // Value at frame t of d, from b by the change c.
    double transform(double t, double b, double c, double d) const;
    void changeProperties(std::string type, std::string ease, double totalFrames);
    TransformObject clone() const { return *this; }
    // Forgets the easing; transform then gives the end value b + c at once.
    void destroy();
    std::string toString() const { return "TransformObject type of " + type_; }

    const std::string& type() const { return type_; }
    const std::string& ease() const { return ease_; }
    double totalFrames() const { return totalFrames_; }
    Equation equation() const { return equation_; }

private:
    std::string type_;
    std::string ease_;
    double totalFrames_ = DEFAULT_TOTALFRAMES;
    Equation equation_ = nullptr;
};

} // namespace trelix
