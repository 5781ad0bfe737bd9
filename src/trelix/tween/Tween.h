#pragma once

#include "trelix/events/EventDispatcher.h"
#include "trelix/tween/TransformObject.h"
#include "trelix/tween/TweenRequest.h"
#include "trelix/tween/TweenTarget.h"
#include "trelix/tween/TweenTransitioner.h"
#include "trelix/util/Value.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace trelix {

// Moves numeric properties of a target to end values over a number of display frames, and reports
// progress as TweenEvent notifications. A tween made through doTween (or held by a shared_ptr)
// keeps itself alive while it has work, so callers need not hold on to it.
class Tween : public EventDispatcher, public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    explicit Tween(std::shared_ptr<TweenTarget> target, std::optional<TransformObject> easing = std::nullopt,
                   std::int32_t frames = 30);
    ~Tween() override;

    // Makes a tween of `frames` frames and starts the request on it, at once or after the request's delay.
    // The listener, if given, hears all four event types until the first transition ends.
    static std::shared_ptr<Tween> doTween(std::shared_ptr<TweenTarget> target, TweenRequest request,
                                          std::int32_t frames = 15,
                                          std::optional<TransformObject> easing = std::nullopt,
                                          Listener listener = {});
    // The same for a sequence: the requests run one after the other.
    static std::shared_ptr<Tween> doTween(std::shared_ptr<TweenTarget> target,
                                          std::vector<TweenRequest> requests, std::int32_t frames = 15,
                                          std::optional<TransformObject> easing = std::nullopt,
                                          Listener listener = {});

    // Starts a transition and returns its id (-1 after destroy). Throws std::logic_error for a
    // target that is not a display element while no root is registered with StageUtil::init.
    std::int32_t startTransition(const TweenRequest& request);
    // Stops everything, then runs the requests one after the other; returns the first one's id.
    std::int32_t startTransition(const std::vector<TweenRequest>& requests);
    // Cancels one transition (-1: the last slot) and drops the waiting sequence.
    void stopTransition(std::int32_t id = -1);
    // Cancels a pending deferred start and every transition, and forgets the waiting sequence.
    void stopAllTransitions();
    // New end values for the transition in the last slot, over the frames it has not run yet.
    void changeValuesInActualTransition(const TweenRequest& request);
    // Sets the request's properties at once and reports them as one step.
    void mapProperties(const TweenRequest& request);
    void setVelocity(std::int32_t frames) { totalFrames_ = frames; }
    void setTransformObject(TransformObject easing) { to_ = std::move(easing); }
    bool isTweening() const;
    // Removes the listener, stops all transitions and forgets target, easing and callbacks.
    void destroy();

    // Library-internal, used by TweenTransitioner.
    void informListeners(const std::string& type, const TweenTarget* target, const Object& values);
    void onTransitionEnd(std::int32_t id);

    const std::shared_ptr<TweenTarget>& target() const { return target_; }
    const TransformObject& transformObject() const { return to_; }
    std::int32_t totalFrames() const { return totalFrames_; }
    std::int32_t timerID() const { return timerID_; }

private:
    std::int32_t startRequest(const TweenRequest& request);
    std::shared_ptr<const StageUtil::Container> resolveRoot() const;
    void listenForDoTween(const Listener& listener);
    void removeDoTweenListener();
    void startLaterFromDoTween(TweenRequest request);
    void holdWhileBusy();
    void releaseIfIdle();

    std::shared_ptr<TweenTarget> target_;
    TransformObject to_;
    std::int32_t totalFrames_;
    std::vector<std::unique_ptr<TweenTransitioner>> transitions_;
    std::vector<TweenRequest> transitionsStack_;
    Callback onCompleteCallback_;
    Callback onTweenCallback_;
    std::vector<ListenerId> evtListener_;
    std::int32_t timerID_ = -1;
    std::shared_ptr<Tween> self_;
};

} // namespace trelix
