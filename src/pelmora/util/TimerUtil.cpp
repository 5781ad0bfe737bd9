/*
 * Measures elapsed time against a monotonic clock, so changes to the system time do not affect it;
 * start stores a reading and stop logs the difference without clearing it, so several stops can
 * follow one start.
 */
#include "pelmora/util/TimerUtil.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <atomic>

Q_LOGGING_CATEGORY(lcTiming, "pelmora.timing")

namespace pelmora {

namespace {
// Started when the program is loaded, before main runs.
const QElapsedTimer programClock = [] {
    QElapsedTimer c;
    c.start();
    return c;
}();
// Atomic because callers on different threads share it. While it is 0, stop counts from program
// load.
std::atomic<std::int64_t> startTime{0};
} // namespace

void TimerUtil::start(const QString& label) {
    startTime = now();
    if (!label.isEmpty())
        qCInfo(lcTiming).noquote() << label;
}

void TimerUtil::stop(const QString& label) {
    qCInfo(lcTiming).noquote() << stopLine(label, now() - startTime.load());
}

std::int64_t TimerUtil::now() {
    return programClock.elapsed();
}

QString TimerUtil::stopLine(const QString& label, std::int64_t elapsedMs) {
    return label + QLatin1Char(' ') + QString::number(elapsedMs) + QStringLiteral("ms");
}

} // namespace pelmora
