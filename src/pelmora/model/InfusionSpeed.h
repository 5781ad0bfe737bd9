#pragma once

#include <QString>

namespace pelmora {

// Turns an infusion speed into the pump and gravity-drip texts, with the progression by day for a
// full speed reached in 48 or 72 hours.
class InfusionSpeed {
public:
    InfusionSpeed() = delete;

    static constexpr double kDropsPerMl = 20;
    static constexpr double kWarningFrom = 150; // mL per hour
    static constexpr double kRefusedAbove = 200;

    static QString pumpPlaceholder() { return QStringLiteral("-- mL/hora"); }
    static QString dripPlaceholder() { return QStringLiteral("-- gotas/min"); }

    // Drops per minute of a speed in mL per hour.
    static double dropsPerMinute(double mlPerHour);

    // The text of one speed for the total time: 24 gives the speed alone; 48 the first day at a half,
    // then the full speed; any other total (72) a third, two thirds, then the full speed. Each day's
    // value is rounded by itself; segments are four spaces apart.
    static QString progression(double speed, int totalHours, const QString& unit);
};

} // namespace pelmora
