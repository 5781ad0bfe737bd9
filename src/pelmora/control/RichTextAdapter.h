#pragma once

#include <QMargins>
#include <QString>

namespace pelmora {

// Rewrites a page, for display only, into what the desktop rich-text engine can draw: picture
// widths in percent become pixels of the available width, hspace/vspace become space drawn around
// the picture itself, and the padding of block elements becomes margins. The page file itself is never
// changed.
class RichTextAdapter {
public:
    RichTextAdapter() = delete;

    // availableWidth: the width, in pixels, that the page's text may use.
    static QString adapt(const QString& html, int availableWidth);

    // The picture-address fragment that asks for h/v pixels of space around a picture shown at
    // width x height (0 where the page gives no size), and its reading.
    static QString spaceFragment(int h, int v, int width, int height);
    static bool parseSpaceFragment(const QString& fragment, int& h, int& v, int& width, int& height);

    // Sum of the horizontal padding of the "#content" rule (the page's side margins), 0 if none.
    static int contentSidePadding(const QString& html);
    // The padding of the "#content" rule in pixels, each side 0 where the rule gives none.
    static QMargins contentPadding(const QString& html);
};

} // namespace pelmora
