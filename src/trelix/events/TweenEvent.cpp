/*
 * Builds tween events that point at their target without owning it.
 */
#include "trelix/events/TweenEvent.h"

namespace trelix {

TweenEvent::TweenEvent(std::string type, const TweenTarget* targetObject, Object changedProperties)
    : Event(std::move(type), false, false), targetObject_(targetObject),
      changedProperties_(std::move(changedProperties)) {}

// Without this override a clone would be a plain Event, without target and properties.
std::unique_ptr<Event> TweenEvent::clone() const {
    return std::make_unique<TweenEvent>(*this);
}

} // namespace trelix
