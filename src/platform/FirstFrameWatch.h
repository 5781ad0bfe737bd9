#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace platform {

// Reports the first frame of a window painted after arm(): once every widget of that paint has been
// drawn and the frame handed to the screen, the call-back receives the moment on the system's
// monotonic clock, in nanoseconds, so another process can compare it with its own readings.
class FirstFrameWatch : public QObject {
    Q_OBJECT
public:
    using Report = std::function<void(std::int64_t monotonicNs)>;

    FirstFrameWatch(QWidget* window, Report report, QObject* parent = nullptr);
    ~FirstFrameWatch() override;

    // Frames painted from now on count; the first one is reported, once.
    void arm();
    bool isArmed() const { return armed_; }
    bool hasReported() const { return reported_; }

    // The monotonic clock that the report uses.
    static std::int64_t monotonicNs();
    // The most memory the process has held resident so far, in KiB (0 where the system does not say).
    static std::int64_t peakResidentKiB();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    Report report_;
    bool armed_ = false;
    bool painted_ = false;
    bool reported_ = false;
};

} // namespace platform
