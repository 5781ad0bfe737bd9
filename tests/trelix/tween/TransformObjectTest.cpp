/*
 * Checks that a type name and an ease name together select an easing function, and that an easing
 * object can be copied, changed and destroyed. The choice is mostly compared by function address
 * through equation(), while transform() shows that the chosen function is the one applied. The
 * tests share no objects.
 */
#include "trelix/tween/TransformObject.h"

#include "trelix/math/Back.h"
#include "trelix/math/Bounce.h"
#include "trelix/math/Elastic.h"
#include "trelix/math/Linear.h"
#include "trelix/math/Quad.h"
#include "trelix/math/Sine.h"

#include <gtest/gtest.h>

using trelix::TransformObject;

namespace {

using Equation = TransformObject::Equation;

TEST(TransformObject, TypeAndEaseNamesPickTheEquation) {
    struct Case {
        const char* type;
        const char* ease;
        Equation expected;
    };
    const Case cases[] = {
        {"back", "easeIn", static_cast<Equation>(&trelix::Back::easeIn)},
        {"BOUNCE", "easeOut", static_cast<Equation>(&trelix::Bounce::easeOut)},
        {"Elastic", "easeInOut", static_cast<Equation>(&trelix::Elastic::easeInOut)},
        {"sInE", "easeIn", static_cast<Equation>(&trelix::Sine::easeIn)},
        // An unknown family falls back to Quad easeInOut, whatever the ease name.
        {"wobble", "easeIn", static_cast<Equation>(&trelix::Quad::easeInOut)},
        {"", "easeOut", static_cast<Equation>(&trelix::Quad::easeInOut)},
        // An unknown function name keeps the family and takes its easeInOut.
        {"Linear", "sideways", static_cast<Equation>(&trelix::Linear::easeInOut)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + c.ease);
        const TransformObject easing(c.type, c.ease);
        EXPECT_EQ(easing.equation(), c.expected);
        // The ease name is kept as given even when the equation falls back: sideways stays
        // sideways while the function is Linear easeInOut.
        EXPECT_EQ(easing.ease(), c.ease);
    }
}

TEST(TransformObject, DefaultsPresetsAndChanges) {
    const TransformObject fallback;
    EXPECT_EQ(fallback.equation(), static_cast<Equation>(&trelix::Quad::easeInOut));
    EXPECT_EQ(fallback.totalFrames(), TransformObject::DEFAULT_TOTALFRAMES);
    EXPECT_EQ(TransformObject::SINE().toString(), "TransformObject type of Sine");
    EXPECT_EQ(TransformObject::Bounce().equation(), static_cast<Equation>(&trelix::Bounce::easeInOut));

    TransformObject easing("Quad", "easeIn", 12);
    // The copy is taken before the change, so it must still hold Quad easeIn and 12 frames
    // afterwards.
    const TransformObject copy = easing.clone();
    easing.changeProperties("Back", "easeOut", 40);
    EXPECT_EQ(easing.equation(), static_cast<Equation>(&trelix::Back::easeOut));
    EXPECT_EQ(easing.totalFrames(), 40);
    EXPECT_EQ(copy.equation(), static_cast<Equation>(&trelix::Quad::easeIn));
    EXPECT_EQ(copy.totalFrames(), 12);
    // Without arguments the family stays Back and the ease goes from easeOut to easeInOut. The
    // object itself is returned, so calls can be chained.
    EXPECT_EQ(&easing.setEasing(), &easing);
    EXPECT_EQ(easing.equation(), static_cast<Equation>(&trelix::Back::easeInOut));
    EXPECT_DOUBLE_EQ(easing.transform(1, 0, 10, 4), trelix::Back::easeInOut(1, 0, 10, 4));

    easing.destroy();
    // After destroy() no curve is applied: the result is start plus change, 3 + 10 = 13, although
    // frame 1 of 4 was asked for.
    EXPECT_DOUBLE_EQ(easing.transform(1, 3, 10, 4), 13);
}

} // namespace
