// The level list on its own: one query or one push at a time per list, a failed query that leaves
// the list usable, rows dropped for a list that is gone, and the back button.
#include "pelmora/views/components/LevelListScreen.h"

#include "pelmora/control/DatabaseHandle.h"
#include "platform/ActionBar.h"
#include "platform/ItemRenderer.h"
#include "platform/ListView.h"
#include "platform/ScreenNavigator.h"
#include "platform/Transition.h"
#include "support/ManualLoopScope.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>
#include <memory>

using pelmora::LevelListScreen;

namespace {

// Queries wait until the test answers or fails them.
struct HeldRunner : pelmora::QueryRunner {
    // Callers of this older pair set the handler first, and runQuery then takes it along. Such a
    // query has no failure handler, so fail() is only for those sent through runQueryWith.
    void setSuccessHandler(Handler h) override { pending = std::move(h); }
    void runQuery(const std::string& sql) override { held.push_back({sql, std::move(pending), {}}); }
    void runQueryWith(const std::string& sql, Handler rows, FailureHandler failure) override {
        held.push_back({sql, std::move(rows), std::move(failure)});
    }
    // Answers the oldest query. It is taken out of the queue before its handler runs, because the
    // handler may send a new query into the same queue. At least one query must be waiting.
    void answer(trelix::Value rows) {
        auto q = std::move(held.front());
        held.pop_front();
        q.rows(rows);
    }
    void fail() {
        auto q = std::move(held.front());
        held.pop_front();
        q.failure();
    }
    struct Query {
        std::string sql;
        Handler rows;
        FailureHandler failure;
    };
    Handler pending;
    std::deque<Query> held;
};

// Each chosen row asks for a query whose rows push the next list, or pushes at once.
struct StepList : LevelListScreen {
    // The flag picks between the two ways to go deeper, and each pushed list inherits it. Two rows
    // are enough to tell a first tap from a second.
    explicit StepList(bool query) : LevelListScreen(QStringLiteral("Itens")), query_(query) {
        setData(QVariantMap{{QStringLiteral("dataProvider"),
                             QVariantList{QVariantMap{{QStringLiteral("label"), QStringLiteral("Um")}},
                                          QVariantMap{{QStringLiteral("label"), QStringLiteral("Dois")}}}}});
    }
    // The choice is noted before anything else, so chosen lists exactly the taps that
    // LevelListScreen let through.
    void rowChosen(const QVariant& row) override {
        chosen << platform::ItemRenderer::labelOf(row);
        if (!query_) {
            pushNext(new StepList(query_));
            return;
        }
        // The SQL is only a placeholder for the held runner, which never executes it. The handler
        // keeps a bare this, so it must not be called once the list has been deleted.
        runQuery("SELECT 1", [this](const QVariantList& rows) {
            delivered += static_cast<int>(rows.size());
            pushNext(new StepList(query_));
        });
    }
    QStringList chosen;
    int delivered = 0;
    bool query_;
};

class LevelList : public ::testing::Test {
protected:
    // Animations are off so that a push or a pop is complete when the call returns. The shared
    // handle is cleared before the runner is attached, which keeps queries of an earlier test out.
    void SetUp() override {
        platform::Transition::setAnimationsEnabled(false);
        pelmora::DatabaseHandle::shared().resetForTests();
        pelmora::DatabaseHandle::shared().attach(runner);
        nav = std::make_unique<platform::ScreenNavigator>();
        nav->resize(360, 600);
        nav->show();
    }
    // The navigator goes first, since its screens may still use the shared handle. The animation
    // switch is global and has to be turned on again for other tests.
    void TearDown() override {
        nav.reset();
        pelmora::DatabaseHandle::shared().resetForTests();
        platform::Transition::setAnimationsEnabled(true);
    }
    // The navigator holds the pushed list, and the pointer is only for looking at it. Running the
    // pending events gives the list a chance to lay out its rows before a tap looks up a renderer.
    StepList* open(bool query) {
        auto* list = new StepList(query);
        nav->pushScreen(list);
        QCoreApplication::processEvents();
        return list;
    }
    static void tap(StepList* list, int row) {
        QTest::mouseClick(list->list()->rendererAt(row), Qt::LeftButton);
    }

    // Declared first and so destroyed last, after the runner and the navigator.
    test::ManualLoopScope scope;
    std::shared_ptr<HeldRunner> runner = std::make_shared<HeldRunner>();
    std::unique_ptr<platform::ScreenNavigator> nav;
};

TEST_F(LevelList, ATapWaitingForItsQueryIgnoresTheNextOnesAndAFailureFreesTheList) {
    StepList* list = open(true);
    tap(list, 0);
    // The first tap still waits for its rows, so this one must neither be noted nor send a query.
    tap(list, 1);
    EXPECT_EQ(list->chosen, QStringList{QStringLiteral("Um")});
    EXPECT_EQ(runner->held.size(), 1u);
    runner->fail();
    EXPECT_FALSE(list->isWaiting());
    // The failure has ended the wait, so the same row that was ignored before is now accepted.
    tap(list, 1);
    ASSERT_EQ(runner->held.size(), 1u);
    runner->answer(trelix::Value(trelix::List{trelix::Object{{"label", "x"}}}));
    EXPECT_EQ(list->delivered, 1);
    EXPECT_EQ(nav->length(), 2);
}

TEST_F(LevelList, APushIgnoresTapsUntilTheListIsShownAgain) {
    StepList* list = open(false);
    tap(list, 0);
    EXPECT_EQ(nav->length(), 2);
    list->list()->setSelectedIndex(1);
    // The list is covered and a mouse can no longer reach it, so the signal is sent by hand, as a
    // late tap would do. The length must stay at 2.
    Q_EMIT list->list()->itemClicked(1, list->list()->itemAt(1));
    EXPECT_EQ(nav->length(), 2) << "a second push from a covered list";
    auto* back = nav->actionBar()->findChild<QAbstractButton*>(QStringLiteral("btnBack"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->accessibleName(), QStringLiteral("Voltar"));
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(nav->length(), 1);
    EXPECT_EQ(nav->actionBar()->findChild<QAbstractButton*>(QStringLiteral("btnBack")), nullptr)
        << "the first list has no way back";
    // Showing the list again is what lifts the block, so the tap now pushes a new list.
    tap(list, 1);
    EXPECT_EQ(nav->length(), 2);
}

TEST_F(LevelList, RowsForAListThatIsGoneReachNothing) {
    // QPointer turns null when the list is deleted, so the test holds no dangling pointer.
    QPointer<StepList> list = open(true);
    tap(list, 0);
    // Deleted while its query is still held. The answer must then be dropped without touching the
    // list, and with the only screen gone the navigator stays empty.
    delete list.data();
    runner->answer(trelix::Value(trelix::List{trelix::Object{{"label", "x"}}}));
    EXPECT_EQ(nav->length(), 0);
}

TEST_F(LevelList, TheKeyboardChoosesTheRowUnderTheCaretAndNoSelectionChoosesNothing) {
    StepList* list = open(false);
    // An index of -1 with an invalid item stands for no selection, and it must not reach
    // rowChosen.
    Q_EMIT list->list()->itemClicked(-1, QVariant());
    EXPECT_TRUE(list->chosen.isEmpty());
    list->list()->setFocus();
    // The list starts without a selected row, so the first Down goes to row 0, the second to row
    // 1, and Return chooses that one.
    QTest::keyClick(list->list(), Qt::Key_Down);
    QTest::keyClick(list->list(), Qt::Key_Down);
    QTest::keyClick(list->list(), Qt::Key_Return);
    EXPECT_EQ(list->chosen, QStringList{QStringLiteral("Dois")});
}

} // namespace
