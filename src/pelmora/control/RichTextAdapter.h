#pragma once

#include <QMargins>
#include <QSize>
#include <QString>
#include <functional>

namespace pelmora {

// Rewrites a page, for display only, into what the desktop rich-text engine can draw: picture
// widths in percent become pixels of the available width, no picture is wider than the text, a
// floating picture that would leave too narrow a column beside it stands on its own line instead,
// hspace/vspace become space drawn around the picture itself, and the padding of block elements
// becomes margins. The page file itself is never changed.
class RichTextAdapter {
public:
    RichTextAdapter() = delete;

    // The size of a picture named by a src attribute, invalid when it cannot be read.
    using PictureSize = std::function<QSize(const QString& source)>;

    // Text beside a floating picture gets at least this share of the text width and this many
    // pixels; a picture that leaves less is drawn as a block of its own.
    static constexpr double minTextShareBesideFloat = 0.4;
    static constexpr int minTextPixelsBesideFloat = 150;

    // textWidth: the width, in pixels, of the text inside the page's outer block. pictureSize gives
    // the pictures' own sizes where the page gives no width; without it such pictures stay as they are.
    static QString adapt(const QString& html, int textWidth, const PictureSize& pictureSize = {});

    // The picture-address fragment that asks for h/v pixels of space around a picture shown at
    // width x height (0 where the page gives no size), and its reading.
    static QString spaceFragment(int h, int v, int width, int height);
    static bool parseSpaceFragment(const QString& fragment, int& h, int& v, int& width, int& height);

    // The padding of the "#content" rule in pixels, each side 0 where the rule gives none.
    static QMargins contentPadding(const QString& html);
};

} // namespace pelmora
