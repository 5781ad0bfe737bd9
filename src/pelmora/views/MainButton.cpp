/*
 * Paints one of two pixmaps and turns Qt's clicked signal into a call of the stored action. Both
 * constructors end in the one that takes a source; given a ready down picture it receives an empty
 * source, so currentPicture() has nothing to make. The up picture fixes the widget's size, and
 * either picture is stretched to fill it.
 */
#include "pelmora/views/MainButton.h"

#include "platform/FocusRing.h"

#include <QPainter>

namespace pelmora {

MainButton::MainButton(const QPixmap& up, const QPixmap& down, std::function<void()> action, QWidget* parent)
    : MainButton(up, PictureSource(), std::move(action), parent) {
    down_ = down;
}

MainButton::MainButton(const QPixmap& up, PictureSource down, std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent), up_(up), downSource_(std::move(down)), action_(std::move(action)) {
    setFixedSize(up_.size());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    platform::FocusRing::watchInput(); // before the first focus arrives
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (action_)
            action_();
    });
}

bool MainButton::showsFocusRing() const {
    return platform::FocusRing::shows(this) && !isDown();
}

const QPixmap& MainButton::currentPicture() const {
    if (!isDown())
        return up_;
    // Reached on the first paint while pressed; later presses return the stored down_ without
    // calling anything.
    if (downSource_) {
        // Moved out first: the source runs once, whatever it does.
        const PictureSource source = std::move(downSource_);
        downSource_ = nullptr;
        down_ = source();
    }
    return down_;
}

void MainButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(rect(), currentPicture());
    if (showsFocusRing())
        platform::FocusRing::paint(painter, rect(), 8);
}

} // namespace pelmora
