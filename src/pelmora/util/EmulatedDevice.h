#pragma once

#include <QSize>
#include <QString>
#include <optional>

namespace pelmora {

// A device that a desktop window stands in for: "phone", "tablet" or "WxH@DPI" ("600x1024@170").
struct EmulatedDevice {
    QSize pixels;
    double dpi = 0.0;

    // Sides from 200 to 8192 pixels, densities from 72 to 960 dpi; anything else is no device.
    static constexpr int minSide = 200;
    static constexpr int maxSide = 8192;
    static constexpr double minDpi = 72.0;
    static constexpr double maxDpi = 960.0;

    static std::optional<EmulatedDevice> parse(const QString& text);
};

} // namespace pelmora
