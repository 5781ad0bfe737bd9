#pragma once

#include "platform/Screen.h"

#include <QObject>
#include <QPointer>

namespace platform {

// Follows the screen that holds a widget (its nearest ancestor screen) and whether that screen is
// active, so that what lies inside a screen is active only while the screen is. A widget in no
// screen, or in a screen in no navigator, counts as active, and so does one whose screen is the top
// of an active navigator that has not activated it yet. The host is looked for again whenever the
// widget moves or is shown.
class HostScreenWatch : public QObject {
    Q_OBJECT
public:
    explicit HostScreenWatch(QWidget* watched);
    ~HostScreenWatch() override;

    Screen* host() const { return host_; }
    bool isHostActive() const;
    // Looks for the host again (after the widget or one of its ancestors moved).
    void refresh();

Q_SIGNALS:
    // The host's activity changed, or another host with another activity was found.
    void hostActiveChanged(bool active);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void setHost(Screen* host);
    void report();

    QWidget* watched_;
    QPointer<Screen> host_;
    QMetaObject::Connection on_;
    QMetaObject::Connection off_;
    bool reported_ = true;
    // The host was found and has sent no activation notice since.
    bool arriving_ = false;
};

} // namespace platform
