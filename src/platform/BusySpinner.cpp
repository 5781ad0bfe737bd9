/*
 * Draws a ring of fading spokes and turns it with ticks from the current run loop. Starting,
 * stopping, showing and hiding all lead to one routine that subscribes or unsubscribes to match.
 * Ticks advance a step counter, and painting derives every spoke's fade from that counter.
 */
#include "platform/BusySpinner.h"

#include <QPainter>
#include <algorithm>
#include <numbers>

namespace platform {

namespace {
// Frames per step: at 60 frames a second the ring turns about once a second.
constexpr int framesPerStep = 5;
} // namespace

BusySpinner::BusySpinner(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("busySpinner"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The tick callback captures this object, so it must not outlive it.
BusySpinner::~BusySpinner() {
    if (loop_ && tick_ != 0)
        loop_->unsubscribeTick(tick_);
}

void BusySpinner::start() {
    running_ = true;
    updateTicking();
}

void BusySpinner::stop() {
    running_ = false;
    updateTicking();
}

void BusySpinner::setColor(const QColor& color) {
    color_ = color;
    update();
}

QSize BusySpinner::sizeHint() const {
    return {40, 40};
}

// A tick id of 0 means not subscribed, which keeps repeated calls from subscribing twice. Without
// a current run loop nothing happens, and the next start or show tries again.
void BusySpinner::updateTicking() {
    // Ticks only while it can be seen turning.
    const bool want = running_ && isVisible();
    if (want && tick_ == 0 && trelix::RunLoop::hasCurrent()) {
        loop_ = &trelix::RunLoop::current();
        tick_ = loop_->subscribeTick([this] { onFrame(); });
    } else if (!want && tick_ != 0) {
        loop_->unsubscribeTick(tick_);
        tick_ = 0;
        loop_ = nullptr;
    }
}

void BusySpinner::onFrame() {
    // Five frames for each of 12 steps make 60 frames for a full turn.
    if (++frames_ < framesPerStep)
        return;
    frames_ = 0;
    step_ = (step_ + 1) % spokeCount;
    update();
}

void BusySpinner::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    updateTicking();
}

void BusySpinner::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    updateTicking();
}

void BusySpinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height());
    if (side <= 0)
        return;
    painter.translate(width() / 2.0, height() / 2.0);
    const double outer = side / 2.0;
    const double inner = outer * 0.45;
    QPen pen(color_);
    pen.setWidthF(std::max(2.0, side / 12.0));
    pen.setCapStyle(Qt::RoundCap);
    for (int i = 0; i < spokeCount; ++i) {
        // The leading spoke is solid; those behind it fade.
        const int behind = (step_ - i + spokeCount) % spokeCount;
        QColor c = color_;
        // At step 3, spoke 3 has alpha 1, spoke 2 is one behind with about 0.92, and spoke 4 is
        // eleven behind, where 0.08 is raised to 0.15 so that it stays visible.
        c.setAlphaF(std::max(0.15, 1.0 - behind / static_cast<double>(spokeCount)));
        pen.setColor(c);
        painter.setPen(pen);
        painter.save();
        painter.rotate(360.0 * i / spokeCount);
        // The line stops a pen width short of the edge to leave room for its round cap.
        painter.drawLine(QPointF(0, -inner), QPointF(0, -outer + pen.widthF()));
        painter.restore();
    }
}

} // namespace platform
