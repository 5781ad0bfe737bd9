/*
 * Fades the action bar from half to full opacity over a fixed number of run-loop ticks. begin puts
 * an opacity effect on the bar and subscribes a tick; stopFade undoes both and serves a restart,
 * the last tick and the destructor, so one subscription at most is held.
 */
#include "pelmora/control/NoTransition.h"

#include "platform/ActionBar.h"
#include "trelix/util/RunLoop.h"

#include <QGraphicsOpacityEffect>

namespace pelmora {

NoTransition::NoTransition(QObject* parent) : platform::NoTransitionEffect(parent) {}

NoTransition::~NoTransition() {
    stopFade();
}

void NoTransition::begin(const Context& context) {
    stopFade();
    platform::NoTransitionEffect::begin(context);
    if (!context.actionBar || !platform::Transition::animationsEnabled() || !trelix::RunLoop::hasCurrent())
        return;
    // The bar's contents come in from half strength; the screens have already changed.
    bar_ = context.actionBar;
    effect_ = new QGraphicsOpacityEffect(bar_);
    effect_->setOpacity(0.5);
    bar_->setGraphicsEffect(effect_);
    frame_ = 0;
    loop_ = &trelix::RunLoop::current();
    tick_ = loop_->subscribeTick([this] {
        ++frame_;
        if (!effect_ || frame_ >= fadeFrames) {
            stopFade();
            return;
        }
        // Frame 1 of 8 gives 0.5625 and frame 7 gives 0.9375; frame 8 removes the effect instead.
        effect_->setOpacity(0.5 + 0.5 * frame_ / fadeFrames);
    });
}

void NoTransition::stopFade() {
    if (tick_ != 0 && loop_)
        loop_->unsubscribeTick(tick_);
    tick_ = 0;
    if (bar_ && effect_ && bar_->graphicsEffect() == effect_)
        bar_->setGraphicsEffect(nullptr); // deletes the effect
}

} // namespace pelmora
