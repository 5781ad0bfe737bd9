#include "platform/private/HostScreenWatch.h"

#include "platform/Screen.h"
#include "platform/ScreenNavigator.h"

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

bool HostScreenWatch::isHostActive() const {
    if (!host_ || host_->isActive())
        return true;
    if (!arriving_)
        return false;
    // A screen just found that stands in no navigator yet, or that its navigator is bringing on
    // top, counts as active: what it holds is not switched off and on again while it arrives.
    const ScreenNavigator* navigator = host_->navigator();
    return !navigator || (navigator->activeScreen() == host_ && navigator->isShownActive());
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
        arriving_ = host_ != nullptr;
        if (host_) {
            // From its first notice on, the host's own activity is what counts.
            auto noticed = [this] {
                arriving_ = false;
                report();
            };
            on_ = connect(host_, &Screen::viewActivate, this, noticed);
            off_ = connect(host_, &Screen::viewDeactivate, this, noticed);
        }
    }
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
