#include "trelix/tween/TweenTransitioner.h"

#include "trelix/events/TweenEvent.h"
#include "trelix/tween/Tween.h"
#include "trelix/util/ObjectUtil.h"
#include "trelix/util/Util.h"

#include <algorithm>
#include <cmath>

namespace trelix {

TweenTransitioner::TweenTransitioner(Tween& owner, std::shared_ptr<TweenTarget> target,
                                     TransformObject easing, std::int32_t totalFrames, std::int32_t id,
                                     std::shared_ptr<const StageUtil::Container> root)
    : owner_(&owner), target_(std::move(target)), easing_(std::move(easing)),
      totalFrames_(std::max<std::int32_t>(0, totalFrames)), id_(id), root_(std::move(root)) {}

TweenTransitioner::~TweenTransitioner() {
    destroy();
}

void TweenTransitioner::noteValues(const Object& endValues) {
    tracks_.clear();
    for (const auto& [property, value] : endValues) {
        if (!value.isNumber() || !target_->has(property))
            continue;
        const double end = value.toDouble();
        const double start = target_->get(property);
        if (!std::isfinite(end) || !std::isfinite(start))
            continue;
        tracks_.push_back(Track{property, start, end - start});
    }
}

void TweenTransitioner::start(const Object& endValues) {
    if (started_ || finished_)
        return;
    if (!root_ || !target_) {
        endSilently();
        return;
    }
    started_ = true;
    timeCounter_ = 0;
    noteValues(endValues);
    Object starts;
    for (const Track& t : tracks_)
        starts.set(t.property, t.start);
    const auto alive = alive_;
    owner_->informListeners(TweenEvent::TWEEN_START, target_.get(), starts);
    if (!*alive)
        return;
    loop_ = &RunLoop::current();
    // The weak flag keeps a tick that outlives this transitioner from reaching it.
    tick_ = loop_->subscribeTick([this, weak = std::weak_ptr<bool>(alive_)] {
        if (const auto a = weak.lock(); a && *a)
            onTick();
    });
}

void TweenTransitioner::startLater(const Object& endValues, std::int32_t delayMs) {
    if (!root_ || !target_) {
        endSilently();
        return;
    }
    pendingEnd_ = endValues;
    startCall_ = Util::doLater(
        [this, weak = std::weak_ptr<bool>(alive_)] {
            if (const auto a = weak.lock(); !a || !*a)
                return;
            startCall_ = -1;
            start(pendingEnd_);
        },
        delayMs);
}

void TweenTransitioner::onTick() {
    const auto alive = alive_;
    const double d = totalFrames_;
    const double t = timeCounter_;
    Object values;
    for (const Track& track : tracks_) {
        const double end = track.start + track.change;
        // A zero-frame transition jumps to its end; a value that is not finite is never set.
        double v = d <= 0 ? end : easing_.transform(t, track.start, track.change, d);
        if (!std::isfinite(v))
            v = end;
        target_->set(track.property, v);
        values.set(track.property, v);
    }
    lastValues_ = values;
    owner_->informListeners(TweenEvent::ON_TWEEN, target_.get(), values);
    if (!*alive)
        return;
    if (timeCounter_ >= totalFrames_) {
        leaveTick();
        finished_ = true;
        owner_->informListeners(TweenEvent::TWEEN_STOP, target_.get(), values);
        if (!*alive)
            return;
        // Ending the slot destroys this transitioner: nothing may touch it afterwards.
        owner_->onTransitionEnd(id_);
        return;
    }
    ++timeCounter_;
}

void TweenTransitioner::stop() {
    if (finished_ || !root_ || !target_)
        return;
    finished_ = true;
    if (startCall_ >= 0) {
        Util::stopDoLaterAction(startCall_);
        startCall_ = -1;
    }
    const Value copy = ObjectUtil::clone(Value(lastValues_));
    leaveTick();
    lastValues_ = Object();
    owner_->informListeners(TweenEvent::TWEEN_CANCEL, target_.get(), copy.object());
}

void TweenTransitioner::changeValues(const Object& endValues) {
    if (finished_ || !target_)
        return;
    if (!started_) {
        pendingEnd_ = endValues;
        return;
    }
    totalFrames_ = std::max<std::int32_t>(0, totalFrames_ - timeCounter_);
    timeCounter_ = 0;
    noteValues(endValues);
}

void TweenTransitioner::endSilently() {
    // A display element that is not shown cannot move: the slot is freed without any report, so
    // that the tween does not stay busy (and alive) for ever.
    finished_ = true;
    owner_->onTransitionEnd(id_); // destroys this transitioner
}

void TweenTransitioner::leaveTick() {
    if (!loop_)
        return;
    // A loop that is no longer current may be gone already; it cannot call us any more then.
    if (RunLoop::hasCurrent() && &RunLoop::current() == loop_)
        loop_->unsubscribeTick(tick_);
    loop_ = nullptr;
}

void TweenTransitioner::destroy() {
    if (startCall_ >= 0) {
        Util::stopDoLaterAction(startCall_);
        startCall_ = -1;
    }
    leaveTick();
    *alive_ = false;
    tracks_.clear();
    lastValues_ = Object();
    target_.reset();
    root_.reset();
}

} // namespace trelix
