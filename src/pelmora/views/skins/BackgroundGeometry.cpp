#include "pelmora/views/skins/BackgroundGeometry.h"

#include <algorithm>
#include <cmath>

namespace pelmora {

BackgroundGeometry::BackgroundGeometry(QSize area, QSize banner, QSize strip, QSize title) {
    const int w = area.width();
    const int h = area.height();
    const int bannerHeight = banner.height();
    banner_ = QRect(0, 0, std::max(w, h), bannerHeight);
    strip_ = QRect(0, bannerHeight, strip.width(), std::max(h - bannerHeight, w - bannerHeight));
    // Halved and rounded down, also when the title is wider than the drawing area.
    const int titleX = static_cast<int>(std::floor((w - title.width()) / 2.0));
    title_ = QRect(titleX, (bannerHeight - title.height()) / 2 - 20, title.width(), title.height());
}

} // namespace pelmora
