/*
 * Checks that a screen inside nested navigation is active only while the screens around it are in
 * view. Screens write their activations and deactivations into a shared journal, and an outer
 * navigator covers and uncovers a host screen that holds an inner navigator, tabs or a split view.
 * Each test takes the journal after a step and compares the entries, so both the order and the
 * absence of extra signals count. Transitions are instant and finished at once, so a step is
 * settled when its call returns.
 */
#include "QtPrinters.h"
#include "platform/NoTransitionEffect.h"
#include "platform/Screen.h"
#include "platform/ScreenNavigator.h"
#include "platform/SplitView.h"
#include "platform/Stage.h"
#include "platform/TabbedNavigator.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using platform::Screen;
using platform::ScreenNavigator;

namespace {

// Screens that write "name+" and "name-" into one journal as they are activated and deactivated.
struct Journal {
    QStringList entries;
    // Makes a screen without a parent, to be handed to a navigator or a tab. For the name "A" it
    // writes "A+" and "A-". The connections hold the journal's address, so the journal must stay
    // where it is while they can fire.
    Screen* screen(const QString& name) {
        auto* s = new Screen;
        s->setObjectName(name);
        QObject::connect(s, &Screen::viewActivate, [this, name] { entries << name + u'+'; });
        QObject::connect(s, &Screen::viewDeactivate, [this, name] { entries << name + u'-'; });
        return s;
    }
    // Empties the journal as it returns it, so each check sees what happened since the last take.
    QStringList take() {
        QStringList out = entries;
        entries.clear();
        return out;
    }
};

// An outer navigator on a stage; the test puts a host screen holding inner navigation on it.
struct Outer {
    // Declared before the stage and so destroyed after it; the navigator is given this object's
    // address, not a copy.
    platform::NoTransitionEffect instant;
    platform::Stage stage;
    ScreenNavigator* navigator = new ScreenNavigator;
    Journal journal;
    // The default size is wider than tall, which the split view test needs in order to start with
    // both panes side by side.
    Outer(QSize size = {1024, 768}) {
        navigator->setDefaultTransition(&instant);
        stage.setContent(navigator);
        stage.resize(size);
        stage.show();
    }
    // finishTransition() completes the change before returning; without it, a check could run
    // before the activations are written.
    void push(Screen* s) {
        navigator->pushScreen(s);
        navigator->finishTransition();
    }
    void pop() {
        navigator->popScreen();
        navigator->finishTransition();
    }
};

} // namespace

TEST(Activation, AnInnerNavigatorFollowsItsHostBeingCoveredAndUncovered) {
    Outer outer;
    Screen* host = outer.journal.screen(QStringLiteral("H"));
    auto* inner = new ScreenNavigator(host);
    inner->setDefaultTransition(&outer.instant);
    (new QVBoxLayout(host))->addWidget(inner);
    inner->pushScreen(outer.journal.screen(QStringLiteral("A")));
    inner->finishTransition();
    outer.push(host);
    // Drops the entries from setting up, so that the next check starts with the covering.
    outer.journal.take();
    ASSERT_TRUE(host->isActive());
    ASSERT_TRUE(inner->activeScreen()->isActive());

    outer.push(outer.journal.screen(QStringLiteral("C")));
    // The host goes first, then the screen inside it, and the new screen becomes active last.
    EXPECT_EQ(outer.journal.take(),
              (QStringList{QStringLiteral("H-"), QStringLiteral("A-"), QStringLiteral("C+")}));
    // A screen pushed on the covered inner navigator waits too.
    inner->pushScreen(outer.journal.screen(QStringLiteral("B")));
    inner->finishTransition();
    // B is already the inner navigator's active screen, but it is not itself active while its host
    // is covered.
    EXPECT_FALSE(inner->activeScreen()->isActive());
    outer.pop();
    // Uncovering wakes the host before its content, and it wakes B, the screen now on top, not the
    // A that was active before.
    EXPECT_EQ(outer.journal.take(),
              (QStringList{QStringLiteral("C-"), QStringLiteral("H+"), QStringLiteral("B+")}));
}

TEST(Activation, NavigationBuiltBeforeItsScreenIsNotSwitchedOffAndOnWhenTheScreenArrives) {
    Outer outer;
    // A layout builds its navigator before it is put into its screen.
    auto* skin = new QWidget;
    auto* inner = new ScreenNavigator(skin);
    inner->setDefaultTransition(&outer.instant);
    (new QVBoxLayout(skin))->addWidget(inner);
    // There is no screen around the navigator yet, so nothing holds A back.
    inner->pushScreen(outer.journal.screen(QStringLiteral("A")));
    inner->finishTransition();
    Screen* host = outer.journal.screen(QStringLiteral("H"));
    (new QVBoxLayout(host))->addWidget(skin);
    outer.push(host);
    // A+ appears once, before H+. An "A-" or a second "A+" would mean that the arrival of the host
    // had switched A off and on.
    EXPECT_EQ(outer.journal.take(), (QStringList{QStringLiteral("A+"), QStringLiteral("H+")}));
    outer.push(outer.journal.screen(QStringLiteral("C")));
    // Although it was built first, the inner navigator has found its host and follows it when
    // covered.
    EXPECT_EQ(outer.journal.take(),
              (QStringList{QStringLiteral("H-"), QStringLiteral("A-"), QStringLiteral("C+")}));
}

TEST(Activation, TabsInsideACoveredScreenStayInactiveWhateverTabIsChosen) {
    Outer outer;
    Screen* host = outer.journal.screen(QStringLiteral("H"));
    auto* tabs = new platform::TabbedNavigator(host);
    (new QVBoxLayout(host))->addWidget(tabs);
    tabs->addTab(QStringLiteral("Contínua"), outer.journal.screen(QStringLiteral("A")));
    tabs->addTab(QStringLiteral("Intermitente"), outer.journal.screen(QStringLiteral("B")));
    outer.push(host);
    // The first tab added is the selected one, so A is active without any choice being made.
    ASSERT_TRUE(tabs->activeScreen()->isActive());
    outer.journal.take();

    tabs->setSelectedIndex(1);
    EXPECT_EQ(outer.journal.take(), (QStringList{QStringLiteral("A-"), QStringLiteral("B+")}));
    outer.push(outer.journal.screen(QStringLiteral("C")));
    EXPECT_EQ(outer.journal.take(),
              (QStringList{QStringLiteral("H-"), QStringLiteral("B-"), QStringLiteral("C+")}));
    // The choice is kept although nothing is written: after the pop it is A+ that follows, not B+.
    tabs->setSelectedIndex(0);
    EXPECT_TRUE(outer.journal.take().isEmpty()) << "nothing of a covered screen becomes active";
    outer.pop();
    EXPECT_EQ(outer.journal.take(),
              (QStringList{QStringLiteral("C-"), QStringLiteral("H+"), QStringLiteral("A+")}));
}

TEST(Activation, TheSplitViewsFirstPaneIsActiveOnlyWhileInView) {
    Outer outer;
    Screen* host = outer.journal.screen(QStringLiteral("H"));
    auto* column = new QVBoxLayout(host);
    auto* listButton = new QPushButton(QStringLiteral("Lista"));
    auto* split = new platform::SplitView;
    column->addWidget(listButton);
    column->addWidget(split, 1);
    // The split view's navigators have no default transition set here, so the instant one is
    // passed with each push.
    split->firstNavigator()->pushScreen(outer.journal.screen(QStringLiteral("L")), &outer.instant);
    split->secondNavigator()->pushScreen(outer.journal.screen(QStringLiteral("R")), &outer.instant);
    outer.push(host);
    ASSERT_FALSE(split->isPortrait());
    ASSERT_TRUE(split->firstNavigator()->activeScreen()->isActive());
    ASSERT_TRUE(split->secondNavigator()->activeScreen()->isActive());
    outer.journal.take();

    outer.stage.resize(768, 1024);
    ASSERT_TRUE(split->isPortrait());
    // Turning to portrait takes the first pane out of view, so L is switched off while R stays
    // active and writes nothing.
    EXPECT_EQ(outer.journal.take(), QStringList{QStringLiteral("L-")});
    // The pop-up shows the same navigator and the same screen L, so opening and closing it counts
    // as coming into view and leaving it.
    split->showFirstNavigatorInPopUp(listButton);
    ASSERT_TRUE(split->isPopUpOpen());
    EXPECT_EQ(outer.journal.take(), QStringList{QStringLiteral("L+")});
    split->hideNavigatorPopUp();
    EXPECT_EQ(outer.journal.take(), QStringList{QStringLiteral("L-")});

    // Covered while turned back: the pane comes into view but its screen waits for the host.
    outer.push(outer.journal.screen(QStringLiteral("C")));
    outer.stage.resize(1024, 768);
    // Drops the entries from covering and turning; what matters is the state checked next and what
    // the pop then writes.
    outer.journal.take();
    EXPECT_FALSE(split->firstNavigator()->activeScreen()->isActive());
    outer.pop();
    const QStringList back = outer.journal.take();
    EXPECT_TRUE(back.contains(QStringLiteral("L+")));
    EXPECT_TRUE(back.contains(QStringLiteral("R+")));
    // C- comes first and H+ second. L+ and R+ are checked by presence alone, because either pane
    // may wake first, but both must come after the host.
    EXPECT_EQ(back.indexOf(QStringLiteral("H+")), 1) << back.join(u' ').toStdString();
}
