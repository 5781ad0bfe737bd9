#pragma once

#include <QColor>
#include <QString>

class QPainter;
class QRect;
class QWidget;

namespace platform {

// The one look of the keyboard focus: a solid dark blue ring with a white line inside it, which
// stands out against white, light blue and the program's dark fills alike. Controls that paint themselves
// draw it with paint(); controls styled by style sheets add rule().
class FocusRing {
public:
    FocusRing() = delete;

    static constexpr int width = 3;
    static QColor color() { return QColor(0x03, 0x38, 0x5F); }

    // Whether the user's last input came from the keyboard (a tap or click ends it).
    static bool lastInputWasKey();
    // Starts following the input (the stage and lists do, before the first key comes).
    static void watchInput();
    // Whether `widget` shows its ring now: it holds the focus and the keyboard is in use.
    static bool shows(const QWidget* widget);
    // Draws the ring just inside `rect`.
    static void paint(QPainter& painter, const QRect& rect, double radius = 6.0);
    // A style-sheet rule that draws the ring around `selector` while it has the focus.
    static QString rule(const QString& selector);
    // The same for controls without a border of their own: the ring's room is kept as a clear
    // border while unfocused, so taking the focus never narrows what the control shows.
    static QString borderlessRule(const QString& selector);
};

} // namespace platform
