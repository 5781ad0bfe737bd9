/*
 * Carries out the run loop interface with Qt's event queue and timers. Each one-shot has its own
 * QTimer, kept in timers_ until it fires or is cancelled. Tick subscribers share frameTimer_,
 * which starts with the first of them and stops when the last one leaves.
 */
#include "platform/QtRunLoop.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace platform {

QtRunLoop::QtRunLoop(QObject* parent) : QObject(parent) {
    clock_.start();
    frameTimer_.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer_, &QTimer::timeout, this, &QtRunLoop::onFrame);
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (QScreen* screen = gui->primaryScreen()) {
            const double hz = screen->refreshRate();
            // A rate outside 24 to 240 Hz leaves the default in place.
            if (std::isfinite(hz) && hz >= 24.0 && hz <= 240.0)
                frameRate_ = hz;
        }
    }
}

QtRunLoop::~QtRunLoop() {
    // First leave the live set, so that no worker thread posts into a loop being destroyed.
    retire();
    for (auto& [id, timer] : timers_)
        delete timer;
}

void QtRunLoop::post(Callback call) {
    // Queued on this object's thread (the user-interface thread), from whichever thread posts.
    QMetaObject::invokeMethod(
        this, [c = std::move(call)] { c(); }, Qt::QueuedConnection);
}

trelix::RunLoop::TimerId QtRunLoop::startTimer(int delayMs, Callback call) {
    const TimerId id = nextTimer_++;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this, id, c = std::move(call)] {
        auto it = timers_.find(id);
        if (it == timers_.end())
            return;
        // The timer is still emitting its signal, so it can't be deleted here directly. The entry
        // goes before the call, so cancelling this id from within the callback does nothing.
        it->second->deleteLater();
        timers_.erase(it);
        c();
    });
    timers_[id] = timer;
    timer->start(std::max(0, delayMs));
    return id;
}

void QtRunLoop::cancelTimer(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end())
        return;
    it->second->stop();
    it->second->deleteLater();
    timers_.erase(it);
}

trelix::RunLoop::TickId QtRunLoop::subscribeTick(Callback onFrame) {
    // Ids count up from 1, which leaves 0 free for PanelStates to mean that it holds no tick.
    const TickId id = nextTick_++;
    ticks_.emplace_back(id, std::move(onFrame));
    // Intervals are whole milliseconds: 60 Hz gives 16.67, rounded to 17.
    if (!frameTimer_.isActive())
        frameTimer_.start(static_cast<int>(std::lround(1000.0 / frameRate_)));
    return id;
}

void QtRunLoop::unsubscribeTick(TickId id) {
    std::erase_if(ticks_, [id](const auto& t) { return t.first == id; });
    if (ticks_.empty())
        frameTimer_.stop();
}

double QtRunLoop::now() const {
    // Milliseconds since this loop was constructed, with the fraction kept.
    return static_cast<double>(clock_.nsecsElapsed()) / 1.0e6;
}

void QtRunLoop::setFrameRate(double hz) {
    if (!std::isfinite(hz) || hz <= 0.0)
        return;
    frameRate_ = hz;
    // Restarting applies the new interval at once; a stopped timer gets it at the next
    // subscription.
    if (frameTimer_.isActive())
        frameTimer_.start(static_cast<int>(std::lround(1000.0 / frameRate_)));
}

void QtRunLoop::onFrame() {
    // Walk a snapshot so that subscribers may (un)subscribe while the frame runs.
    std::vector<TickId> ids;
    ids.reserve(ticks_.size());
    for (const auto& t : ticks_)
        ids.push_back(t.first);
    for (TickId id : ids) {
        auto it = std::find_if(ticks_.begin(), ticks_.end(), [id](const auto& t) { return t.first == id; });
        // An earlier subscriber in this same frame removed it.
        if (it == ticks_.end())
            continue;
        // Called through a copy, because the callback may change ticks_ and so destroy or move the
        // stored function while it runs.
        Callback call = it->second;
        call();
    }
}

} // namespace platform
