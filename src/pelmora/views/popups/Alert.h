#pragma once

#include "pelmora/NotificationInterface.h"

#include <QString>
#include <QStringList>
#include <functional>

class QObject;

namespace pelmora {

// The one way the program tells the user of a warning or an error: the device's native alert.
class Alert {
public:
    Alert() = delete;

    // Shows the native alert. The calling screen and the modal flag complete the alert's published
    // four-argument form and have no effect: the alert finds the window to open over by itself and
    // is always modal to it. Callers leave them out.
    static void show(const QString& title, const QString& message, QObject* screen = nullptr,
                     bool modal = true);

    // The same alert with a button per choice, the last one closing; `chosen` gets the index of
    // the button pressed.
    static void choose(const QString& title, const QString& message, const QStringList& choices,
                       std::function<void(int)> chosen);

    // Forgets the shared interface; the next show creates a new one whose context `backends` makes
    // (tests hand in a recording back-end), or the platform's when empty.
    static void resetForTests(NotificationInterface::BackendFactory backends = {});
};

} // namespace pelmora
