/*
 * Checks how a section screen hands its action bar look and title colour to whichever shell is
 * current. The look is sent when it is set and again whenever the screen is activated, so the bar
 * follows the screen on top of the navigator. A recording shell captures those calls in order, one
 * case runs with no shell at all, and the last uses the real application shell and reads the
 * result from its action bar.
 */
#include "pelmora/views/SectionScreen.h"

#include "pelmora/util/Color.h"
#include "pelmora/views/skins/ActionbarSkin.h"
#include "platform/ActionBar.h"
#include "support/RecordingShell.h"
#include "support/ShellFixture.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using pelmora::SectionScreen;
using pelmora::test::RecordingShell;

namespace {

// The caller must give the screen a parent or push it on a navigator, which the tests do right
// after.
SectionScreen* screenWithLook(const QString& look) {
    auto* screen = new SectionScreen(QStringLiteral("Receitas"));
    screen->setActionBarLook(look);
    screen->setTitleColor(pelmora::Color::of(pelmora::Color::DARK_BLUE));
    return screen;
}

} // namespace

TEST(SectionScreenShell, TheLookGoesToTheShellWhenSetAndAgainAtEachActivation) {
    RecordingShell shell;
    platform::ScreenNavigator navigator;
    navigator.resize(400, 600);
    navigator.show();
    SectionScreen* first = screenWithLook(QStringLiteral("info"));
    EXPECT_EQ(shell.looks, QStringList{QStringLiteral("info")}) << "set while made, before any navigator";
    EXPECT_EQ(shell.titleColors, QStringList{QStringLiteral("#045090")});
    navigator.pushScreen(first);
    navigator.finishTransition();
    ASSERT_TRUE(first->isActive());

    // A screen pushed over it brings its own look; popping it brings the first one's back.
    auto* second = new SectionScreen(QStringLiteral("Receita"));
    navigator.pushScreen(second);
    navigator.finishTransition();
    second->setActionBarLook(QStringLiteral("right"));
    navigator.popScreen();
    navigator.finishTransition();
    ASSERT_TRUE(first->isActive());
    EXPECT_EQ(shell.looks.last(), QStringLiteral("info"));
    // Setting the look, the first activation and the return after the pop give three entries; the
    // second screen adds only its own look in between.
    EXPECT_EQ(shell.looks.count(QStringLiteral("info")), 3) << "made, first activation, after the pop";
    EXPECT_TRUE(shell.looks.contains(QStringLiteral("right")));
}

TEST(SectionScreenShell, TheMenuButtonAsksTheShellAndAScreenWithoutAShellDoesNothing) {
    {
        // The scope ends the recording shell before the second half, which needs Shell::current()
        // to be null.
        RecordingShell shell;
        SectionScreen screen(QStringLiteral("Produtos"));
        QTest::mouseClick(screen.menuButton(), Qt::LeftButton);
        EXPECT_EQ(shell.toggles, 1);
        EXPECT_TRUE(shell.isMainMenuOpen());
    }
    ASSERT_EQ(pelmora::Shell::current(), nullptr);
    SectionScreen lonely(QStringLiteral("Produtos"));
    lonely.setActionBarLook(QStringLiteral("info"));
    QTest::mouseClick(lonely.menuButton(), Qt::LeftButton);
    // The screen keeps its look even though there was no shell to pass it to.
    EXPECT_EQ(lonely.actionBarLook(), QStringLiteral("info"));
}

TEST(SectionScreenShell, TheApplicationShellAppliesTheLookToItsActionBar) {
    pelmora::test::ShellFixture fixture(QSize(1280, 800), 160);
    ASSERT_EQ(pelmora::Shell::current(), fixture.skin);
    fixture.navigator()->replaceScreen(screenWithLook(QStringLiteral("right")));
    fixture.navigator()->finishTransition();
    EXPECT_EQ(fixture.skin->actionbarSkin()->background(), QStringLiteral("right"));
    const QLabel* title = fixture.navigator()->actionBar()->titleLabel();
    EXPECT_EQ(title->palette().color(QPalette::WindowText), pelmora::Color::of(pelmora::Color::DARK_BLUE));
    EXPECT_EQ(fixture.skin->isMainMenuOpen(), fixture.menu()->isOpen());
}
