/*
 * Watches the paint events of the whole application for the first one that belongs to the given
 * window after arm(), then reports the time from a queued call. Three flags move forward once
 * each, armed, painted, reported, so one watch gives at most one report. Two static helpers read
 * the clock and the process's peak memory.
 */
#include "platform/FirstFrameWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <ctime>

namespace platform {

FirstFrameWatch::FirstFrameWatch(QWidget* window, Report report, QObject* parent)
    : QObject(parent), window_(window), report_(std::move(report)) {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

FirstFrameWatch::~FirstFrameWatch() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void FirstFrameWatch::arm() {
    armed_ = true;
}

std::int64_t FirstFrameWatch::monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Widened before multiplying so the product is computed in 64 bits: 5 s and 20 ns give
    // 5000000020.
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

std::int64_t FirstFrameWatch::peakResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        // A line such as "VmHWM:   1234 kB" loses its six-character label and the padding, and its
        // first field gives 1234.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

bool FirstFrameWatch::eventFilter(QObject* watched, QEvent* event) {
    if (armed_ && !painted_ && event->type() == QEvent::Paint && window_) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == window_) {
            // Set before the call is queued, so paints of other widgets in the same frame do not
            // queue a second report.
            painted_ = true;
            // The whole frame is drawn and flushed within the event that sent this paint; a queued
            // call runs once that has returned.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    reported_ = true;
                    if (report_)
                        report_(monotonicNs());
                },
                Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
