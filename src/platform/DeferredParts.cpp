/*
 * Spreads building work over frame ticks: pieces wait in a queue until the panel's first paint
 * event passes the filter, then each tick runs the front one. finish() instead gives the tick back
 * and drains the queue in one go, in the same order.
 */
#include "platform/DeferredParts.h"

#include "trelix/util/RunLoop.h"

#include <QEvent>
#include <QWidget>

namespace platform {

DeferredParts::DeferredParts(QWidget* panel) : QObject(panel), panel_(panel) {
    panel->installEventFilter(this);
}

DeferredParts::~DeferredParts() {
    stopTicks();
}

void DeferredParts::add(Piece piece) {
    if (!piece)
        return;
    pieces_.push_back(std::move(piece));
    if (painted_)
        startTicks();
}

void DeferredParts::finish() {
    stopTicks();
    const bool any = !pieces_.empty();
    while (!pieces_.empty())
        runOne();
    if (any)
        Q_EMIT finished();
}

bool DeferredParts::eventFilter(QObject* watched, QEvent* event) {
    if (watched == panel_ && event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        if (panel_)
            panel_->removeEventFilter(this);
        startTicks();
    }
    return QObject::eventFilter(watched, event);
}

void DeferredParts::startTicks() {
    // A non-zero tick_ means a subscription is held, so repeated add() calls do not take a second
    // one. Without a current loop the pieces stay queued until a later add() or finish().
    if (tick_ != 0 || pieces_.empty() || !trelix::RunLoop::hasCurrent())
        return;
    tickLoop_ = &trelix::RunLoop::current();
    tick_ = tickLoop_->subscribeTick([this] {
        runOne();
        // A piece that called finish() has already run the rest and given the tick back.
        if (pieces_.empty() && tick_ != 0) {
            stopTicks();
            Q_EMIT finished();
        }
    });
}

void DeferredParts::stopTicks() {
    if (tick_ != 0 && tickLoop_)
        tickLoop_->unsubscribeTick(tick_);
    tick_ = 0;
    tickLoop_ = nullptr;
}

void DeferredParts::runOne() {
    if (pieces_.empty())
        return;
    // The piece leaves the queue before it runs, so it can call add() or finish() itself without
    // being run twice.
    Piece piece = std::move(pieces_.front());
    pieces_.pop_front();
    piece();
}

} // namespace platform
