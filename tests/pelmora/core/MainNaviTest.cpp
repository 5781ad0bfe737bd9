/*
 * Drives the main menu panel through a ShellFixture built from a pixel size and a dpi, and checks
 * where the buttons lie, how the panel slides and where the focus goes. The tests advance a slide
 * with shell.frames(n), so positions can be compared frame by frame. In a slide isOpen() changes
 * at once, y() follows over 16 frames, and the closed or opened signal comes on arrival.
 * shell.events lists database and web view calls in order, so a test compares the whole list or
 * clears it before the step it is about.
 */
#include "support/ShellFixture.h"
#include "pelmora/views/MainButton.h"
#include "platform/ActionBar.h"
#include "platform/Screen.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using pelmora::MainButton;
using pelmora::MainNavi;
using pelmora::SectionNames;
using pelmora::test::ShellFixture;
using Section = pelmora::Section;

namespace {
// Used with 240 dpi for the phone and 160 dpi for the tablet. One is taller than wide and the
// other wider than tall, so both arms of the larger-side rule for hidePosition() are run.
const QSize phonePixels(480, 800);
const QSize tabletPixels(1280, 800);
} // namespace

// Only Products is compared with fixed numbers; the other buttons are placed from a neighbour's
// measured edge, so the size of the button pictures does not matter. QRect::right() and bottom()
// name the last pixel inside, hence the + 1: a button 100 wide at x = 35 ends at 134, and with the
// phone's gap of 5 the next starts at 134 + 1 + 5 = 140.
TEST(MainNavi, ButtonsFormTwoRowsOfThreeFromTheFirstPositionWithTheFormFactorsGap) {
    struct Case {
        const char* name;
        QSize pixels;
        double dpi;
        QPoint first;
        int gap;
    };
    const Case cases[] = {{"phone", phonePixels, 240.0, QPoint(35, 35), 5},
                          {"tablet", tabletPixels, 160.0, QPoint(25, 25), 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShellFixture shell(c.pixels, c.dpi);
        MainNavi* menu = shell.menu();
        ASSERT_TRUE(menu->isBuilt());
        auto at = [&](Section s) { return menu->button(s)->geometry(); };
        const QRect products = at(Section::Products);
        EXPECT_EQ(products.topLeft(), c.first);
        EXPECT_EQ(at(Section::KVS).topLeft(), QPoint(products.right() + 1 + c.gap, products.y()));
        EXPECT_EQ(at(Section::EAT).topLeft(), QPoint(at(Section::KVS).right() + 1 + c.gap, products.y()));
        const QRect recipes = at(Section::Recipes);
        EXPECT_EQ(recipes.topLeft(), QPoint(products.x(), products.bottom() + 1 + c.gap));
        EXPECT_EQ(at(Section::Calc).topLeft(), QPoint(recipes.right() + 1 + c.gap, recipes.y()));
        EXPECT_EQ(at(Section::Info).topLeft(), QPoint(at(Section::Calc).right() + 1 + c.gap, recipes.y()));
        // All six fit on the menu background, which is shown first and centred at y = 140.
        QWidget* group = menu->menuGroup();
        QWidget* background = group->findChild<QWidget*>(QStringLiteral("menuBackground"));
        ASSERT_NE(background, nullptr);
        // Sibling widgets are stacked in child order, so a background that came later in the list
        // would cover the buttons before it.
        EXPECT_EQ(group->children().first(), background);
        EXPECT_TRUE(background->isVisible());
        EXPECT_TRUE(menu->button(Section::Info)->isVisible());
        EXPECT_TRUE(group->rect().contains(at(Section::Info)));
        EXPECT_EQ(group->pos(), QPoint((c.pixels.width() - group->width()) / 2, 140));
        EXPECT_EQ(menu->y(), 0);
        // The hidden place is the larger screen side plus 100: 800 + 100 = 900 on the phone, 1280
        // + 100 = 1380 on the tablet.
        EXPECT_EQ(menu->hidePosition(),
                  c.pixels.width() > c.pixels.height() ? c.pixels.width() + 100 : c.pixels.height() + 100);
    }
}

TEST(MainNavi, ClosingSlidesDownInFifteenFramesFromACachedPicture) {
    ShellFixture shell(phonePixels, 240.0);
    MainNavi* menu = shell.menu();
    int closed = 0;
    QObject::connect(menu, &MainNavi::closed, [&] { ++closed; });
    menu->hide();
    EXPECT_FALSE(menu->isOpen());
    EXPECT_TRUE(menu->isCached());
    // Closing asks for the database at once, before the first frame of the slide.
    EXPECT_EQ(shell.events, std::vector<std::string>{"initDB"});

    // ys[i] is the position after frame i + 1, so ys[14] belongs to the 15th frame and ys[15] to
    // the last. Sixteen steps make fifteen moves, because the first only sets y to 0.
    std::vector<int> ys;
    for (int frame = 1; frame <= 16; ++frame) {
        shell.frames(1);
        ys.push_back(menu->y());
    }
    EXPECT_EQ(ys.front(), 0) << "the first of the 16 steps sets the start value";
    EXPECT_LT(ys[14], menu->hidePosition()) << "not there before the last step";
    EXPECT_EQ(ys.back(), menu->hidePosition());
    EXPECT_TRUE(std::is_sorted(ys.begin(), ys.end()));
    EXPECT_GT(ys[8] - ys[7], ys[1] - ys[0]) << "eased: faster in the middle than at the start";
    EXPECT_EQ(closed, 1);
    // Frames past the end must neither move the panel again nor send a second closed signal.
    shell.frames(5);
    EXPECT_EQ(menu->y(), menu->hidePosition());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(menu->isCached()) << "a closed panel keeps its picture";
}

TEST(MainNavi, ASectionButtonUnloadsTheWebViewReplacesTheScreenAndClosesThePanel) {
    ShellFixture shell(tabletPixels, 160.0);
    MainNavi* menu = shell.menu();
    MainButton* calc = menu->button(Section::Calc);
    // Press and release are sent apart so that the down picture can be checked between them; the
    // release completes the click.
    QTest::mousePress(calc, Qt::LeftButton);
    EXPECT_TRUE(calc->showsDown());
    QTest::mouseRelease(calc, Qt::LeftButton);
    EXPECT_FALSE(calc->showsDown());

    // The web view went while the navigator was still empty, then the screen came, then the slide.
    EXPECT_EQ(shell.events, (std::vector<std::string>{"unload:0", "initDB"}));
    ASSERT_EQ(shell.navigator()->length(), 1);
    EXPECT_EQ(shell.navigator()->activeScreen()->objectName(), QStringLiteral("CalcScreen"));
    EXPECT_EQ(shell.navigator()->activeScreen()->title(), QStringLiteral("Calculadora TNE"));
    EXPECT_FALSE(menu->isOpen());
    EXPECT_TRUE(menu->isSliding());
    shell.frames(16);
    EXPECT_FALSE(menu->isSliding());
    EXPECT_EQ(menu->y(), menu->hidePosition());
}

TEST(MainNavi, OpeningEmptiesTheNavigatorOnlyWhenTheSlideArrives) {
    ShellFixture shell(phonePixels, 240.0);
    MainNavi* menu = shell.menu();
    QTest::mouseClick(menu->button(Section::Info), Qt::LeftButton);
    shell.frames(16);
    ASSERT_EQ(shell.navigator()->length(), 1);
    // Drops what the way into the section recorded, so the list below holds only what the opening
    // adds.
    shell.events.clear();

    // The section's menu button brings the panel back.
    auto* menuButton = shell.navigator()->actionBar()->findChild<QWidget*>(QStringLiteral("btnMenu"));
    ASSERT_NE(menuButton, nullptr);
    ASSERT_TRUE(menuButton->isVisible());
    QTest::mouseClick(menuButton, Qt::LeftButton);
    // The number is the navigator's length at the moment of the unload: 1 here, as the section is
    // still in place, but 0 when a section is chosen from the menu with nothing open.
    EXPECT_EQ(shell.events, std::vector<std::string>{"unload:1"});
    EXPECT_TRUE(menu->isOpen());
    // After 15 frames the panel is still short of the top. The 16th puts it at 0, and only then
    // may the navigator be emptied, or the section would vanish beside the moving panel.
    shell.frames(15);
    EXPECT_EQ(shell.navigator()->length(), 1) << "the section stays under the panel while it moves";
    EXPECT_GT(menu->y(), 0);
    shell.frames(1);
    EXPECT_EQ(menu->y(), 0);
    EXPECT_EQ(shell.navigator()->length(), 0);
    EXPECT_FALSE(menu->isCached());
}

TEST(MainNavi, AToggleDuringASlideStopsItAndSlidesBackFromWhereThePanelIs) {
    ShellFixture shell(phonePixels, 240.0);
    MainNavi* menu = shell.menu();
    int closed = 0;
    int opened = 0;
    QObject::connect(menu, &MainNavi::closed, [&] { ++closed; });
    QObject::connect(menu, &MainNavi::opened, [&] { ++opened; });
    QTest::mouseClick(menu->button(Section::KVS), Qt::LeftButton);
    // Eight of the 16 frames leave the panel strictly between both ends, so the toggle meets a
    // running slide; the two asserts confirm that premise.
    shell.frames(8);
    const int midway = menu->y();
    ASSERT_GT(midway, 0);
    ASSERT_LT(midway, menu->hidePosition());

    shell.skin->toggleMainMenu();
    EXPECT_TRUE(menu->isOpen());
    // The way back takes the full 16 steps however short the distance: one that repeats the midway
    // position, then fifteen that end at 0.
    shell.frames(1);
    EXPECT_EQ(menu->y(), midway) << "the new slide starts where the panel stands";
    shell.frames(15);
    EXPECT_EQ(menu->y(), 0);
    EXPECT_EQ(closed, 0) << "the stopped slide never completes";
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(shell.navigator()->length(), 0);
}

TEST(MainNavi, RotatingWhileClosedKeepsThePanelOutOfViewAndRecentresTheMenu) {
    ShellFixture shell(tabletPixels, 160.0);
    MainNavi* menu = shell.menu();
    menu->hide();
    shell.frames(16);
    const int hidden = menu->hidePosition();
    ASSERT_EQ(menu->y(), hidden);

    // Turning swaps 1280x800 for 800x1280. The larger side is still 1280, so the hidden place
    // stays at 1380, while the menu group is centred anew for a width of 800.
    ASSERT_TRUE(shell.stage->rotateTo(platform::Stage::Orientation::Portrait));
    EXPECT_EQ(shell.stage->size(), QSize(800, 1280));
    EXPECT_EQ(menu->hidePosition(), hidden);
    EXPECT_EQ(menu->y(), hidden);
    EXPECT_EQ(menu->menuGroup()->pos(), QPoint((800 - menu->menuGroup()->width()) / 2, 140));
    EXPECT_EQ(menu->width(), 800);
}

TEST(MainNavi, AFirstRunUserGetsThePanelBuiltOutOfViewButStillOpen) {
    ShellFixture shell(phonePixels, 240.0, /*registered=*/false);
    // For an unregistered user isOpen() is true while y() is out of view, so neither value can be
    // inferred from the other.
    EXPECT_EQ(shell.menu()->y(), shell.menu()->hidePosition());
    EXPECT_TRUE(shell.menu()->isOpen());
    shell.stage->resize(500, 820); // placing again keeps it out of view
    EXPECT_EQ(shell.menu()->y(), shell.menu()->hidePosition());
    // The start-up's toggle then closes it without visible motion: placed, not slid, no picture.
    int closed = 0;
    QObject::connect(shell.menu(), &MainNavi::closed, [&] { ++closed; });
    shell.skin->toggleMainMenu();
    EXPECT_FALSE(shell.menu()->isOpen());
    EXPECT_FALSE(shell.menu()->isSliding());
    EXPECT_FALSE(shell.menu()->isCached());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(shell.events, std::vector<std::string>{"initDB"});
    // Sixteen frames are the length of a whole slide; looking after each one would catch a slide
    // that starts late.
    for (int frame = 0; frame < 16; ++frame) {
        shell.frames(1);
        EXPECT_EQ(shell.menu()->y(), shell.menu()->hidePosition());
    }
}

// Arrow keys move across the grid as it lies on screen, on both form factors; at an edge the
// focus stays.
TEST(MainNavi, ArrowKeysMoveTheFocusAcrossTheGrid) {
    struct Move {
        Section from;
        Qt::Key key;
        Section to;
    };
    // Products, KVS and EAT form the upper row, Recipes, Calc and Info the lower one. Where from
    // and to are the same the move is at an edge: Right on EAT stays on EAT instead of wrapping to
    // the next row.
    const Move moves[] = {
        {Section::EAT, Qt::Key_Down, Section::Info},
        {Section::Products, Qt::Key_Down, Section::Recipes},
        {Section::KVS, Qt::Key_Down, Section::Calc},
        {Section::Info, Qt::Key_Up, Section::EAT},
        {Section::Products, Qt::Key_Right, Section::KVS},
        {Section::KVS, Qt::Key_Right, Section::EAT},
        {Section::EAT, Qt::Key_Right, Section::EAT},
        {Section::Recipes, Qt::Key_Left, Section::Recipes},
        {Section::Info, Qt::Key_Left, Section::Calc},
        {Section::Products, Qt::Key_Up, Section::Products},
        {Section::Recipes, Qt::Key_Down, Section::Recipes},
    };
    for (const auto& [pixels, dpi] : {std::pair{phonePixels, 240.0}, std::pair{tabletPixels, 160.0}}) {
        ShellFixture shell(pixels, dpi);
        shell.stage->activateWindow();
        // hasFocus() needs an active window, and activation may arrive some time after it is
        // requested.
        QTRY_VERIFY(shell.stage->isActiveWindow());
        for (const Move& m : moves) {
            MainButton* from = shell.menu()->button(m.from);
            // Each move sets its own starting focus, so it does not depend on where the move
            // before it ended.
            from->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(from->hasFocus());
            QTest::keyClick(from, m.key);
            EXPECT_TRUE(shell.menu()->button(m.to)->hasFocus())
                << qPrintable(SectionNames::buttonName(m.from)) << " key " << m.key << " should reach "
                << qPrintable(SectionNames::buttonName(m.to));
        }
    }
}

// By keyboard alone: a section opened from the menu takes the focus off the closed panel, and
// Escape there brings the menu back with the focus on that section's button.
TEST(MainNavi, EscapeOnASectionScreenOpensTheMenu) {
    ShellFixture shell(tabletPixels, 160.0);
    shell.stage->activateWindow();
    QTRY_VERIFY(shell.stage->isActiveWindow());
    MainButton* calc = shell.menu()->button(Section::Calc);
    calc->setFocus(Qt::TabFocusReason);
    // Space activates the focused button as a click would, so the section opens without the mouse.
    QTest::keyClick(calc, Qt::Key_Space);
    shell.frames(16);
    ASSERT_FALSE(shell.menu()->isOpen());
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_FALSE(shell.menu()->isAncestorOf(focused)) << "no focus on the closed panel";

    // The key goes to the widget that really holds the focus, so this also shows that Escape is
    // heard from there.
    QTest::keyClick(focused, Qt::Key_Escape);
    EXPECT_TRUE(shell.menu()->isOpen());
    // The focus is back on the button before any frame of the opening slide has run.
    EXPECT_TRUE(calc->hasFocus());
    shell.frames(16);
    EXPECT_EQ(shell.navigator()->length(), 0);
    // On the menu itself Escape changes nothing.
    QTest::keyClick(calc, Qt::Key_Escape);
    EXPECT_TRUE(shell.menu()->isOpen());
}
