#pragma once

#include <QColor>
#include <QString>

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

    // Colours of our own choosing, picked so that text on them reads at 4.5:1 or better.
    // A link-like text button straight on the light-blue background.
    static constexpr unsigned TEXT_ON_LIGHT_BLUE = 0x03385F;
    // Prompts in empty white fields, and the picker's scroll handle.
    static constexpr unsigned PROMPT_GREY = 0x666666;
    // The groove the picker's scroll handle runs in.
    static constexpr unsigned SCROLL_GROOVE = 0xEEEEEE;

    // Roles of the questionnaire screens.
    static constexpr unsigned WHITE = 0xFFFFFF;
    static constexpr unsigned TEXT = 0x000000;
    // Captions, notes and units beside the main text, on white cards.
    static constexpr unsigned SECONDARY_TEXT = 0x666666;
    // The line under each row of a list.
    static constexpr unsigned SEPARATOR = STROKE_GREY;
    // The ground of a chosen answer row.
    static constexpr unsigned HIGHLIGHT = 0xE5F7FC;
    // The number of a question, on its light-blue badge.
    static constexpr unsigned BADGE_TEXT = TEXT_ON_LIGHT_BLUE;
    // The chips of the score bands: normal, at risk, malnourished.
    static constexpr unsigned BAND_NORMAL = 0x3FAE49;
    static constexpr unsigned BAND_AT_RISK = 0xF2B705;
    static constexpr unsigned BAND_MALNOURISHED = 0xD64541;
    // A notice that asks for action: dark red text on a pale red ground, in a red frame.
    static constexpr unsigned ATTENTION_FILL = 0xFDECEA;
    static constexpr unsigned ATTENTION_TEXT = 0xA12622;
    static constexpr unsigned ATTENTION_BORDER = BAND_MALNOURISHED;

    // The WCAG contrast ratio of two colours, from 1 (the same) to 21 (black on white).
    static double contrast(const QColor& a, const QColor& b);

    static QColor of(unsigned rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }
    // "#RRGGBB" for style sheets.
    static QString css(unsigned rgb) { return of(rgb).name(); }
};

} // namespace pelmora
