/*
 * Converts a speed to drops and writes it day by day through NumberText, so a speed that is not
 * finite shows as "--" plus the unit.
 */
#include "pelmora/model/InfusionSpeed.h"

#include "pelmora/model/NumberText.h"

namespace pelmora {

double InfusionSpeed::dropsPerMinute(double mlPerHour) {
    return kDropsPerMl * mlPerHour / 60;
}

QString InfusionSpeed::progression(double speed, int totalHours, const QString& unit) {
    const auto w = [&unit](double x) { return NumberText::whole(x) + unit; };
    const QString gap = QStringLiteral("    ");
    if (totalHours == 24)
        return w(speed);
    if (totalHours == 48)
        return QStringLiteral("1\u00BA dia: ") + w(speed / 2) + gap + QStringLiteral("demais dias: ") +
               w(speed);
    // At 100 this gives 33, 67 and 100, each divided before rounding.
    return QStringLiteral("1\u00BA dia: ") + w(speed / 3) + gap + QStringLiteral("2\u00BA dia: ") +
           w(speed / 3 * 2) + gap + QStringLiteral("demais dias: ") + w(speed);
}

} // namespace pelmora
