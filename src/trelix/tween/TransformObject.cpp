/*
 * Turns an easing choice given as two texts into a function pointer and calls it for each value
 * asked for. The constructors and changeProperties go through setEasing, which searches a fixed
 * table of families and stores the equation, so transform needs no lookup. After destroy has
 * cleared the pointer, setEasing or changeProperties gives the object an equation again.
 */
#include "trelix/tween/TransformObject.h"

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

#include <array>

namespace trelix {

namespace {

using Equation = TransformObject::Equation;

struct Family {
    const char* name;
    Equation in;
    Equation out;
    Equation inOut;
};

// The four-argument forms; families with extra parameters use their defaults.
template <class F> Family family(const char* name) {
    // The cast to Equation selects the overload by its signature, so a family must offer all three
    // functions in that form.
    return Family{name, static_cast<Equation>(&F::easeIn), static_cast<Equation>(&F::easeOut),
                  static_cast<Equation>(&F::easeInOut)};
}

// The names here must be lower case, because setEasing lowers the wanted type before comparing;
// "Quad" is found as "quad".
const std::array<Family, 11>& families() {
    static const std::array<Family, 11> all{
        family<trelix::Back>("back"),     family<trelix::Bounce>("bounce"),   family<trelix::Circ>("circ"),
        family<trelix::Cubic>("cubic"),   family<trelix::Elastic>("elastic"), family<trelix::Expo>("expo"),
        family<trelix::Linear>("linear"), family<trelix::Quad>("quad"),       family<trelix::Quart>("quart"),
        family<trelix::Quint>("quint"),   family<trelix::Sine>("sine"),
    };
    return all;
}

std::string lower(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

} // namespace

TransformObject::TransformObject() : TransformObject("Quad", "easeInOut") {}

TransformObject::TransformObject(std::string type, std::string ease, double totalFrames)
    : type_(std::move(type)), ease_(std::move(ease)), totalFrames_(totalFrames) {
    // Passes the member, since the parameter ease has already been moved from.
    setEasing(ease_);
}

TransformObject TransformObject::Back() {
    return TransformObject("Back", "easeInOut");
}
TransformObject TransformObject::Bounce() {
    return TransformObject("Bounce", "easeInOut");
}
TransformObject TransformObject::Elastic() {
    return TransformObject("Elastic", "easeInOut");
}
TransformObject TransformObject::Linear() {
    return TransformObject("Linear", "easeInOut");
}
TransformObject TransformObject::Quad() {
    return TransformObject("Quad", "easeInOut");
}
TransformObject TransformObject::SINE() {
    return TransformObject("Sine", "easeInOut");
}

TransformObject& TransformObject::setEasing(const std::string& ease) {
    ease_ = ease;
    const std::string type = lower(type_);
    // Set ahead of the search, so it stands when no family matches, for instance with the empty
    // type that destroy leaves.
    equation_ = static_cast<Equation>(&trelix::Quad::easeInOut);
    for (const Family& f : families()) {
        if (type != f.name)
            continue;
        // Function names are compared with their letter case: "easein" matches neither test and
        // ends up with inOut.
        if (ease == "easeIn")
            equation_ = f.in;
        else if (ease == "easeOut")
            equation_ = f.out;
        else
            equation_ = f.inOut;
        break;
    }
    return *this;
}

double TransformObject::transform(double t, double b, double c, double d) const {
    // With b = 10 and c = 5 the result is 15, whatever t is.
    if (!equation_)
        return b + c;
    return equation_(t, b, c, d);
}

void TransformObject::changeProperties(std::string type, std::string ease, double totalFrames) {
    // The new type has to be in place before setEasing reads it to find the family.
    type_ = std::move(type);
    totalFrames_ = totalFrames;
    setEasing(ease);
}

void TransformObject::destroy() {
    type_.clear();
    ease_.clear();
    equation_ = nullptr;
}

} // namespace trelix
