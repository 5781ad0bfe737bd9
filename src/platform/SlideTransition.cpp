#include "platform/SlideTransition.h"

#include <QWidget>
#include <algorithm>

namespace platform {

SlideTransition::SlideTransition(QObject* parent) : Transition(parent) {}

SlideTransition::~SlideTransition() {
    stopTicking();
}

void SlideTransition::setDurationMs(int ms) {
    durationMs_ = std::max(0, ms);
}

void SlideTransition::begin(const Context& context) {
    context_ = context;
    if (!trelix::RunLoop::hasCurrent() || durationMs_ == 0 || !context.area) {
        jumpToEnd(context);
        complete();
        return;
    }
    loop_ = &trelix::RunLoop::current();
    startedAt_ = loop_->now();
    if (context_.to) {
        context_.to->show();
        context_.to->raise();
    }
    place(0.0);
    tick_ = loop_->subscribeTick([this] { onFrame(); });
}

void SlideTransition::jumpToEnd(const Context& context) {
    stopTicking();
    context_ = context;
    place(1.0);
    if (context_.from)
        context_.from->hide();
    context_ = {};
}

void SlideTransition::onFrame() {
    if (!loop_)
        return;
    const double progress = std::clamp((loop_->now() - startedAt_) / durationMs_, 0.0, 1.0);
    if (progress >= 1.0) {
        jumpToEnd(context_);
        complete();
        return;
    }
    place(progress);
}

void SlideTransition::place(double progress) {
    if (!context_.area)
        return;
    // Quadratic ease-out: quick at first, settling gently at its place.
    const double eased = 1.0 - (1.0 - progress) * (1.0 - progress);
    const int width = context_.area->width();
    const int sign = context_.direction == Direction::Forward ? 1 : -1;
    const int offset = static_cast<int>(sign * width * (1.0 - eased));
    const QRect full = context_.area->rect();
    if (context_.to)
        context_.to->setGeometry(full.translated(offset, 0));
    if (context_.from)
        context_.from->setGeometry(full.translated(offset - sign * width, 0));
}

void SlideTransition::stopTicking() {
    if (loop_ && tick_ != 0)
        loop_->unsubscribeTick(tick_);
    tick_ = 0;
    loop_ = nullptr;
}

} // namespace platform
