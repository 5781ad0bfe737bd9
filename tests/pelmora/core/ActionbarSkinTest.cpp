#include "pelmora/views/skins/ActionbarSkin.h"

#include "pelmora/util/AppPaths.h"
#include "pelmora/util/MobileUtil.h"
#include "platform/ActionBar.h"

#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

using pelmora::ActionbarSkin;
using pelmora::MobileUtil;

TEST(ActionbarSkin, DecorationModes) {
    enum Shown { Nothing, White, Right };
    enum Overlay { NoOverlay, AtZero, AfterNavigation, AtRightEdge, BeforeRightEdge };
    struct Case {
        const char* mode;
        bool phone;
        Shown background;
        Overlay overlay;
    };
    const Case cases[] = {
        {"left", false, White, AtRightEdge},     {"info", false, White, AtZero},
        {"info", true, White, NoOverlay},        {"infoPadding", false, White, AfterNavigation},
        {"btnInfo", false, White, AtRightEdge},  {"btnInfoPadding", false, White, AtRightEdge},
        {"none", false, White, NoOverlay},       {"right", false, Right, BeforeRightEdge},
        {"right", true, Right, BeforeRightEdge}, {"sem decoração", false, Nothing, NoOverlay},
    };
    pelmora::AppPaths::setAppDir(QStringLiteral(PELMORA_BUILD_DIR));
    platform::ActionBar bar;
    bar.resize(800, 56);
    auto* back = new QToolButton();
    back->setFixedWidth(64);
    bar.setNavigationContent(back);
    bar.show();
    auto* skin = new ActionbarSkin(&bar);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.phone ? " on a phone" : " on a tablet"));
        MobileUtil::instance().resetForTests();
        MobileUtil::instance().measure(
            c.phone ? MobileUtil::Screen{QSize(480, 800), 240.0, QSize(480, 800), QSize(480, 800)}
                    : MobileUtil::Screen{QSize(1280, 800), 160.0, QSize(1280, 800), QSize(1280, 800)});
        skin->setBackground(QString::fromUtf8(c.mode));

        QLabel* background = skin->barBackground();
        if (c.background == Nothing) {
            EXPECT_EQ(background, nullptr);
        } else {
            ASSERT_NE(background, nullptr);
            EXPECT_EQ(background->objectName(),
                      c.background == White ? QStringLiteral("whiteBar") : QStringLiteral("rightBar"));
            EXPECT_TRUE(background->isVisible());
            EXPECT_EQ(background->geometry(), QRect(0, 0, 800, 56));
        }
        const int shownPictures =
            static_cast<int>(std::count_if(skin->children().begin(), skin->children().end(), [](QObject* o) {
                auto* w = qobject_cast<QWidget*>(o);
                return w && w->isVisible();
            }));
        QLabel* overlay = skin->overlay();
        if (c.overlay == NoOverlay) {
            EXPECT_EQ(overlay, nullptr);
            EXPECT_EQ(shownPictures, c.background == Nothing ? 0 : 1);
            continue;
        }
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(shownPictures, 2);
        EXPECT_EQ(overlay->height(), 56);
        const int expectedX = c.overlay == AtZero            ? 0
                              : c.overlay == AfterNavigation ? bar.navigationArea()->width() + 10
                              : c.overlay == AtRightEdge     ? 800 - overlay->width()
                                                             : 800 - overlay->width() - 80;
        EXPECT_EQ(overlay->x(), expectedX);
    }
    // The decorations follow the bar's width.
    skin->setBackground(QStringLiteral("left"));
    bar.resize(1000, 56);
    EXPECT_EQ(skin->barBackground()->width(), 1000);
    EXPECT_EQ(skin->overlay()->x(), 1000 - skin->overlay()->width());
    MobileUtil::instance().resetForTests();
    pelmora::AppPaths::setAppDir({});
}

TEST(ActionbarSkin, MakesItsPicturesOnlyOnceTheBarShows) {
    pelmora::AppPaths::setAppDir(QStringLiteral(PELMORA_BUILD_DIR));
    MobileUtil::instance().resetForTests();
    MobileUtil::instance().measure(
        MobileUtil::Screen{QSize(1280, 800), 160.0, QSize(1280, 800), QSize(1280, 800)});
    QWidget window;
    auto* bar = new platform::ActionBar(&window);
    bar->resize(800, 56);
    bar->hide();
    window.show();
    auto* skin = new ActionbarSkin(bar);
    skin->setBackground(QStringLiteral("right"));
    EXPECT_TRUE(skin->findChildren<QLabel*>().isEmpty()) << "a hidden bar has no decorations yet";

    bar->show();
    ASSERT_NE(skin->barBackground(), nullptr);
    EXPECT_EQ(skin->barBackground()->objectName(), QStringLiteral("rightBar"));
    EXPECT_TRUE(skin->barBackground()->isVisible());
    ASSERT_NE(skin->overlay(), nullptr);
    EXPECT_EQ(skin->findChildren<QLabel*>().size(), 2) << "only the pictures of the mode shown";
    MobileUtil::instance().resetForTests();
    pelmora::AppPaths::setAppDir({});
}
