/*
 * Drives a list by mouse and keyboard and checks its selection, its caret and the looks of its row
 * renderers. Data goes in through setData(); input then moves the selection, reported by
 * selectionChanged, while itemClicked reports every accepted click. The caret is separate from the
 * selection: keys move it, and it selects only on Enter or when the list is told to let the
 * selection follow. Sizing without scrolling and the text shown for a value are checked on their
 * own.
 */
#include "platform/ListView.h"

#include "platform/ItemRenderer.h"

#include <QSignalSpy>
#include <QTest>
#include <QVariantMap>
#include <gtest/gtest.h>

using platform::ItemRenderer;
using platform::ListView;

namespace {

// Builds a record whose "label" entry is the text a row shows. The text is read as Latin-1.
QVariantMap row(const char* label) {
    return {{QStringLiteral("label"), QString::fromLatin1(label)}};
}

// Builds a new list on each call, so two calls give data that is equal but not the same object.
QVariantList threeRows() {
    return {row("Peso Atual"), row("Peso Ideal"), row("Peso Ajustado")};
}

// Sends the click to the widget found at the middle of the row, as a real pointer would hit it.
// The row must be in view, because outside the viewport no child is found.
void clickRow(ListView& list, int index) {
    QTest::mouseClick(list.viewport()->childAt(list.visualRect(index).center()), Qt::LeftButton);
}

// Gives each test a fresh, shown list of three rows with nothing selected; 300 by 400 leaves all
// three in view for clickRow().
class ListViewTest : public ::testing::Test {
protected:
    ListViewTest() {
        list.setData(threeRows());
        list.resize(300, 400);
        list.show();
    }
    ListView list;
};

} // namespace

TEST_F(ListViewTest, ClickingARowSelectsItAndReportsTheClick) {
    QSignalSpy selection(&list, &ListView::selectionChanged);
    QSignalSpy clicks(&list, &ListView::itemClicked);
    clickRow(list, 1);
    EXPECT_EQ(list.selectedIndex(), 1);
    EXPECT_EQ(list.selectedItem().toMap().value(QStringLiteral("label")), QStringLiteral("Peso Ideal"));
    EXPECT_TRUE(list.rendererAt(1)->isSelected());
    ASSERT_EQ(selection.count(), 1);
    ASSERT_EQ(clicks.count(), 1);
    // The signal's first argument is the row's index.
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 1);

    // The selected row again: a click, but no change of selection.
    clickRow(list, 1);
    EXPECT_EQ(selection.count(), 1);
    EXPECT_EQ(clicks.count(), 2);

    clickRow(list, 2);
    EXPECT_FALSE(list.rendererAt(1)->isSelected());
    EXPECT_EQ(selection.count(), 2);
}

TEST_F(ListViewTest, PressLooksAndSlidingOffCancelTheTap) {
    // Press, move and release all go to the widget that was pressed, which keeps receiving the
    // mouse while the button is down.
    QWidget* target = list.rendererAt(0);
    QTest::mousePress(target, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(list.rendererAt(0)->isPressed());
    // 30 pixels below the row's bottom edge. The pressed look must go at the move, before the
    // release, and the release out there must choose nothing.
    QTest::mouseMove(target, QPoint(10, target->height() + 30));
    EXPECT_FALSE(list.rendererAt(0)->isPressed());
    QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(10, target->height() + 30));
    EXPECT_EQ(list.selectedIndex(), -1);
}

TEST_F(ListViewTest, TheHoverLookFollowsThePointer) {
    QTest::mouseMove(list.viewport(), list.visualRect(0).center());
    // Hover changes may arrive through the event loop, so they are polled for. By the time the
    // second row is hovered, the first must have lost the look.
    QTRY_VERIFY(list.rendererAt(0)->isHovered());
    QTest::mouseMove(list.viewport(), list.visualRect(1).center());
    QTRY_VERIFY(list.rendererAt(1)->isHovered());
    EXPECT_FALSE(list.rendererAt(0)->isHovered());
    // Nothing is selected here, so hovering alone is enough for the highlight.
    EXPECT_TRUE(list.rendererAt(1)->isHighlighted());
}

TEST_F(ListViewTest, ARowThatIgnoresTouchesCannotBeChosen) {
    list.rendererAt(0)->setTouchEnabled(false);
    QSignalSpy clicks(&list, &ListView::itemClicked);
    clickRow(list, 0);
    EXPECT_EQ(list.selectedIndex(), -1);
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ListViewTest, SelectionSurvivesEqualDataOnly) {
    list.setSelectedIndex(2);
    QSignalSpy selection(&list, &ListView::selectionChanged);
    // Equal contents in a new list: the selection stays at 2 and no signal is sent.
    list.setData(threeRows());
    EXPECT_EQ(list.selectedIndex(), 2);
    EXPECT_TRUE(list.rendererAt(2)->isSelected());
    EXPECT_EQ(selection.count(), 0);
    // Different data drops the selection and reports it once. These rows are plain strings instead
    // of records, and the renderer shows them as they are.
    list.setData({QStringLiteral("Selecione..."), QStringLiteral("Outro")});
    EXPECT_EQ(list.selectedIndex(), -1);
    EXPECT_EQ(selection.count(), 1);
    EXPECT_EQ(list.rendererAt(0)->label(), QStringLiteral("Selecione..."));
    // Index 7 is past the two rows, so it selects nothing.
    list.setSelectedIndex(7);
    EXPECT_EQ(list.selectedIndex(), -1);
}

TEST(ListViewSizing, TheNonScrollingListIsAsTallAsAllItsRows) {
    struct Case {
        int rows;
        int minRows;
        int expectedRows;
    };
    // The minimum is a floor, not a cap: 2 rows with a minimum of 4 take the height of 4, 0 rows
    // with 3 take that of 3, and 12 rows with 3 keep all 12.
    const Case cases[] = {{5, 0, 5}, {2, 4, 4}, {0, 3, 3}, {12, 3, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        ListView list;
        list.setScrollingEnabled(false);
        list.setRowHeight(40);
        list.setRequestedMinRowCount(c.minRows);
        QVariantList items;
        for (int i = 0; i < c.rows; ++i)
            items << QStringLiteral("linha %1").arg(i);
        list.setData(items);
        list.show();
        // With rows of 40, the case of 2 rows and a minimum of 4 gives 160 plus the frame at top
        // and bottom.
        EXPECT_EQ(list.height(), c.expectedRows * 40 + 2 * list.frameWidth());
        EXPECT_EQ(list.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        if (c.rows > 0) { // the last row is fully inside the list
            EXPECT_LE(list.visualRect(c.rows - 1).bottom(), list.viewport()->height());
        }
    }
}

TEST(ItemRendererLabel, ShowsTextsRecordLabelsAndNumbers) {
    EXPECT_EQ(ItemRenderer::labelOf(QStringLiteral("Masc")), QStringLiteral("Masc"));
    EXPECT_EQ(ItemRenderer::labelOf(row("Altura")), QStringLiteral("Altura"));
    EXPECT_EQ(ItemRenderer::labelOf(QVariant(1.5)), QStringLiteral("1.5"));
    EXPECT_EQ(ItemRenderer::labelOf(QVariant(25)), QStringLiteral("25"));
    // NaN and an invalid value both give an empty text, so no "nan" reaches the screen.
    EXPECT_EQ(ItemRenderer::labelOf(QVariant(qQNaN())), QString());
    EXPECT_EQ(ItemRenderer::labelOf(QVariant()), QString());
}

// A long picker (the age list has 81 rows) is crossed by keys: type-ahead from the caret, the
// typed text growing while rows match it, Home and End, and a page at a time.
TEST(ListViewKeys, TypeAheadHomeEndAndPagesMoveTheCaret) {
    ListView list;
    QVariantList ages;
    // Labels 18 to 98 make 81 rows, and the two names after them bring the list to 83.
    for (int age = 18; age <= 98; ++age)
        ages << QVariantMap{{QStringLiteral("label"), QString::number(age)}};
    ages << row("Acamado") << row("Ambulante");
    list.setRowHeight(40);
    list.setData(ages);
    list.resize(200, 400);
    list.show();
    list.setFocus();
    QSignalSpy selection(&list, &ListView::selectionChanged);
    struct Step {
        const char* typed; // text typed, or empty for `key`
        Qt::Key key;
        const char* caret;
    };
    // The steps form one sequence, each starting from the caret and typed text left by the one
    // before. After "454" fails, the search starts over with "4" below row "45" and reaches "46";
    // likewise a second "a" finds no "aa" and moves on from "Acamado" to "Ambulante". Lower case
    // matches upper case.
    const Step steps[] = {
        {"4", Qt::Key_unknown, "40"},      {"5", Qt::Key_unknown, "45"}, // "45" grows from "4"
        {"4", Qt::Key_unknown, "46"},                                    // "454" matches nothing: next "4…"
        {"a", Qt::Key_unknown, "Acamado"}, {"a", Qt::Key_unknown, "Ambulante"},
        {"", Qt::Key_Home, "18"},          {"", Qt::Key_End, "Ambulante"},
        {"", Qt::Key_Home, "18"},          {"9", Qt::Key_unknown, "90"},
    };
    for (const Step& s : steps) {
        if (*s.typed)
            QTest::keyClicks(&list, QString::fromLatin1(s.typed));
        else
            QTest::keyClick(&list, s.key);
        // Stops here if there is no caret, since the next check reads the item at that index.
        ASSERT_GE(list.caretIndex(), 0) << s.typed << s.key;
        EXPECT_EQ(ItemRenderer::labelOf(list.itemAt(list.caretIndex())), QString::fromLatin1(s.caret))
            << "after " << (*s.typed ? s.typed : "a key");
    }
    // A page down goes as far as the rows in view, and keeps the caret in view; a page up comes back.
    QTest::keyClick(&list, Qt::Key_Home);
    QTest::keyClick(&list, Qt::Key_PageDown);
    // The caret started at row 0, so its index is also the number of rows in a page. At 40 pixels
    // each in a list 400 high, that is at most 10.
    const int page = list.caretIndex();
    EXPECT_GT(page, 3);
    EXPECT_LE(page * 40, list.viewport()->height());
    EXPECT_TRUE(list.viewport()->rect().contains(list.visualRect(page)));
    QTest::keyClick(&list, Qt::Key_PageDown);
    EXPECT_EQ(list.caretIndex(), 2 * page);
    // After the second page the caret's row need only be partly in view, a looser check than after
    // the first.
    EXPECT_TRUE(list.viewport()->rect().intersects(list.visualRect(2 * page)));
    QTest::keyClick(&list, Qt::Key_PageUp);
    EXPECT_EQ(list.caretIndex(), page);
    EXPECT_EQ(selection.count(), 0) << "the caret moves; Enter chooses";
    // Return chooses the row under the caret, the first change of selection in this test.
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(list.selectedIndex(), list.caretIndex());
}

// A list whose selection follows the caret selects the row each key reaches.
TEST(ListViewKeys, WhenTheSelectionFollowsTheCaretTheKeysSelect) {
    ListView list;
    list.setData(threeRows());
    list.setSelectionFollowsCaret(true);
    list.resize(300, 400);
    list.show();
    list.setFocus();
    QSignalSpy selection(&list, &ListView::selectionChanged);
    // With no caret yet, the first Down lands on row 0 and does not skip it.
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.selectedIndex(), 0);
    QTest::keyClick(&list, Qt::Key_End);
    EXPECT_EQ(list.selectedIndex(), 2);
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(list.selectedIndex(), 1);
    EXPECT_EQ(list.caretIndex(), 1);
    // One change for each key: to row 0, to row 2 and back to row 1, with no extra signal on the
    // way.
    EXPECT_EQ(selection.count(), 3);
}
