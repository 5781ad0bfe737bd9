/*
 * Checks tabs at two levels: a navigator that keeps one stack of screens for each tab, and the tab
 * bar alone. Taps are sent as real mouse clicks to the tab buttons; the first test then reads a
 * log of activation notices, the second the selection signals and captions.
 */
#include "platform/TabbedNavigator.h"

#include "platform/QtPrinters.h"
#include "platform/Screen.h"
#include "platform/ScreenNavigator.h"
#include "platform/TabBar.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using platform::Screen;
using platform::TabBar;
using platform::TabbedNavigator;

TEST(TabbedNavigator, TappingATabDeactivatesTheOldScreenThenActivatesTheNew) {
    QStringList log;
    TabbedNavigator tabs;
    const char* names[] = {"produto", "indicacao", "conservacao"};
    for (const char* n : names) {
        auto* s = new Screen;
        const QString name = QString::fromLatin1(n);
        // The log is declared before the tabs and so outlives their screens. The name is copied,
        // because the loop variable is gone when the notice comes.
        QObject::connect(s, &Screen::viewActivate, [&log, name] { log << QStringLiteral("+") + name; });
        QObject::connect(s, &Screen::viewDeactivate, [&log, name] { log << QStringLiteral("-") + name; });
        tabs.addTab(name, s);
    }
    tabs.resize(600, 500);
    tabs.show();
    EXPECT_EQ(tabs.selectedIndex(), 0);
    // Adding three tabs activates just the first; the others wait until they are selected.
    EXPECT_EQ(log, QStringList{QStringLiteral("+produto")});
    EXPECT_TRUE(tabs.activeScreen()->isVisible());

    QSignalSpy changed(&tabs, &TabbedNavigator::selectedIndexChanged);
    QTest::mouseClick(tabs.tabBar()->tabButton(2), Qt::LeftButton);
    EXPECT_EQ(tabs.selectedIndex(), 2);
    EXPECT_EQ(log, (QStringList{QStringLiteral("+produto"), QStringLiteral("-produto"),
                                QStringLiteral("+conservacao")}));
    EXPECT_TRUE(tabs.navigatorAt(2)->isVisible());
    EXPECT_FALSE(tabs.navigatorAt(0)->isVisible());
    EXPECT_EQ(changed.count(), 1);

    // The selected tab again changes nothing.
    QTest::mouseClick(tabs.tabBar()->tabButton(2), Qt::LeftButton);
    EXPECT_EQ(changed.count(), 1);
    tabs.setSelectedIndex(0);
    EXPECT_EQ(log.last(), QStringLiteral("+produto"));
    // The screen remains the active one of its own navigator, but is itself inactive while another
    // tab is selected.
    EXPECT_FALSE(tabs.navigatorAt(2)->activeScreen()->isActive());
}

TEST(TabBar, TheFirstTabIsSelectedAndTapsReportCaptions) {
    TabBar bar;
    QSignalSpy selection(&bar, &TabBar::selectionChanged);
    bar.setTabs({QStringLiteral("\"Fórmula de Bolso\""), QStringLiteral("Harris Benedict")});
    EXPECT_EQ(bar.selectedText(), QStringLiteral("\"Fórmula de Bolso\""));
    bar.show();
    QTest::mouseClick(bar.tabButton(1), Qt::LeftButton);
    EXPECT_EQ(bar.selectedText(), QStringLiteral("Harris Benedict"));
    EXPECT_EQ(bar.tabButton(1)->accessibleName(), QStringLiteral("Harris Benedict"));
    // Setting the tabs selects the first and already counts as one signal; the tap is the second,
    // so entry 1 carries index 1.
    ASSERT_EQ(selection.count(), 2);
    EXPECT_EQ(selection.at(1).at(0).toInt(), 1);
    // An index beyond the two tabs is ignored and the selection stays at 1.
    bar.setSelectedIndex(5);
    EXPECT_EQ(bar.selectedIndex(), 1);
}
