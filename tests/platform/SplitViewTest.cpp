/*
 * Checks a view that places two navigators side by side in landscape and, in portrait, keeps just
 * the second in place and offers the first in a pop-up. The fixture puts a button above the split
 * view on a stage, and resizing the stage switches between the two arrangements. The tests follow
 * the first navigator as it moves between the split view and the pop-up, and check each way the
 * pop-up closes: a tap beside it, a turn to landscape, and hiding the view.
 */
#include "platform/SplitView.h"

#include "platform/Callout.h"
#include "platform/NoTransitionEffect.h"
#include "platform/Screen.h"
#include "platform/ScreenNavigator.h"
#include "platform/Stage.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using platform::Callout;
using platform::NoTransitionEffect;
using platform::Screen;
using platform::SplitView;
using platform::Stage;

namespace {

// A stage holding a list button over a split view, each navigator with one screen.
class SplitViewTest : public ::testing::Test {
protected:
    SplitViewTest() {
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        listButton = new QPushButton(QStringLiteral("Lista"));
        listButton->setObjectName(QStringLiteral("listButton"));
        column->addWidget(listButton);
        split = new SplitView;
        column->addWidget(split, 1);
        stage.setContent(page);
        split->firstNavigator()->pushScreen(new Screen, &instant);
        split->secondNavigator()->pushScreen(new Screen, &instant);
        split->setFirstWidth(300);
        stage.show();
    }

    // Declared before the stage, so it is destroyed after the navigators that were given a pointer
    // to it.
    NoTransitionEffect instant;
    Stage stage;
    QPushButton* listButton = nullptr;
    SplitView* split = nullptr;
};

} // namespace

TEST_F(SplitViewTest, LandscapeShowsBothNavigatorsSideBySide) {
    stage.resize(1024, 768);
    EXPECT_FALSE(split->isPortrait());
    EXPECT_TRUE(split->firstNavigator()->isVisible());
    EXPECT_EQ(split->firstNavigator()->geometry(), QRect(0, 0, 300, split->height()));
    // The first navigator covers x from 0 to 299. The second starts beyond 300, which leaves a gap
    // between them, and reaches the right edge; QRect::right() is the last pixel inside, hence
    // width minus 1.
    EXPECT_GT(split->secondNavigator()->x(), 300);
    EXPECT_EQ(split->secondNavigator()->geometry().right(), split->width() - 1);
    // In landscape the first navigator is already in view, so the request opens nothing.
    split->showFirstNavigatorInPopUp(listButton);
    EXPECT_FALSE(split->isPopUpOpen());
}

TEST_F(SplitViewTest, PortraitMovesTheFirstNavigatorIntoAnAnchoredPopUp) {
    stage.resize(768, 1024);
    ASSERT_TRUE(split->isPortrait());
    EXPECT_FALSE(split->firstNavigator()->isVisible());
    EXPECT_EQ(split->secondNavigator()->geometry(), split->rect());

    QSignalSpy closed(split, &SplitView::popUpClosed);
    split->showFirstNavigatorInPopUp(listButton);
    ASSERT_TRUE(split->isPopUpOpen());
    EXPECT_TRUE(split->firstNavigator()->isVisible());
    // The navigator itself is moved into the pop-up, not copied, so its screens and their state go
    // with it.
    EXPECT_TRUE(split->popUp()->isAncestorOf(split->firstNavigator()));
    EXPECT_EQ(split->popUp()->anchor(), listButton);
    // The button lies above the split view, so the pop-up opens below it with the arrow on its top
    // edge.
    EXPECT_EQ(split->popUp()->arrowSide(), Callout::ArrowSide::Top);

    // A tap on the page beside the pop-up closes it.
    QTest::mouseClick(split->secondNavigator()->activeScreen(), Qt::LeftButton, {}, QPoint(700, 900));
    EXPECT_FALSE(split->isPopUpOpen());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(split->firstNavigator()->isVisible());
}

TEST_F(SplitViewTest, TurningToLandscapeBringsTheNavigatorBackFromAnOpenPopUp) {
    stage.resize(768, 1024);
    split->showFirstNavigatorInPopUp(listButton);
    ASSERT_TRUE(split->isPopUpOpen());
    stage.resize(1024, 768);
    EXPECT_FALSE(split->isPopUpOpen());
    // The turn has to close the pop-up and also take the navigator back as a child; otherwise it
    // would stay hidden inside the closed pop-up.
    EXPECT_EQ(split->firstNavigator()->parentWidget(), split);
    EXPECT_TRUE(split->firstNavigator()->isVisible());
    EXPECT_EQ(split->firstNavigator()->activeScreen()->navigator(), split->firstNavigator());
    // And back to portrait once more: the pop-up still works.
    stage.resize(768, 1024);
    split->showFirstNavigatorInPopUp(listButton);
    EXPECT_TRUE(split->isPopUpOpen());
}

TEST_F(SplitViewTest, HidingTheViewTakesItsPopUpAway) {
    stage.resize(768, 1024);
    split->showFirstNavigatorInPopUp(listButton);
    ASSERT_TRUE(split->isPopUpOpen());
    split->hide();
    EXPECT_FALSE(split->isPopUpOpen());
    EXPECT_FALSE(split->popUp()->isVisible());
}
