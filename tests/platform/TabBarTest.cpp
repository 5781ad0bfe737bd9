#include "platform/TabBar.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using platform::TabBar;

namespace {

QAccessibleInterface* face(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w);
}

// A bar of two tabs in a shown window, as the calculator's infusion type.
struct Bar {
    QWidget window;
    TabBar* bar = new TabBar(&window);
    explicit Bar(TabBar::Kind kind) {
        bar->setKind(kind);
        bar->setTabs({QStringLiteral("Contínua"), QStringLiteral("Intermitente")});
        (new QVBoxLayout(&window))->addWidget(bar);
        window.show();
        QApplication::setActiveWindow(&window);
    }
};

} // namespace

// Each kind of bar has one role for its tabs, a fixed list of actions whether a tab is selected,
// enabled or not, and its first action selects the tab as a tap does.
TEST(TabBar, AccessibleActionsSelectTheTabAsATapDoes) {
    struct Case {
        TabBar::Kind kind;
        QAccessible::Role list;
        QAccessible::Role tab;
        QString action;
    };
    const Case cases[] = {
        {TabBar::Kind::Pages, QAccessible::PageTabList, QAccessible::PageTab,
         QAccessibleActionInterface::pressAction()},
        {TabBar::Kind::Choice, QAccessible::Grouping, QAccessible::RadioButton,
         QAccessibleActionInterface::toggleAction()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Bar b(c.kind);
        QAccessibleInterface* list = face(b.bar);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->role(), c.list);
        ASSERT_EQ(list->childCount(), 2);
        QAccessibleInterface* second = list->child(1);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->role(), c.tab);
        EXPECT_EQ(second->text(QAccessible::Name), QStringLiteral("Intermitente"));
        EXPECT_EQ(list->indexOfChild(second), 1);
        const QStringList actions{c.action, QAccessibleActionInterface::setFocusAction()};
        EXPECT_EQ(second->actionInterface()->actionNames(), actions);

        QSignalSpy selection(b.bar, &TabBar::selectionChanged);
        QSignalSpy taps(b.bar, &TabBar::tabClicked);
        second->actionInterface()->doAction(c.action);
        EXPECT_EQ(b.bar->selectedIndex(), 1);
        EXPECT_EQ(selection.count(), 1);
        EXPECT_EQ(taps.count(), 1);
        const QAccessible::State now = second->state();
        const QAccessible::State first = list->child(0)->state();
        if (c.kind == TabBar::Kind::Pages) {
            EXPECT_TRUE(now.selectable && now.selected);
            EXPECT_FALSE(first.selected);
        } else {
            EXPECT_TRUE(now.checkable && now.checked);
            EXPECT_FALSE(first.checked);
        }
        // Acting on the selected tab again keeps it selected, as a second tap does.
        second->actionInterface()->doAction(c.action);
        EXPECT_EQ(b.bar->selectedIndex(), 1);
        EXPECT_TRUE(b.bar->tabButton(1)->isChecked());
        EXPECT_EQ(selection.count(), 1);

        b.bar->setEnabled(false);
        EXPECT_EQ(second->actionInterface()->actionNames(), actions) << "the same actions while disabled";
        list->child(0)->actionInterface()->doAction(c.action);
        EXPECT_EQ(b.bar->selectedIndex(), 1) << "a disabled tab refuses its action";
    }
}

// A tab hidden or inside a hidden panel is out of reach: its actions do nothing.
TEST(TabBar, AHiddenTabIsNeitherSelectedNorFocusedByItsActions) {
    Bar b(TabBar::Kind::Pages);
    QAccessibleInterface* second = face(b.bar->tabButton(1));
    b.bar->hide();
    second->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    second->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(b.bar->selectedIndex(), 0);
    EXPECT_FALSE(b.bar->tabButton(1)->hasFocus());
    EXPECT_FALSE(second->state().focusable);
    b.bar->show();
    second->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_TRUE(b.bar->tabButton(1)->hasFocus());
}

// A check set on a tab by any other hand than the bar's moves the selection; an uncheck of the
// selected tab is put back, and a tap on it leaves it checked.
TEST(TabBar, ACheckFromAnyPathMovesTheSelectionAndTheSelectedTabStaysChecked) {
    Bar b(TabBar::Kind::Choice);
    QSignalSpy selection(b.bar, &TabBar::selectionChanged);
    b.bar->tabButton(1)->setChecked(true);
    EXPECT_EQ(b.bar->selectedIndex(), 1);
    EXPECT_FALSE(b.bar->tabButton(0)->isChecked());
    b.bar->tabButton(1)->setChecked(false);
    EXPECT_TRUE(b.bar->tabButton(1)->isChecked());
    QTest::mouseClick(b.bar->tabButton(1), Qt::LeftButton);
    EXPECT_TRUE(b.bar->tabButton(1)->isChecked());
    b.bar->tabButton(0)->toggle();
    EXPECT_EQ(b.bar->selectedIndex(), 0);
    b.bar->setSelectedIndex(1);
    EXPECT_EQ(b.bar->selectedIndex(), 1);
    EXPECT_EQ(selection.count(), 3);
}

// Every tab stays in the Tab order after another took the focus or the selection.
TEST(TabBar, EveryTabKeepsItsPlaceInTheTabOrder) {
    Bar b(TabBar::Kind::Pages);
    QTest::mouseClick(b.bar->tabButton(1), Qt::LeftButton);
    b.bar->tabButton(1)->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(b.bar->tabButton(1)->hasFocus());
    QTest::keyClick(b.bar->tabButton(1), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(b.bar->tabButton(0)->hasFocus());
    EXPECT_TRUE(b.bar->tabButton(0)->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(b.bar->tabButton(1)->focusPolicy() & Qt::TabFocus);
}
