#include "pelmora/views/MainButton.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QPainter>

namespace pelmora {

namespace {
// Remembers whether the user's last input came from the keyboard. Qt also gives a "tab" focus
// reason when the focused widget disappears (a screen taken away after a tap), and that focus
// must not look like keyboard navigation.
class InputWatcher : public QObject {
public:
    static bool lastInputWasKey() {
        static InputWatcher* watcher = install();
        return watcher && watcher->lastWasKey_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            lastWasKey_ = true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
            lastWasKey_ = false;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static InputWatcher* install() {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return nullptr;
        auto* watcher = new InputWatcher;
        watcher->setParent(app);
        app->installEventFilter(watcher);
        return watcher;
    }

    bool lastWasKey_ = false;
};
} // namespace

MainButton::MainButton(const QPixmap& up, const QPixmap& down, std::function<void()> action, QWidget* parent)
    : MainButton(up, PictureSource(), std::move(action), parent) {
    down_ = down;
}

MainButton::MainButton(const QPixmap& up, PictureSource down, std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent), up_(up), downSource_(std::move(down)), action_(std::move(action)) {
    setFixedSize(up_.size());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    InputWatcher::lastInputWasKey(); // starts watching before the first focus arrives
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (action_)
            action_();
    });
}

const QPixmap& MainButton::currentPicture() const {
    if (!isDown())
        return up_;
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
    if (showsFocusRing()) {
        // A keyboard user sees where the focus is.
        painter.setPen(QPen(QColor(0x04, 0x50, 0x90), 2, Qt::DashLine));
        painter.drawRoundedRect(rect().adjusted(2, 2, -3, -3), 8, 8);
    }
}

void MainButton::focusInEvent(QFocusEvent* event) {
    // Only a focus reached by the keyboard is drawn, not the one the window gives at start nor the
    // one passed on when a tapped control goes away.
    keyboardFocus_ = (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) &&
                     InputWatcher::lastInputWasKey();
    QAbstractButton::focusInEvent(event);
}

void MainButton::focusOutEvent(QFocusEvent* event) {
    keyboardFocus_ = false;
    QAbstractButton::focusOutEvent(event);
}

} // namespace pelmora
