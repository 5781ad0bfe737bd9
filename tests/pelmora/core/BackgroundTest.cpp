/*
 * Checks where the shell's background puts its banner, left strip and title, when it lays them out
 * again, and how the result looks once drawn. Geometry and timing are tested inside a whole shell,
 * with the clock advanced by hand. The drawn result is tested on a background of its own, by
 * grabbing it and reading pixels. One more test covers the picture cache, where a second request
 * has to give back the same pixmap.
 */
#include "pelmora/views/skins/Background.h"

#include "pelmora/util/AppPaths.h"
#include "pelmora/util/Images.h"
#include "support/ShellFixture.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

using pelmora::Background;
using pelmora::Images;
using pelmora::test::ShellFixture;

TEST(Background, CoversTheTopAndLeftEdgesInEitherOrientation) {
    struct Case {
        const char* name;
        QSize pixels;
        double dpi;
    };
    // Sizes are chosen so that both orientations are covered: at 480 by 800 the banner is 800
    // wide, the longer side, and so still reaches across after a turn.
    const Case cases[] = {{"phone portrait", QSize(480, 800), 240.0},
                          {"tablet landscape", QSize(1280, 800), 160.0},
                          {"narrower than the title, odd width", QSize(281, 500), 160.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShellFixture shell(c.pixels, c.dpi);
        Background* background = shell.skin->background();
        const int w = c.pixels.width();
        const int h = c.pixels.height();
        const QRect banner = background->bannerRect();
        const QRect title = background->titleRect();
        EXPECT_EQ(banner.topLeft(), QPoint(0, 0));
        EXPECT_EQ(banner.width(), std::max(w, h));
        EXPECT_EQ(background->stripRect().topLeft(), QPoint(0, banner.height()));
        EXPECT_EQ(background->stripRect().height(), std::max(h - banner.height(), w - banner.height()));
        // Rounding matters once the title is wider than the window. With a title of 300 in 281 the
        // half is -9.5: floor gives -10, where plain integer division would give -9.
        EXPECT_EQ(title.x(), static_cast<int>(std::floor((w - title.width()) / 2.0))) << "rounded down";
        EXPECT_EQ(title.y(), (banner.height() - title.height()) / 2 - 20);
        // Qt paints siblings in child order, so the first child is the lowest.
        EXPECT_EQ(shell.skin->children().first(), background) << "the drawing lies under everything";
    }
}

TEST(Background, LaysOutAtOnceOnAResizeAndAgain300MillisecondsAfterAnOrientationChange) {
    ShellFixture shell(QSize(1280, 800), 160.0);
    Background* background = shell.skin->background();
    ASSERT_TRUE(shell.stage->rotateTo(platform::Stage::Orientation::Portrait));
    EXPECT_EQ(background->areaSize(), QSize(800, 1280)) << "the resize lays out at once";
    // Taken after the turn, so the layouts done at once are left out and only the delayed one is
    // counted: none at 299 ms, exactly one more at 300.
    const int afterRotation = background->layoutCount();
    shell.scope.loop.advance(299);
    EXPECT_EQ(background->layoutCount(), afterRotation);
    shell.scope.loop.advance(1);
    EXPECT_EQ(background->layoutCount(), afterRotation + 1);
    EXPECT_EQ(background->titleRect().x(), (800 - background->titleRect().width()) / 2);
}

TEST(Images, EachPictureIsDrawnOnceAndReused) {
    pelmora::AppPaths::setAppDir(QStringLiteral(PELMORA_BUILD_DIR));
    const QPixmap first = Images::up(QStringLiteral("Calc"), true);
    // The counter runs for the whole process, so it is compared with a value read here and not
    // with a fixed number.
    const int drawn = Images::drawnCount();
    const QPixmap again = Images::up(QStringLiteral("Calc"), true);
    // Equal cache keys mean that both pixmaps share the same image data, not just the same look.
    EXPECT_EQ(first.cacheKey(), again.cacheKey());
    EXPECT_EQ(Images::drawnCount(), drawn);
    EXPECT_EQ(first.size(), QSize(110, 130));
    EXPECT_EQ(Images::up(QStringLiteral("Calc"), false).size(), QSize(220, 240));
    pelmora::AppPaths::setAppDir({});
}

// As drawn: the title's light drawing sits in the middle of the banner, and the left strip
// continues the banner's wave without a hard edge where they meet.
TEST(Background, TheTitleIsCentredAndTheStripMeetsTheWave) {
    for (const QSize pixels : {QSize(480, 800), QSize(1280, 800), QSize(800, 1280)}) {
        SCOPED_TRACE(pixels.width());
        pelmora::AppPaths::setAppDir(QStringLiteral(PELMORA_BUILD_DIR));
        Background background;
        background.resize(pixels);
        // There is no shell around this background, so the layout is asked for directly before the
        // picture is taken.
        background.layoutPictures();
        const QImage picture = background.grab().toImage();
        const QRect title = background.titleRect();
        // Starts with left beyond right. If no light pixel is found they stay that way and the
        // ASSERT below fails, instead of a centre being worked out from nothing.
        int left = picture.width();
        int right = -1;
        for (int y = title.top(); y <= title.bottom(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (QColor(picture.pixel(x, y)).green() > 200) // the title is light on the dark banner
                    left = std::min(left, x), right = std::max(right, x);
        ASSERT_GE(right, left);
        // At 480 wide the middle of the light pixels must lie between 238 and 242.
        EXPECT_NEAR((left + right) / 2.0, pixels.width() / 2.0, 2.0) << left << ".." << right;

        // The strip's first row; the row above it is the banner's last.
        const int seam = background.stripRect().top();
        for (int x = 0; x < background.stripRect().width(); ++x) {
            const QColor above(picture.pixel(x, seam - 1));
            const QColor below(picture.pixel(x, seam));
            // Adds the differences of the three channels, from 0 for equal colours up to 765.
            // Steps of 10, 12 and 15 make 37 and pass; 40 in all already counts as a hard edge.
            const int step = std::abs(above.red() - below.red()) + std::abs(above.green() - below.green()) +
                             std::abs(above.blue() - below.blue());
            EXPECT_LT(step, 40) << "x " << x << ": " << qPrintable(above.name()) << " over "
                                << qPrintable(below.name());
        }
        pelmora::AppPaths::setAppDir({});
    }
}
