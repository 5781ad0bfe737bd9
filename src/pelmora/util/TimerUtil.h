#pragma once

#include <QString>
#include <cstdint>

namespace pelmora {

// The timing log: one start time shared by every caller, written to the diagnostic trace.
class TimerUtil {
public:
    TimerUtil() = delete;

    // Records the current time; a non-empty label is written to the trace.
    static void start(const QString& label = QString());
    // Writes the label, a blank, the whole milliseconds since the last start and "ms".
    static void stop(const QString& label);

    // Milliseconds since the program started.
    static std::int64_t now();
    // The line that stop writes, for the given elapsed time.
    static QString stopLine(const QString& label, std::int64_t elapsedMs);
};

} // namespace pelmora
