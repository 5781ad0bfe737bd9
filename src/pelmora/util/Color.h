#pragma once

#include <QColor>

namespace pelmora {

// The program's named colours.
class Color {
public:
    Color() = delete;

    static constexpr unsigned LIGHTEST_BLUE = 0x00FFFF;
    static constexpr unsigned LIGHT_BLUE = 0x00B9E5;
    static constexpr unsigned BLUE = 0x00ACD9;
    static constexpr unsigned DARK_BLUE = 0x045090;
    static constexpr unsigned FILL_GREY = 0xEEEEEE;
    static constexpr unsigned FILL_DARK_GREY = 0x666666;
    static constexpr unsigned STROKE_GREY = 0xDDDDDD;
    static constexpr unsigned STROKE_DARKER_GREY = 0xAAAAAA;

    static QColor of(unsigned rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }
};

} // namespace pelmora
