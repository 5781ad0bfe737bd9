#pragma once

#include <QString>

class QObject;

namespace pelmora {

class NotificationInterface;

// The one way the program tells the user of a warning or an error: the device's native alert.
class Alert {
public:
    Alert() = delete;

    // The calling screen and the modal flag are accepted from every caller and have no effect.
    static void show(const QString& title, const QString& message, QObject* screen = nullptr,
                     bool modal = true);

    // Forgets the shared interface so that the next show creates a new one (tests only).
    static void resetForTests();
};

} // namespace pelmora
