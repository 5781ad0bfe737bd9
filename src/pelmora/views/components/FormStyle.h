#pragma once

#include <QString>

namespace pelmora {

// The look of form fields and buttons, built from the program's colours: every screen's buttons
// and text fields take their style sheets from here, with the one focus ring of the platform.
class FormStyle {
public:
    FormStyle() = delete;

    // The filled button: dark blue with white bold text, blue while pressed.
    static QString primaryButton(int fontPx = 18, int sidePaddingPx = 0);
    // The light button on a dark card: white with dark blue text.
    static QString lightButton(int fontPx = 16, int sidePaddingPx = 24);
    // An underlined text button in `rgb`, without a fill.
    static QString linkButton(unsigned rgb, int fontPx = 16);
    // The one-line text field: white, with the drop-downs' grey border. Its text colours come from
    // the palette, so that the prompt keeps its own colour.
    static QString textField(int fontPx = 16);
    // A dark blue bold title.
    static QString title(int fontPx);
    // Text of size `fontPx` (bold if asked) in `rgb`.
    static QString text(unsigned rgb, int fontPx, bool bold = false);
    // Grey text beside the main text: captions, notes, units.
    static QString secondaryText(int fontPx, bool bold = false);
    // Only the size (and weight) of the text, for controls that keep their palette's colours.
    static QString font(int fontPx, bool bold = false);
    // A framed notice that asks for action (pale red, dark red text).
    static QString attentionNotice(int fontPx);
    // A rounded panel filled with `rgb`, for the widget of that object name.
    static QString panel(const QString& objectName, unsigned rgb, int radiusPx);
};

} // namespace pelmora
