#pragma once

#include "platform/Transition.h"
#include "trelix/util/RunLoop.h"

#include <QPointer>
#include <QWidget>

namespace platform {

// The incoming screen slides in from the right (from the left when going back) while the outgoing
// one slides out, eased, over a fixed time measured on the run loop's clock at every frame tick.
class SlideTransition : public Transition {
    Q_OBJECT
public:
    explicit SlideTransition(QObject* parent = nullptr);
    ~SlideTransition() override;

    int durationMs() const { return durationMs_; }
    void setDurationMs(int ms);

protected:
    void begin(const Context& context) override;
    void jumpToEnd(const Context& context) override;

private:
    void onFrame();
    void place(double progress);
    void remember(const Context& context);
    void stopTicking();

    // Guarded: a screen may be deleted while it slides.
    QPointer<QWidget> area_;
    QPointer<QWidget> from_;
    QPointer<QWidget> to_;
    Direction direction_ = Direction::Forward;
    int durationMs_ = 300;
    double startedAt_ = 0.0;
    trelix::RunLoop* loop_ = nullptr;
    trelix::RunLoop::TickId tick_ = 0;
};

} // namespace platform
