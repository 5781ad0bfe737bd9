/*
 * Puts the final layout in place with jumpToEnd() and calls complete() within begin() itself, so
 * this effect waits for no frame between the two screens.
 */
#include "platform/NoTransitionEffect.h"

#include <QWidget>

namespace platform {

NoTransitionEffect::NoTransitionEffect(QObject* parent) : Transition(parent) {}

void NoTransitionEffect::begin(const Context& context) {
    jumpToEnd(context);
    complete();
}

void NoTransitionEffect::jumpToEnd(const Context& context) {
    if (context.to && context.area) {
        context.to->setGeometry(context.area->rect());
        context.to->show();
        context.to->raise();
    }
    if (context.from)
        context.from->hide();
}

} // namespace platform
