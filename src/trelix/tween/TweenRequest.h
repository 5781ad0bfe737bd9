#pragma once

#include "trelix/tween/TransformObject.h"
#include "trelix/util/Value.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace trelix {

// One transition to run: end values by property name (only numbers for properties the target has
// are animated) and the optional settings of this transition.
struct TweenRequest {
    Object properties;
    // Milliseconds to wait before the transition starts.
    std::optional<std::int32_t> delay;
    // Length in frames, instead of the tween's.
    std::optional<std::int32_t> velocity;
    // Easing, instead of the tween's.
    std::optional<TransformObject> transformObject;
    // Called once at the next normal end of one of the tween's transitions.
    std::function<void()> onComplete;
    // Called after every step (taken from the request given to doTween).
    std::function<void()> onTween;
};

} // namespace trelix
