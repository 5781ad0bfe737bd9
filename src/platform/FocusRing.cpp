/*
 * Decides when a focused widget shows its ring and supplies the ring as painting or as style-sheet
 * text. An application-wide event filter, installed on first use, records whether a key or a press
 * came last, and shows() combines that flag with the widget's focus. The style-sheet rules depend
 * on focus alone.
 */
#include "platform/FocusRing.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QWidget>
#include <algorithm>

namespace platform {

namespace {
// Remembers whether the user's last input came from the keyboard.
class InputWatcher : public QObject {
public:
    static InputWatcher* instance() {
        // The static runs install() once and keeps even a null result, so the first call has to
        // come after the application object exists.
        static InputWatcher* watcher = install();
        return watcher;
    }
    bool lastWasKey = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            lastWasKey = true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
            lastWasKey = false;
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
};
} // namespace

void FocusRing::watchInput() {
    InputWatcher::instance();
}

bool FocusRing::lastInputWasKey() {
    InputWatcher* watcher = InputWatcher::instance();
    return watcher && watcher->lastWasKey;
}

bool FocusRing::shows(const QWidget* widget) {
    return widget && widget->hasFocus() && lastInputWasKey();
}

void FocusRing::paint(QPainter& painter, const QRect& rect, double radius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(color(), width);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so moving the 3-pixel stroke in by 1.5 keeps it inside the
    // rectangle.
    const double inset = width / 2.0;
    painter.drawRoundedRect(QRectF(rect).adjusted(inset, inset, -inset, -inset), radius, radius);
    // A white line inside the dark one, so the ring shows on dark fills as well as on light ones.
    painter.setPen(QPen(Qt::white, 2));
    // At 4 pixels in, the 2-pixel white stroke covers 3 to 5, starting where the dark ring ends.
    const double inner = width + 1.0;
    painter.drawRoundedRect(QRectF(rect).adjusted(inner, inner, -inner, -inner), std::max(0.0, radius - 2.0),
                            std::max(0.0, radius - 2.0));
    painter.restore();
}

QString FocusRing::rule(const QString& selector) {
    return QStringLiteral("%1:focus { border: %2px solid %3; }")
        .arg(selector, QString::number(width), color().name());
}

// Both borders have the same width, so focus changes only the colour; the more specific :focus
// rule wins.
QString FocusRing::borderlessRule(const QString& selector) {
    return QStringLiteral("%1 { border: %2px solid transparent; }").arg(selector, QString::number(width)) +
           rule(selector);
}

} // namespace platform
