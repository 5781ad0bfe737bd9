#include "pelmora/util/EmulatedDevice.h"

#include <QRegularExpression>

namespace pelmora {

std::optional<EmulatedDevice> EmulatedDevice::parse(const QString& text) {
    const QString t = text.trimmed().toLower();
    // A 3.9-inch phone and a 9.4-inch tablet.
    if (t == QStringLiteral("phone"))
        return EmulatedDevice{QSize(480, 800), 240.0};
    if (t == QStringLiteral("tablet"))
        return EmulatedDevice{QSize(1280, 800), 160.0};
    static const QRegularExpression pattern(QStringLiteral("^(\\d{2,5})x(\\d{2,5})@(\\d{2,4}(?:\\.\\d+)?)$"));
    const QRegularExpressionMatch m = pattern.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    const EmulatedDevice device{QSize(m.captured(1).toInt(), m.captured(2).toInt()),
                                m.captured(3).toDouble()};
    // Beyond these the window would ask for gigabytes, or the profile would measure nonsense.
    const auto sideOk = [](int side) { return side >= minSide && side <= maxSide; };
    if (!sideOk(device.pixels.width()) || !sideOk(device.pixels.height()) || device.dpi < minDpi ||
        device.dpi > maxDpi)
        return std::nullopt;
    return device;
}

} // namespace pelmora
