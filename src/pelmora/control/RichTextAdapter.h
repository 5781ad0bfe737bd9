#pragma once

#include <QString>

namespace pelmora {

// Rewrites a page, for display only, into what the desktop rich-text engine can draw: picture
// widths in percent become pixels of the available width, hspace/vspace become margins, and the
// padding of block elements becomes margins. The page file itself is never changed.
class RichTextAdapter {
public:
    RichTextAdapter() = delete;

    // availableWidth: the width, in pixels, that the page's text may use.
    static QString adapt(const QString& html, int availableWidth);

    // Sum of the horizontal padding of the "#content" rule (the page's side margins), 0 if none.
    static int contentSidePadding(const QString& html);
};

} // namespace pelmora
