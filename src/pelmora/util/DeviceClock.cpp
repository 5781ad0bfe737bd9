/*
 * Gives the current date and time through one replaceable, process-wide function; while that is
 * empty, the system clock answers.
 */
#include "pelmora/util/DeviceClock.h"

namespace pelmora {

namespace {
std::function<QDateTime()>& source() {
    static std::function<QDateTime()> fn;
    return fn;
}
} // namespace

QDateTime DeviceClock::now() {
    const auto& fn = source();
    return fn ? fn() : QDateTime::currentDateTime();
}

QDate DeviceClock::today() {
    return now().date();
}

void DeviceClock::setSource(std::function<QDateTime()> fn) {
    source() = std::move(fn);
}

void DeviceClock::setFixed(const QDateTime& moment) {
    // Captured by value, so the caller's object need not live on.
    source() = [moment] { return moment; };
}

} // namespace pelmora
