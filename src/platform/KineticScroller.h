#pragma once

class QAbstractScrollArea;

namespace platform {

// Touch-friendly scrolling: a flick on a touch screen keeps the content moving and overshoots at
// the ends. Mouse presses stay ordinary clicks, so desktop use and widget tests are unaffected.
class KineticScroller {
public:
    KineticScroller() = delete;

    static void enable(QAbstractScrollArea* area);
    static void disable(QAbstractScrollArea* area);
    static bool isEnabled(const QAbstractScrollArea* area);
};

} // namespace platform
