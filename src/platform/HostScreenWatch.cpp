/*
 * Reports whether the nearest Screen above a widget is active. A Show or ParentChange of the
 * widget leads to refresh(), which walks up the parents; setHost() moves both connections to the
 * Screen it found, and report() emits only when the answer differs from the last one.
 */
#include "platform/HostScreenWatch.h"

#include "platform/Screen.h"

#include <QEvent>
#include <QWidget>

namespace platform {

HostScreenWatch::HostScreenWatch(QWidget* watched) : QObject(watched), watched_(watched) {
    watched_->installEventFilter(this);
    refresh();
}

HostScreenWatch::~HostScreenWatch() {
    disconnect(on_);
    disconnect(off_);
}

// With no Screen above it, the widget counts as active.
bool HostScreenWatch::isHostActive() const {
    return !host_ || host_->isActive();
}

void HostScreenWatch::refresh() {
    Screen* found = nullptr;
    for (QWidget* w = watched_->parentWidget(); w && !found; w = w->parentWidget())
        found = qobject_cast<Screen*>(w);
    setHost(found);
}

void HostScreenWatch::setHost(Screen* host) {
    if (host != host_) {
        disconnect(on_);
        disconnect(off_);
        host_ = host;
        if (host_) {
            on_ = connect(host_, &Screen::viewActivate, this, &HostScreenWatch::report);
            off_ = connect(host_, &Screen::viewDeactivate, this, &HostScreenWatch::report);
        }
    }
    // A new host can change the answer without any signal of its own, as when an inactive Screen
    // gives way to none.
    report();
}

void HostScreenWatch::report() {
    const bool active = isHostActive();
    if (active == reported_)
        return;
    reported_ = active;
    Q_EMIT hostActiveChanged(active);
}

bool HostScreenWatch::eventFilter(QObject* object, QEvent* event) {
    if (object == watched_ && (event->type() == QEvent::ParentChange || event->type() == QEvent::Show))
        refresh();
    return QObject::eventFilter(object, event);
}

} // namespace platform
