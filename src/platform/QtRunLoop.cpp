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
    // The call goes through a queue of our own, under our own lock, so that its hand-off from the
    // posting thread is one a race detector can see (the event queue's lock is inside Qt). One
    // queued wake-up per call, on this object's thread: posted calls keep their places among the
    // other queued events.
    {
        std::lock_guard<std::mutex> lock(postedMutex_);
        posted_.push_back(std::move(call));
    }
    QMetaObject::invokeMethod(this, &QtRunLoop::runOnePosted, Qt::QueuedConnection);
}

void QtRunLoop::runOnePosted() {
    Callback call;
    {
        std::lock_guard<std::mutex> lock(postedMutex_);
        if (posted_.empty())
            return;
        call = std::move(posted_.front());
        posted_.pop_front();
    }
    call();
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
    const TickId id = ticks_.subscribe(std::move(onFrame));
    if (!frameTimer_.isActive())
        frameTimer_.start(static_cast<int>(std::lround(1000.0 / frameRate_)));
    return id;
}

void QtRunLoop::unsubscribeTick(TickId id) {
    ticks_.unsubscribe(id);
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
    ticks_.dispatch();
}

} // namespace platform
