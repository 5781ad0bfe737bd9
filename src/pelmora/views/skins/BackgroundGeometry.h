#pragma once

#include <QRect>
#include <QSize>

namespace pelmora {

// Where the shell background's pictures lie in a drawing area, given their own sizes: the banner
// across the top as wide as the longer side, the left strip under it as long as the longer side
// allows, the title centred over the banner. The pictures are drawn at these sizes.
class BackgroundGeometry {
public:
    BackgroundGeometry(QSize area, QSize banner, QSize strip, QSize title);

    QRect banner() const { return banner_; }
    QRect strip() const { return strip_; }
    QRect title() const { return title_; }

private:
    QRect banner_;
    QRect strip_;
    QRect title_;
};

} // namespace pelmora
