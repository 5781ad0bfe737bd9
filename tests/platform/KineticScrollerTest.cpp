/*
 * Feeds a drag made in code to the scroller of one list and checks that its content moves while a
 * second list stays put. This shows that each viewport has a scroller of its own.
 */
#include "platform/KineticScroller.h"

#include "platform/ListView.h"

#include <QScrollBar>
#include <QScroller>
#include <QTest>
#include <QVariantMap>
#include <gtest/gtest.h>

using platform::KineticScroller;
using platform::ListView;

namespace {

// The rows together must be taller than the list, or the scroll bar would have no range to move
// in.
QVariantList manyRows(int n) {
    QVariantList rows;
    for (int i = 0; i < n; ++i)
        rows.append(QVariantMap{{QStringLiteral("label"), QStringLiteral("Linha %1").arg(i)}});
    return rows;
}

// What the flick gesture hands a view's scroller while a finger is put down and drawn straight up.
void fingerDown(QWidget* viewport, QPointF from, QPointF to) {
    QScroller* scroller = QScroller::scroller(viewport);
    // Times are in milliseconds and must rise with each move, since the scroller derives speed
    // from them. Here 300 pixels are covered in eight moves of 37.5, 16 ms apart, and no release
    // follows.
    qint64 ms = 1000;
    scroller->handleInput(QScroller::InputPress, from, ms);
    for (int i = 1; i <= 8; ++i)
        scroller->handleInput(QScroller::InputMove, from + (to - from) * (i / 8.0), ms += 16);
}

} // namespace

TEST(KineticScroller, EveryListTakesPartInTheFlickWithAScrollerOfItsOwn) {
    ListView first;
    ListView second;
    for (ListView* list : {&first, &second}) {
        list->setData(manyRows(40));
        list->resize(300, 400);
        list->show();
        ASSERT_TRUE(KineticScroller::isEnabled(list));
        EXPECT_TRUE(list->viewport()->testAttribute(Qt::WA_AcceptTouchEvents));
    }
    fingerDown(first.viewport(), QPointF(150, 350), QPointF(150, 50));
    // The scroller moves the content on its frame timer.
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.verticalScrollBar()->value() > 0; }));
    EXPECT_EQ(second.verticalScrollBar()->value(), 0) << "each list moves only its own content";
    // Ends the gesture that was left without a release before the lists are destroyed.
    QScroller::scroller(first.viewport())->stop();
}
