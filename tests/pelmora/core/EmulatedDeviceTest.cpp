/*
 * Runs a table of device texts through EmulatedDevice::parse and checks which give a value and
 * which give none.
 */
#include "pelmora/util/EmulatedDevice.h"

#include <gtest/gtest.h>

using pelmora::EmulatedDevice;

TEST(EmulatedDevice, NamedAndMeasuredDevicesWithinBoundsAreAcceptedAndTheRestRefused) {
    struct Case {
        const char* text;
        bool accepted;
        QSize pixels;
        double dpi;
    };
    // The sized rows stand on both sides of the limits: 8192 pixels a side pass and 8193 do not,
    // 72 dpi passes and 71.9 does not, 200 pixels pass and 199 do not. Refused rows leave size and
    // dpi at zero, as neither is compared.
    const Case cases[] = {
        {"phone", true, QSize(480, 800), 240.0},
        {"tablet", true, QSize(1280, 800), 160.0},
        {"600x1024@170", true, QSize(600, 1024), 170.0},
        {"8192x8192@960", true, QSize(8192, 8192), 960.0},
        {"200x200@72", true, QSize(200, 200), 72.0},
        {"99999x99999@160", false, {}, 0},
        {"8193x800@160", false, {}, 0},
        {"800x8193@160", false, {}, 0},
        {"800x600@71.9", false, {}, 0},
        {"800x600@961", false, {}, 0},
        {"199x800@160", false, {}, 0},
        {"800x600", false, {}, 0},
        {"watch", false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto device = EmulatedDevice::parse(QString::fromLatin1(c.text));
        ASSERT_EQ(device.has_value(), c.accepted);
        if (device) {
            EXPECT_EQ(device->pixels, c.pixels);
            EXPECT_DOUBLE_EQ(device->dpi, c.dpi);
        }
    }
}
