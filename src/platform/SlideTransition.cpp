/*
 * Moves an outgoing and an incoming widget sideways across a shared area, one step per run loop
 * tick. A run starts in begin, which stores the context, places both widgets at progress 0 and
 * subscribes onFrame; each tick turns elapsed time into progress and hands it to place, until
 * finish takes over at 1. The widget pointers are guarded, so place skips whichever has been
 * deleted meanwhile.
 */
#include "platform/SlideTransition.h"

#include <QWidget>
#include <algorithm>

namespace platform {

SlideTransition::SlideTransition(QObject* parent) : Transition(parent) {}

SlideTransition::~SlideTransition() {
    // The tick callback holds a bare this pointer, so the subscription must not outlive the
    // object.
    stopTicking();
}

void SlideTransition::setDurationMs(int ms) {
    durationMs_ = std::max(0, ms);
}

void SlideTransition::remember(const Context& context) {
    area_ = context.area;
    from_ = context.from;
    to_ = context.to;
    direction_ = context.direction;
}

void SlideTransition::begin(const Context& context) {
    remember(context);
    // Without a run loop, a duration or an area there is nothing to animate, so the end state is
    // applied and completion reported before begin returns.
    if (!trelix::RunLoop::hasCurrent() || durationMs_ == 0 || !context.area) {
        jumpToEnd(context);
        complete();
        return;
    }
    loop_ = &trelix::RunLoop::current();
    startedAt_ = loop_->now();
    if (to_) {
        to_->show();
        to_->raise();
    }
    place(0.0);
    tick_ = loop_->subscribeTick([this] { onFrame(); });
}

void SlideTransition::jumpToEnd(const Context& context) {
    stopTicking();
    remember(context);
    place(1.0);
    if (from_)
        from_->hide();
    area_ = from_ = to_ = nullptr;
}

void SlideTransition::onFrame() {
    if (!loop_)
        return;
    const double progress = std::clamp((loop_->now() - startedAt_) / durationMs_, 0.0, 1.0);
    if (progress >= 1.0) {
        // The base class keeps the context; finish() puts everything at its end and reports.
        finish();
        return;
    }
    place(progress);
}

void SlideTransition::place(double progress) {
    if (!area_)
        return;
    // Quadratic ease-out: quick at first, settling gently at its place.
    const double eased = 1.0 - (1.0 - progress) * (1.0 - progress);
    const int width = area_->width();
    const int sign = direction_ == Direction::Forward ? 1 : -1;
    // Forward at width 400 and progress 0.5: eased is 0.75, so the incoming widget stands at x =
    // 100 and the outgoing one at 100 - 400 = -300, edge to edge.
    const int offset = static_cast<int>(sign * width * (1.0 - eased));
    const QRect full = area_->rect();
    if (to_)
        to_->setGeometry(full.translated(offset, 0));
    if (from_)
        from_->setGeometry(full.translated(offset - sign * width, 0));
}

void SlideTransition::stopTicking() {
    if (loop_ && tick_ != 0)
        loop_->unsubscribeTick(tick_);
    // Clearing both members makes a second call harmless and lets onFrame ignore a tick that still
    // arrives.
    tick_ = 0;
    loop_ = nullptr;
}

} // namespace platform
