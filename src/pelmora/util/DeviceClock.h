#pragma once

#include <QDateTime>
#include <functional>

namespace pelmora {

// The device's date and time as the screens read it (mail subjects, ages, file names). Tests set
// a fixed time; production reads the system clock.
class DeviceClock {
public:
    DeviceClock() = delete;

    static QDateTime now();
    static QDate today();

    // Replaces the clock; an empty function restores the system clock.
    static void setSource(std::function<QDateTime()> source);
    // Convenience for tests: the clock stands still at the given moment.
    static void setFixed(const QDateTime& moment);
};

} // namespace pelmora
