#pragma once

#include "trelix/tween/TransformObject.h"
#include "trelix/tween/TweenTarget.h"
#include "trelix/util/RunLoop.h"
#include "trelix/util/StageUtil.h"
#include "trelix/util/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace trelix {

class Tween;

// One running transition of a Tween: moves the noted properties of the target one step per display
// frame, t = 0 to totalFrames, and reports to its owner.
class TweenTransitioner {
public:
    TweenTransitioner(Tween& owner, std::shared_ptr<TweenTarget> target, TransformObject easing,
                      std::int32_t totalFrames, std::int32_t id,
                      std::shared_ptr<const StageUtil::Container> root);
    ~TweenTransitioner();
    TweenTransitioner(const TweenTransitioner&) = delete;
    TweenTransitioner& operator=(const TweenTransitioner&) = delete;

    // Notes start values and changes, reports "tween_start" and follows the frame tick. Without a
    // display root or a target it reports nothing and its slot is ended at once.
    void start(const Object& endValues);
    // Starts after delayMs milliseconds (a deferred call).
    void startLater(const Object& endValues, std::int32_t delayMs);
    // Stops early: reports "tween_cancel" with a copy of the values of the last step.
    void stop();
    // New end values from the target's current values, over the frames not yet run.
    void changeValues(const Object& endValues);
    // Leaves the tick and forgets everything, without reporting.
    void destroy();

    std::int32_t id() const { return id_; }
    std::int32_t totalFrames() const { return totalFrames_; }
    std::int32_t timeCounter() const { return timeCounter_; }
    const TransformObject& transformObject() const { return easing_; }
    // False once the transitioner is destroyed; lets callers notice that a report ended it.
    std::shared_ptr<const bool> aliveFlag() const { return alive_; }

private:
    struct Track {
        std::string property;
        double start;
        double change;
    };

    void noteValues(const Object& endValues);
    void onTick();
    void leaveTick();
    void endSilently();

    Tween* owner_;
    std::shared_ptr<TweenTarget> target_;
    TransformObject easing_;
    std::int32_t totalFrames_;
    std::int32_t timeCounter_ = 0;
    std::vector<Track> tracks_;
    Object lastValues_;
    std::int32_t id_;
    std::shared_ptr<const StageUtil::Container> root_;

    bool started_ = false;
    bool finished_ = false;
    RunLoop* loop_ = nullptr;
    RunLoop::TickId tick_ = 0;
    std::int32_t startCall_ = -1;
    Object pendingEnd_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace trelix
