#pragma once

class QLabel;

namespace platform {

// A label read as text, not only as a name: a screen reader's review (and a braille display) gets
// its characters and the place each one is drawn at, so it can tell a line cut at the label's edge.
class AccessibleLabel {
public:
    AccessibleLabel() = delete;

    // Mark a plain-text label before anything asks for its interface, that is right after making it.
    static void mark(QLabel* label);
};

} // namespace platform
