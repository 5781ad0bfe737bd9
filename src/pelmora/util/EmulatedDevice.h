#pragma once

#include <QSize>
#include <QString>
#include <optional>

namespace pelmora {

// A device that a desktop window stands in for: "phone", "tablet" or "WxH@DPI" ("600x1024@170").
struct EmulatedDevice {
    QSize pixels;
    double dpi = 0.0;

    static std::optional<EmulatedDevice> parse(const QString& text);
};

} // namespace pelmora
