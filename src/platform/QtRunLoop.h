#pragma once

#include "trelix/util/RunLoop.h"
#include "trelix/util/TickList.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <deque>
#include <map>
#include <mutex>

namespace platform {

// The run loop of the real application: queued calls on the user-interface thread, QTimer
// one-shots, and a frame tick at the display's refresh rate (60 Hz unless the screen says otherwise).
class QtRunLoop : public QObject, public trelix::RunLoop {
    Q_OBJECT
public:
    explicit QtRunLoop(QObject* parent = nullptr);
    ~QtRunLoop() override;

    void post(Callback call) override;
    TimerId startTimer(int delayMs, Callback call) override;
    void cancelTimer(TimerId id) override;
    TickId subscribeTick(Callback onFrame) override;
    void unsubscribeTick(TickId id) override;
    double now() const override;

    // Frames per second of the tick; 60 by default.
    void setFrameRate(double hz);
    double frameRate() const { return frameRate_; }

private:
    void onFrame();
    void runOnePosted();

    QElapsedTimer clock_;
    QTimer frameTimer_;
    double frameRate_ = 60.0;
    TimerId nextTimer_ = 1;
    std::map<TimerId, QTimer*> timers_;
    trelix::TickList ticks_;
    std::mutex postedMutex_;
    std::deque<Callback> posted_;
};

} // namespace platform
