#include "pelmora/views/MainButton.h"
#include "pelmora/views/skins/Background.h"
#include "platform/ActionBar.h"
#include "platform/Screen.h"
#include "support/ShellFixture.h"

#include <QTest>
#include <gtest/gtest.h>

using pelmora::test::ShellFixture;
using Section = pelmora::Section;

TEST(BackgroundSkin, TheBackgroundTitleIsLeftOutOnlyWhileAnActionBarCoversIt) {
    ShellFixture shell(QSize(480, 800), 240.0);
    pelmora::Background* background = shell.skin->background();
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->titleShown()) << "the open menu over an empty navigator";

    QTest::mouseClick(shell.menu()->button(Section::Info), Qt::LeftButton);
    shell.frames(16);
    ASSERT_EQ(shell.navigator()->length(), 1);
    EXPECT_FALSE(background->titleShown());

    // A screen without an action bar shows the whole banner, title included, and the title goes
    // again when that screen turns its bar on.
    auto* page = new platform::Screen();
    page->setActionBarVisible(false);
    shell.navigator()->replaceScreen(page);
    // The slide between the screens runs to its end.
    shell.scope.loop.advance(2000);
    shell.frames(1);
    ASSERT_EQ(shell.navigator()->activeScreen(), page);
    EXPECT_TRUE(background->titleShown());
    page->setActionBarVisible(true);
    EXPECT_FALSE(background->titleShown());

    // Back at the menu the navigator is empty and the title is drawn again.
    shell.skin->toggleMainMenu();
    shell.frames(16);
    ASSERT_EQ(shell.navigator()->length(), 0);
    EXPECT_TRUE(background->titleShown());
}
