#pragma once

#include <QAccessible>

class QTextBrowser;

namespace platform {

// Lets screen readers meet a rich-text view as what it shows: the view with the role it is given
// (a document, a text), its whole text to read, and as its children the headings and links of the
// text in reading order. A link can be pressed, which follows it as a tap does.
class AccessibleDocument {
public:
    AccessibleDocument() = delete;

    // Call right after making the view, before anything asks for its interface.
    static void mark(QTextBrowser* view, QAccessible::Role role);
};

} // namespace platform
