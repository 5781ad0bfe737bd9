#include "trelix/tween/Tween.h"

#include "trelix/events/TweenEvent.h"
#include "trelix/util/RunLoop.h"
#include "trelix/util/Trace.h"
#include "trelix/util/Util.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace trelix {

Tween::Tween(std::shared_ptr<TweenTarget> target, std::optional<TransformObject> easing, std::int32_t frames)
    : target_(std::move(target)), to_(easing ? std::move(*easing) : TransformObject()), totalFrames_(frames) {
}

Tween::~Tween() {
    if (timerID_ != -1)
        Util::stopDoLaterAction(timerID_);
    // Transitioners leave the tick in their destructors; nothing is reported from here.
    transitions_.clear();
}

std::shared_ptr<Tween> Tween::doTween(std::shared_ptr<TweenTarget> target, TweenRequest request,
                                      std::int32_t frames, std::optional<TransformObject> easing,
                                      Listener listener) {
    auto tween = std::make_shared<Tween>(std::move(target), std::move(easing), frames);
    tween->listenForDoTween(listener);
    tween->onTweenCallback_ = request.onTween;
    if (request.onComplete)
        tween->onCompleteCallback_ = request.onComplete;
    if (request.delay && *request.delay > 0)
        tween->startLaterFromDoTween(std::move(request));
    else
        tween->startTransition(request);
    return tween;
}

std::shared_ptr<Tween> Tween::doTween(std::shared_ptr<TweenTarget> target, std::vector<TweenRequest> requests,
                                      std::int32_t frames, std::optional<TransformObject> easing,
                                      Listener listener) {
    auto tween = std::make_shared<Tween>(std::move(target), std::move(easing), frames);
    tween->listenForDoTween(listener);
    if (!requests.empty())
        tween->onTweenCallback_ = requests.front().onTween;
    tween->startTransition(requests);
    return tween;
}

void Tween::startLaterFromDoTween(TweenRequest request) {
    // Refuse a target without a root now, at the call, rather than inside the deferred start.
    resolveRoot();
    const std::int32_t delay = *request.delay;
    request.delay.reset(); // the delay is waited here only, not again by startTransition
    std::weak_ptr<Tween> weak = weak_from_this();
    timerID_ = Util::doLater(
        [weak, request] {
            const auto tween = weak.lock();
            if (!tween)
                return;
            tween->timerID_ = -1;
            try {
                tween->startTransition(request);
            } catch (const std::exception& e) {
                Trace::write("tween", e.what());
            }
            tween->releaseIfIdle();
        },
        delay);
    holdWhileBusy();
}

std::int32_t Tween::startTransition(const TweenRequest& request) {
    return startRequest(request);
}

std::int32_t Tween::startTransition(const std::vector<TweenRequest>& requests) {
    stopAllTransitions();
    if (requests.empty())
        return -1;
    transitionsStack_.assign(requests.begin() + 1, requests.end());
    const TweenRequest first = requests.front();
    return startRequest(first);
}

std::shared_ptr<const StageUtil::Container> Tween::resolveRoot() const {
    if (StageUtil::isInitialized())
        return StageUtil::getRootContainer();
    if (target_ && target_->isDisplayElement())
        return target_->displayRoot(); // null while not shown: the transition then does nothing
    throw std::logic_error("Tween: register the root element with StageUtil::init(container) before tweening "
                           "an object that is not a display element");
}

std::int32_t Tween::startRequest(const TweenRequest& request) {
    if (!target_)
        return -1;
    auto root = resolveRoot();
    const TransformObject easing = request.transformObject ? *request.transformObject : to_;
    const std::int32_t frames = request.velocity ? *request.velocity : totalFrames_;
    const auto id = static_cast<std::int32_t>(transitions_.size());
    transitions_.push_back(
        std::make_unique<TweenTransitioner>(*this, target_, easing, frames, id, std::move(root)));
    if (request.onComplete)
        onCompleteCallback_ = request.onComplete;
    holdWhileBusy();
    TweenTransitioner* transition = transitions_.back().get();
    if (request.delay && *request.delay > 0)
        transition->startLater(request.properties, *request.delay);
    else
        transition->start(request.properties);
    return id;
}

void Tween::stopTransition(std::int32_t id) {
    if (id == -1)
        id = static_cast<std::int32_t>(transitions_.size()) - 1;
    if (id < 0 || id >= static_cast<std::int32_t>(transitions_.size()) ||
        !transitions_[static_cast<std::size_t>(id)])
        return;
    transitionsStack_.clear();
    TweenTransitioner* transition = transitions_[static_cast<std::size_t>(id)].get();
    const auto alive = transition->aliveFlag();
    transition->stop();
    // The cancel report may have ended the slot already (a listener stopping everything).
    if (*alive)
        onTransitionEnd(id);
}

void Tween::stopAllTransitions() {
    if (timerID_ != -1) {
        Util::stopDoLaterAction(timerID_);
        timerID_ = -1;
    }
    transitionsStack_.clear();
    // Listeners of the cancel reports may start new transitions: those go into a fresh list.
    auto stopped = std::move(transitions_);
    transitions_.clear();
    for (auto& transition : stopped)
        if (transition)
            transition->stop();
    stopped.clear();
    releaseIfIdle();
}

void Tween::changeValuesInActualTransition(const TweenRequest& request) {
    if (transitions_.empty() || !transitions_.back())
        return;
    transitions_.back()->changeValues(request.properties);
}

void Tween::mapProperties(const TweenRequest& request) {
    if (!target_)
        return;
    Object values;
    for (const auto& [property, value] : request.properties) {
        if (!value.isNumber() || !target_->has(property) || !std::isfinite(value.toDouble()))
            continue;
        target_->set(property, value.toDouble());
        values.set(property, value.toDouble());
    }
    informListeners(TweenEvent::ON_TWEEN, target_.get(), values);
}

bool Tween::isTweening() const {
    return std::any_of(transitions_.begin(), transitions_.end(), [](const auto& t) { return t != nullptr; });
}

void Tween::destroy() {
    removeDoTweenListener();
    stopAllTransitions();
    to_.destroy();
    target_.reset();
    onCompleteCallback_ = nullptr;
    onTweenCallback_ = nullptr;
    transitions_.clear();
    transitionsStack_.clear();
    releaseIfIdle();
}

void Tween::informListeners(const std::string& type, const TweenTarget* target, const Object& values) {
    // A listener may drop the last outside reference to this tween: stay alive until the report ends.
    const auto guard = weak_from_this().lock();
    dispatchEvent(TweenEvent(type, target, values));
    if (type == TweenEvent::TWEEN_STOP || type == TweenEvent::TWEEN_CANCEL) {
        // Forgotten before the call, so that the callback may set a new one.
        Callback done = std::move(onCompleteCallback_);
        onCompleteCallback_ = nullptr;
        removeDoTweenListener();
        if (type == TweenEvent::TWEEN_STOP && done)
            done();
    } else if (type == TweenEvent::ON_TWEEN && onTweenCallback_) {
        const Callback step = onTweenCallback_;
        step();
    }
}

void Tween::onTransitionEnd(std::int32_t id) {
    if (id < 0 || id >= static_cast<std::int32_t>(transitions_.size()) ||
        !transitions_[static_cast<std::size_t>(id)])
        return;
    auto ended = std::move(transitions_[static_cast<std::size_t>(id)]);
    ended.reset();
    if (!isTweening() && !transitionsStack_.empty()) {
        const TweenRequest next = transitionsStack_.front();
        transitionsStack_.erase(transitionsStack_.begin());
        try {
            startRequest(next);
        } catch (const std::exception& e) {
            // Reached from a frame tick: report instead of throwing into the run loop.
            Trace::write("tween", e.what());
            transitionsStack_.clear();
        }
    }
    releaseIfIdle();
}

void Tween::listenForDoTween(const Listener& listener) {
    if (!listener)
        return;
    for (const std::string* type : {&TweenEvent::TWEEN_START, &TweenEvent::ON_TWEEN, &TweenEvent::TWEEN_STOP,
                                    &TweenEvent::TWEEN_CANCEL})
        evtListener_.push_back(addEventListener(*type, listener));
}

void Tween::removeDoTweenListener() {
    for (ListenerId id : evtListener_)
        removeEventListener(id);
    evtListener_.clear();
}

void Tween::holdWhileBusy() {
    if (!self_)
        self_ = weak_from_this().lock();
}

void Tween::releaseIfIdle() {
    // Without a run loop (the program is closing) the reference is kept: dropping it here could
    // destroy the tween in the middle of its own code.
    if (!self_ || isTweening() || timerID_ != -1 || !RunLoop::hasCurrent())
        return;
    // Let go later, from the run loop: this call may come from deep inside the tween's own code.
    RunLoop::current().post([keep = std::move(self_)] {});
    self_.reset();
}

} // namespace trelix
