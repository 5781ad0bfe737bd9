/*
 * Checks which pictures the action bar's skin draws for each named look, where they lie, and that
 * a look without a decoration really leaves none. The first tests put a skin on a bare bar and
 * read its background and overlay labels; later ones grab the skin as an image and compare pixels,
 * and the last goes through the whole shell. The asset folder, the measured device and the section
 * makers are global, so tests set them before use and put back what they set.
 */
#include "pelmora/views/skins/ActionbarSkin.h"

#include "pelmora/util/AppPaths.h"
#include "pelmora/util/Color.h"
#include "pelmora/util/MobileUtil.h"
#include "pelmora/views/MainButton.h"
#include "pelmora/views/SectionFactory.h"
#include "pelmora/views/SectionScreen.h"
#include "platform/ActionBar.h"
#include "support/ShellFixture.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using pelmora::ActionbarSkin;
using pelmora::MobileUtil;

// Runs each look through one skin on one bar, so every case also proves that the pictures of the
// look before it no longer show.
TEST(ActionbarSkin, DecorationModes) {
    enum Shown { Nothing, White, Right };
    // Where the overlay's left edge is expected, on a bar 800 wide: at 0, 10 past the navigation
    // area, flush with the right edge, or 80 short of it.
    enum Overlay { NoOverlay, AtZero, AfterNavigation, AtRightEdge, BeforeRightEdge };
    struct Case {
        const char* mode;
        bool phone;
        Shown background;
        Overlay overlay;
    };
    // The device matters for "info", which has an overlay on a tablet and none on a phone, while
    // "right" is the same on both. A name that is no known look gives neither background nor
    // overlay.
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
    // A fixed width gives the navigation area a real extent, which the "infoPadding" case measures
    // from.
    back->setFixedWidth(64);
    bar.setNavigationContent(back);
    bar.show();
    auto* skin = new ActionbarSkin(&bar);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.phone ? " on a phone" : " on a tablet"));
        // The device measurement is shared by the whole process, so the one from the case before
        // is dropped first.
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
        // Counts visible direct children only, so a picture that is merely hidden does not count,
        // but one left showing from an earlier look does.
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
        // With an overlay 200 wide, for example, the right edge gives 800 - 200 = 600 and the
        // place before it 600 - 80 = 520.
        const int expectedX = c.overlay == AtZero            ? 0
                              : c.overlay == AfterNavigation ? bar.navigationArea()->width() + 10
                              : c.overlay == AtRightEdge     ? 800 - overlay->width()
                                                             : 800 - overlay->width() - 80;
        EXPECT_EQ(overlay->x(), expectedX);
    }
    // The decorations follow the bar's width.
    skin->setBackground(QStringLiteral("left"));
    // The look is not set again after the resize, so the skin has to follow the bar's width by
    // itself.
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
    // Hidden explicitly, so that showing the window does not show the bar with it.
    bar->hide();
    window.show();
    auto* skin = new ActionbarSkin(bar);
    skin->setBackground(QStringLiteral("right"));
    EXPECT_TRUE(skin->findChildren<QLabel*>().isEmpty()) << "a hidden bar has no decorations yet";

    // Showing the bar is the only trigger here: the look asked for while it was hidden must have
    // been remembered and is drawn now.
    bar->show();
    ASSERT_NE(skin->barBackground(), nullptr);
    EXPECT_EQ(skin->barBackground()->objectName(), QStringLiteral("rightBar"));
    EXPECT_TRUE(skin->barBackground()->isVisible());
    ASSERT_NE(skin->overlay(), nullptr);
    // One background and one overlay. findChildren also finds hidden labels, so pictures made in
    // advance for other looks would be counted.
    EXPECT_EQ(skin->findChildren<QLabel*>().size(), 2) << "only the pictures of the mode shown";
    MobileUtil::instance().resetForTests();
    pelmora::AppPaths::setAppDir({});
}

namespace {
// Columns of the bar's background layer that differ from its first column: where a decoration is.
int decoratedColumns(QWidget* layer) {
    const QImage picture = layer->grab().toImage();
    int columns = 0;
    for (int x = 1; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y)
            if (picture.pixel(x, y) != picture.pixel(0, y)) {
                // One differing pixel is enough; leaving the column here keeps it from being
                // counted once per row.
                ++columns;
                break;
            }
    return columns;
}
} // namespace

// A screen that asks for no decoration gets none, also after another screen's look and after the
// bar's size changes.
TEST(ActionbarSkin, NoneDrawsNoDecorationAfterAnotherLookAndAResize) {
    pelmora::AppPaths::setAppDir(QStringLiteral(PELMORA_BUILD_DIR));
    // No measurement follows, so the test relies on the reset state behaving like a tablet, which
    // the first check on "info" confirms.
    MobileUtil::instance().resetForTests();
    platform::ActionBar bar;
    bar.resize(1280, 56);
    bar.setActionContent(new QToolButton());
    bar.show();
    auto* skin = new ActionbarSkin(&bar);
    skin->setBackground(QStringLiteral("info"));
    // Proves that the column count notices a decoration at all; without it the zeros below would
    // mean nothing.
    ASSERT_GT(decoratedColumns(skin), 0) << "\"info\" shows its picture on a tablet";
    skin->setBackground(QStringLiteral("none"));
    EXPECT_EQ(decoratedColumns(skin), 0);
    bar.resize(800, 56);
    // Delivers the layout work the resize may have posted, so that the picture is taken after it.
    QApplication::sendPostedEvents();
    EXPECT_EQ(decoratedColumns(skin), 0) << "after a resize";
    EXPECT_EQ(skin->overlay(), nullptr);
    pelmora::AppPaths::setAppDir({});
}

// The tablet's logo decoration stands apart from the white bar (its colours stand out from white)
// and keeps clear of the menu button when it lies at the right edge.
TEST(ActionbarSkin, TheLogoDecorationStandsOutAndKeepsClearOfTheMenuButton) {
    pelmora::AppPaths::setAppDir(QStringLiteral(PELMORA_BUILD_DIR));
    MobileUtil::instance().resetForTests();
    platform::ActionBar bar;
    bar.resize(1280, 56);
    auto* menu = new QToolButton();
    menu->setFixedSize(40, 40);
    bar.setActionContent(menu);
    bar.show();
    // Lets the bar place the menu button before its position is read below.
    QApplication::sendPostedEvents();
    auto* skin = new ActionbarSkin(&bar);
    skin->setBackground(QStringLiteral("left"));
    const QImage picture = skin->grab().toImage();
    // Taken in the bar's coordinates, to be compared with columns of the skin's picture; this
    // holds while the skin starts at the bar's left edge.
    const int menuLeft = menu->mapTo(&bar, QPoint(0, 0)).x();
    int rightmost = -1;
    QMap<QRgb, int> inks;
    for (int y = 0; y < 50; ++y) // above the bar's bottom line
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != picture.pixel(0, y)) {
                // Keeps the last column that differs from its row's first pixel and counts how
                // often each colour occurs there, for the contrast check below.
                rightmost = std::max(rightmost, x);
                ++inks[picture.pixel(x, y)];
            }
    ASSERT_GE(rightmost, 0) << "the decoration is drawn";
    EXPECT_LT(rightmost, menuLeft - 8) << "clear of the menu button at " << menuLeft;
    // The colour that fills most of the decoration, against the white bar.
    QRgb main = 0;
    // Zero can stand for "none yet" because an opaque pixel has its alpha bits set and is never 0.
    // White is passed over, and on equal counts the colour met first stays.
    for (auto it = inks.cbegin(); it != inks.cend(); ++it)
        if (qRgb(255, 255, 255) != it.key() && (main == 0 || it.value() > inks.value(main)))
            main = it.key();
    EXPECT_GE(pelmora::Color::contrast(QColor::fromRgb(main), Qt::white), 3.0)
        << qPrintable(QColor(main).name());
    pelmora::AppPaths::setAppDir({});
}

// In the shell: a section screen that asks for "none", opened from the menu after one that asked
// for "info", shows no decoration, also once the tablet is turned.
TEST(ActionbarSkin, ASectionAskingForNoneShowsNoDecorationInTheShell) {
    using Section = pelmora::Section;
    // Replaces the maker for the whole process, so it must be in place before the menu opens the
    // section and be cleared at the end.
    pelmora::SectionFactory::setMaker(Section::KVS, [](const pelmora::AppServices&) {
        auto* screen = new pelmora::SectionScreen(QStringLiteral("KVS"));
        screen->setActionBarLook(QStringLiteral("none"));
        return screen;
    });
    {
        // The inner block destroys the shell, and the screen made by this maker, before the maker
        // is removed.
        pelmora::test::ShellFixture shell(QSize(1280, 800), 160.0);
        QTest::mouseClick(shell.menu()->button(Section::Info), Qt::LeftButton);
        shell.frames(20);
        // The look before must really draw something, otherwise the zero after the switch would
        // not show that it was taken away.
        ASSERT_GT(decoratedColumns(shell.skin->actionbarSkin()), 0) << "the information screen's look";
        pelmora::SectionScreen::requestMainMenu();
        shell.frames(20);
        ASSERT_TRUE(shell.menu()->isOpen());
        QTest::mouseClick(shell.menu()->button(Section::KVS), Qt::LeftButton);
        shell.frames(20);
        ASSERT_NE(shell.navigator()->activeScreen(), nullptr);
        EXPECT_EQ(shell.navigator()->activeScreen()->title(), QStringLiteral("KVS"));
        EXPECT_TRUE(shell.navigator()->actionBar()->isVisible());
        EXPECT_FALSE(shell.menu()->isOpen());
        EXPECT_EQ(decoratedColumns(shell.skin->actionbarSkin()), 0);
        ASSERT_TRUE(shell.stage->rotateTo(platform::Stage::Orientation::Portrait));
        shell.frames(20);
        // Lets delayed layout work run, so a decoration drawn again late after the turn would be
        // caught too.
        shell.scope.loop.advance(500);
        EXPECT_EQ(shell.skin->actionbarSkin()->width(), 800);
        EXPECT_EQ(decoratedColumns(shell.skin->actionbarSkin()), 0) << "after the turn";
    }
    pelmora::SectionFactory::setMaker(Section::KVS, {});
}
