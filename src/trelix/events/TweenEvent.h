#pragma once

#include "trelix/events/Event.h"
#include "trelix/util/Value.h"

#include <memory>
#include <string>

namespace trelix {

class TweenTarget;

// Progress of a tween: its target and the property values of the moment. Does not bubble and
// cannot be cancelled.
class TweenEvent : public Event {
public:
    static inline const std::string TWEEN_START = "tween_start";
    static inline const std::string ON_TWEEN = "on_tween";
    static inline const std::string TWEEN_STOP = "tween_stop";
    static inline const std::string TWEEN_CANCEL = "tween_cancel";

    TweenEvent(std::string type, const TweenTarget* targetObject, Object changedProperties);

    const TweenTarget* targetObject() const { return targetObject_; }
    const Object& changedProperties() const { return changedProperties_; }

    std::unique_ptr<Event> clone() const override;

private:
    const TweenTarget* targetObject_;
    Object changedProperties_;
};

} // namespace trelix
