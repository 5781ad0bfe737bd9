#include "pelmora/views/skins/Background.h"

#include "support/ShellFixture.h"
#include "pelmora/util/Images.h"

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
        EXPECT_EQ(title.x(), static_cast<int>(std::floor((w - title.width()) / 2.0))) << "rounded down";
        EXPECT_EQ(title.y(), (banner.height() - title.height()) / 2 - 20);
        EXPECT_EQ(shell.skin->children().first(), background) << "the drawing lies under everything";
    }
}

TEST(Background, LaysOutAtOnceOnAResizeAndAgain300MillisecondsAfterAnOrientationChange) {
    ShellFixture shell(QSize(1280, 800), 160.0);
    Background* background = shell.skin->background();
    ASSERT_TRUE(shell.stage->rotateTo(platform::Stage::Orientation::Portrait));
    EXPECT_EQ(background->areaSize(), QSize(800, 1280)) << "the resize lays out at once";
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
    const int drawn = Images::drawnCount();
    const QPixmap again = Images::up(QStringLiteral("Calc"), true);
    EXPECT_EQ(first.cacheKey(), again.cacheKey());
    EXPECT_EQ(Images::drawnCount(), drawn);
    EXPECT_EQ(first.size(), QSize(110, 130));
    EXPECT_EQ(Images::up(QStringLiteral("Calc"), false).size(), QSize(220, 240));
    pelmora::AppPaths::setAppDir({});
}
