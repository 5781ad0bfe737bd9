/*
 * Opens a callout beside an anchor on a real stage and checks where it lands, what input it lets
 * through and how it closes. While open, the callout is a child of the stage's overlay, and on
 * closing it returns to the page that owns it, so ownership and geometry both change with its
 * state. The closed signal carries one flag that tells a committing close from a dismissal, and
 * the tests read it to tell the ways of closing apart.
 */
#include "platform/Callout.h"

#include "platform/Stage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using platform::Callout;
using platform::Stage;

namespace {

// A stage with an anchor button, another button and a text field, and a screen that owns a callout.
class CalloutTest : public ::testing::Test {
protected:
    // Fixed geometry on an 800 by 600 stage lets each placement test work out which side has room
    // for the 200 by 100 content. The other button and the field lie far from the anchor, so that
    // a callout opened there does not cover them.
    CalloutTest() {
        stage.resize(800, 600);
        auto* page = new QWidget;
        anchor = new QPushButton(QStringLiteral("Selecione..."), page);
        anchor->setGeometry(100, 100, 120, 40);
        other = new QPushButton(QStringLiteral("Outro"), page);
        other->setGeometry(600, 500, 100, 40);
        field = new QLineEdit(page);
        field->setGeometry(600, 400, 150, 30);
        stage.setContent(page);
        callout = new Callout(page);
        auto* body = new QLabel(QStringLiteral("conteúdo"));
        callout->setContent(body);
        callout->setContentSize(QSize(200, 100));
        stage.show();
    }
    // Stage coordinates are needed because an open callout lives in the overlay, while the
    // anchor's own geometry is relative to the page.
    QRect anchorRect() const { return stage.rectOnStage(anchor); }

    Stage stage;
    QPushButton* anchor = nullptr;
    QPushButton* other = nullptr;
    QLineEdit* field = nullptr;
    Callout* callout = nullptr;
};

} // namespace

TEST_F(CalloutTest, AModalCalloutBlocksTheScreenAndAPressOutsideClosesIt) {
    QSignalSpy clicked(other, &QPushButton::clicked);
    QSignalSpy closed(callout, &Callout::closed);
    ASSERT_TRUE(callout->open(anchor, true));
    EXPECT_TRUE(callout->isVisible());
    EXPECT_EQ(callout->parentWidget(), stage.overlay());

    // The keys are sent straight to the field, so a modal callout must swallow input even when it
    // is addressed to a widget below it.
    QTest::keyClicks(field, QStringLiteral("abc"));
    EXPECT_TRUE(field->text().isEmpty());
    // A press inside keeps it open.
    QTest::mouseClick(callout->content(), Qt::LeftButton);
    EXPECT_TRUE(callout->isOpen());

    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_FALSE(callout->isOpen());
    ASSERT_EQ(closed.count(), 1);
    // A press outside counts as a dismissal, so the flag is false.
    EXPECT_FALSE(closed.at(0).at(0).toBool());
    // Closed, it goes back to its owner and the screen takes input again.
    EXPECT_EQ(callout->parentWidget(), anchor->parentWidget());
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(CalloutTest, ANonModalCalloutLetsThePressThroughWhileClosing) {
    QSignalSpy clicked(other, &QPushButton::clicked);
    callout->open(anchor, false);
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_FALSE(callout->isOpen());
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(CalloutTest, CloseReportsWhetherItCommits) {
    QSignalSpy closed(callout, &Callout::closed);
    callout->open(anchor, true);
    callout->close();
    callout->close(); // already closed: nothing more
    callout->open(anchor, true);
    callout->close(false);
    // Focus is set before opening so that there is a known widget for it to return to after the
    // close.
    field->setFocus();
    callout->open(anchor, true);
    // Escape goes to the field under the callout, yet closes the callout as a dismissal and gives
    // the third and last signal.
    QTest::keyClick(field, Qt::Key_Escape);
    ASSERT_EQ(closed.count(), 3);
    EXPECT_TRUE(closed.at(0).at(0).toBool());
    EXPECT_FALSE(closed.at(1).at(0).toBool());
    EXPECT_FALSE(closed.at(2).at(0).toBool());
    EXPECT_EQ(stage.focusWidget(), field); // focus comes back where it was
    EXPECT_FALSE(callout->open(nullptr, true));
}

TEST_F(CalloutTest, AfterPlacesItRightOfTheAnchorWithTheArrowAtIt) {
    callout->setHorizontalPosition(QStringLiteral("after"));
    callout->open(anchor, true);
    const QRect a = anchorRect();
    // QRect::right() is the last pixel inside the rectangle: for x 100 and width 120 it is 219, so
    // the callout starts at 220 and touches the anchor without overlapping it.
    EXPECT_EQ(callout->x(), a.right() + 1);
    EXPECT_EQ(callout->arrowSide(), Callout::ArrowSide::Left);
    EXPECT_EQ(callout->arrowTip(), QPoint(a.right() + 1, a.center().y()));
    EXPECT_TRUE(stage.rect().contains(callout->geometry()));
}

TEST_F(CalloutTest, ASideWithoutRoomGivesWay) {
    struct Case {
        QRect anchor;
        const char* position;
        Callout::ArrowSide side;
    };
    // With content 200 wide, an anchor from 600 to 720 leaves 80 pixels on the right, one 780 wide
    // leaves 10 on either side, and one at x 50 leaves 50 on the left. The arrow side names the
    // callout edge that faces the anchor, so it is opposite to the side where the callout sits.
    const Case cases[] = {
        {QRect(600, 100, 120, 40), "after", Callout::ArrowSide::Right}, // no room right: to the left
        {QRect(10, 100, 780, 40), "after", Callout::ArrowSide::Top},    // no room either side: below
        {QRect(50, 100, 120, 40), "before", Callout::ArrowSide::Left},  // no room left: to the right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        anchor->setGeometry(c.anchor);
        callout->setHorizontalPosition(QString::fromLatin1(c.position));
        callout->open(anchor, false);
        EXPECT_EQ(callout->arrowSide(), c.side);
        EXPECT_TRUE(stage.rect().contains(callout->geometry()));
        EXPECT_FALSE(callout->geometry().intersects(anchorRect()));
        callout->close();
    }
}

TEST_F(CalloutTest, AutoOpensBelowOrAboveWhereThereIsRoom) {
    callout->open(anchor, false);
    QRect a = anchorRect();
    EXPECT_EQ(callout->arrowSide(), Callout::ArrowSide::Top);
    EXPECT_EQ(callout->y(), a.bottom() + 1);
    EXPECT_EQ(callout->arrowTip().x(), a.center().x());
    callout->close();

    anchor->move(100, 540);
    // The anchor now covers y 540 to 579 and leaves 20 pixels below it, too few for content 100
    // high, so the callout flips above and its last row is the one just over the anchor.
    callout->open(anchor, false);
    a = anchorRect();
    EXPECT_EQ(callout->arrowSide(), Callout::ArrowSide::Bottom);
    EXPECT_EQ(callout->geometry().bottom(), a.top() - 1);
    EXPECT_TRUE(stage.rect().contains(callout->geometry()));
}

TEST_F(CalloutTest, LosingItsAnchorClosesItWithoutCommitting) {
    QSignalSpy closed(callout, &Callout::closed);
    callout->open(anchor, true);
    delete anchor;
    // The fixture's pointer would otherwise dangle. The signal must have come during the delete,
    // since no events are processed before the count is read.
    anchor = nullptr;
    ASSERT_EQ(closed.count(), 1);
    EXPECT_FALSE(closed.at(0).at(0).toBool());
    QSignalSpy clicked(other, &QPushButton::clicked);
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(CalloutTest, AnOpenCalloutGoesWithItsOwner) {
    QPointer<Callout> watched = callout;
    // Once open, the callout is no longer a child of the page, so Qt's parent ownership alone
    // would not delete it with the page.
    callout->open(anchor, true);
    stage.setContent(nullptr); // deletes the page that owns the callout
    // Objects released with deleteLater go only when this event is delivered, and no event loop is
    // running here to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(watched);
}

TEST_F(CalloutTest, TurningTheStageKeepsTheArrowOnAnAnchorThatMoved) {
    // An anchor held at the right edge by a layout moves when the stage turns.
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    row->addStretch(1);
    auto* edgeAnchor = new QPushButton(QStringLiteral("Lista"), page);
    edgeAnchor->setFixedSize(80, 40);
    row->addWidget(edgeAnchor, 0, Qt::AlignTop);
    stage.setContent(page);
    auto* popUp = new Callout(page);
    popUp->setContentSize(QSize(200, 100));
    // Lets the layout place the anchor before the callout measures it.
    QCoreApplication::processEvents();
    ASSERT_TRUE(popUp->open(edgeAnchor, false));
    stage.resize(600, 800);
    // Queued calls arrive as MetaCall events. Delivering them lets the callout follow the anchor
    // after the layout has moved it.
    QCoreApplication::sendPostedEvents(popUp, QEvent::MetaCall);
    const QRect a = stage.rectOnStage(edgeAnchor);
    // Confirms that the layout really moved the anchor to the new right edge, or the arrow check
    // could pass against a stale position.
    ASSERT_EQ(a.right(), stage.width() - 1 - row->contentsMargins().right());
    EXPECT_EQ(popUp->arrowTip(), QPoint(a.center().x(), a.bottom() + 1));
    EXPECT_TRUE(stage.rect().contains(popUp->geometry()));
}
