#include "pelmora/views/MainButton.h"

#include <QFocusEvent>
#include <QPainter>

namespace pelmora {

MainButton::MainButton(const QPixmap& up, const QPixmap& down, std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent), up_(up), down_(down), action_(std::move(action)) {
    setFixedSize(up_.size());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (action_)
            action_();
    });
}

void MainButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(rect(), currentPicture());
    if (keyboardFocus_ && hasFocus() && !isDown()) {
        // A keyboard user sees where the focus is.
        painter.setPen(QPen(QColor(0x04, 0x50, 0x90), 2, Qt::DashLine));
        painter.drawRoundedRect(rect().adjusted(2, 2, -3, -3), 8, 8);
    }
}

void MainButton::focusInEvent(QFocusEvent* event) {
    // Only a focus reached by the keyboard is drawn, not the one the window gives at start.
    keyboardFocus_ = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QAbstractButton::focusInEvent(event);
}

void MainButton::focusOutEvent(QFocusEvent* event) {
    keyboardFocus_ = false;
    QAbstractButton::focusOutEvent(event);
}

} // namespace pelmora
