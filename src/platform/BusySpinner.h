#pragma once

#include "trelix/util/RunLoop.h"

#include <QColor>
#include <QWidget>

namespace platform {

// The spinning busy indicator: a ring of spokes that turns one step per frame while it is shown
// and running.
class BusySpinner : public QWidget {
    Q_OBJECT
public:
    explicit BusySpinner(QWidget* parent = nullptr);
    ~BusySpinner() override;

    void start();
    void stop();
    bool isRunning() const { return running_; }
    // The leading spoke, 0 .. spokeCount - 1.
    int step() const { return step_; }
    static constexpr int spokeCount = 12;

    void setColor(const QColor& color);
    QColor color() const { return color_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updateTicking();
    void onFrame();

    QColor color_{0x66, 0x66, 0x66};
    bool running_ = true;
    int step_ = 0;
    int frames_ = 0;
    trelix::RunLoop* loop_ = nullptr;
    trelix::RunLoop::TickId tick_ = 0;
};

} // namespace platform
