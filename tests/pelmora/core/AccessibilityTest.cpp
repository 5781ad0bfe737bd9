/*
 * Reads widgets through Qt's accessibility interfaces, the way a screen reader would, and checks
 * what they report as they change. One test starts the whole shell and looks at its decorations
 * and at the main menu while it is open, closed and opening again. The other shows and hides a
 * busy layer in a plain host widget. Both fetch an interface once and ask it again after each
 * change.
 */
#include "pelmora/views/MainButton.h"
#include "pelmora/views/components/BusyIndicator.h"
#include "pelmora/views/skins/ActionbarSkin.h"
#include "pelmora/views/skins/Background.h"
#include "support/ShellFixture.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using pelmora::test::ShellFixture;
using Section = pelmora::Section;

namespace {

// Qt owns and caches the interface, so callers must not delete it. A missing one is recorded as a
// failure but still returned as null.
QAccessibleInterface* of(QObject* object) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(a, nullptr);
    return a;
}

// The shell as a screen reader meets it: the drawings under everything and the action bar's
// pictures have nothing to read, and the menu panel is reported out of view once it has closed.
TEST(ShellAccessibility, DecorationsAreSkippedAndTheClosedMenuIsNotShowing) {
    ShellFixture shell(QSize(1280, 800), 160.0);
    for (QObject* decoration :
         std::initializer_list<QObject*>{shell.skin->background(), shell.skin->actionbarSkin(),
                                         shell.menu()->findChild<QLabel*>(QStringLiteral("menuBackground")),
                                         shell.menu()->findChild<QLabel*>(QStringLiteral("menuCache"))}) {
        ASSERT_NE(decoration, nullptr);
        QAccessibleInterface* a = of(decoration);
        EXPECT_EQ(a->role(), QAccessible::NoRole) << qPrintable(decoration->objectName());
        EXPECT_TRUE(a->state().invisible) << qPrintable(decoration->objectName());
        EXPECT_EQ(a->childCount(), 0) << qPrintable(decoration->objectName());
        EXPECT_TRUE(a->text(QAccessible::Name).isEmpty()) << qPrintable(decoration->objectName());
    }

    // The interface is kept for the whole test; state() is worked out at each call, so the same
    // pointer shows the menu closing and opening.
    QAccessibleInterface* menu = of(shell.menu());
    EXPECT_FALSE(menu->state().invisible) << "open on the registered user's start";
    QTest::mouseClick(shell.menu()->button(Section::Info), Qt::LeftButton);
    // The click only starts the closing; the frames let it run to its end before the state is
    // read.
    shell.frames(20);
    ASSERT_FALSE(shell.menu()->isOpen());
    EXPECT_TRUE(menu->state().invisible) << "closed: not reported as showing";
    EXPECT_TRUE(menu->state().offscreen);
    shell.skin->toggleMainMenu();
    EXPECT_FALSE(menu->state().invisible) << "opening";
}

TEST(ShellAccessibility, TheBusyLayerIsAnnouncedAsBusyWhileItShows) {
    QWidget host;
    host.resize(400, 600);
    auto* busy = new pelmora::BusyIndicator(&host);
    // Hidden explicitly, because a child not hidden by hand would appear together with its host
    // and be busy from the start.
    busy->hide();
    host.show();
    QAccessibleInterface* a = of(busy);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Aguarde"));
    EXPECT_FALSE(a->state().busy);
    busy->show();
    EXPECT_TRUE(a->state().busy);
    busy->hide();
    EXPECT_FALSE(a->state().busy);
}

} // namespace
