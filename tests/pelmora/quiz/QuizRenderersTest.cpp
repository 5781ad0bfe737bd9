/*
 * Checks the answer rows of the question list without a screen or shell around them: items parsed
 * from a fixture plist go into a QuizGroup or a single QuizItemRenderer, and mouse clicks are sent
 * to the rows. The outcome is read at both ends, in the item's own answer group and in the mark on
 * the row, because a tap has to travel from row to item and a change in the item has to come back
 * to the row. Each test parses its own items, so no selection or lock carries over.
 */
#include "pelmora/model/QuestionsReader.h"
#include "pelmora/views/kvs/QuizGroup.h"
#include "pelmora/views/kvs/QuizItemRenderer.h"
#include "platform/ChoiceGroup.h"
#include "platform/ChoiceRow.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace pelmora;

namespace {

// The tests count on the order in the file: item 0 has two options, item 1 starts with an
// information line. A file that does not open is recorded as a failure, but parsing still runs, on
// empty text.
QList<QuizItem> fixtureItems() {
    QFile file(QStringLiteral(PELMORA_TEST_DATA_DIR "/pelmora/quiz/fixture.plist"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QuestionsReader::parseQuestions(QString::fromUtf8(file.readAll()));
}

void tapRow(QuizItemRenderer* row) {
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(10, row->height() / 2));
}

} // namespace

TEST(QuizRenderers, ATapAnywhereOnARowPicksItsOptionUnlessLocked) {
    const QList<QuizItem> items = fixtureItems();
    QuizGroup group;
    group.resize(400, 300);
    group.setData(items[0]);
    group.show();
    ASSERT_EQ(group.renderers().size(), 2);
    tapRow(group.renderers()[1]);
    EXPECT_EQ(items[0].group()->selectedIndex(), 1);
    EXPECT_EQ(items[0].group()->selectedValue(), QStringLiteral("2"));
    EXPECT_TRUE(group.renderers()[1]->choice()->isChecked());
    tapRow(group.renderers()[0]);
    EXPECT_EQ(items[0].group()->selectedIndex(), 0);
    EXPECT_FALSE(group.renderers()[1]->choice()->isChecked());

    // The lock is set on the item's answer group, not on the row, so the row has to follow it.
    items[0].group()->setEnabled(false);
    tapRow(group.renderers()[1]);
    EXPECT_EQ(items[0].group()->selectedIndex(), 0);
    EXPECT_FALSE(group.renderers()[1]->choice()->isEnabled());
    // A selection made by the program shows on the rows.
    items[0].group()->setEnabled(true);
    items[0].group()->select(1, QStringLiteral("2"));
    EXPECT_TRUE(group.renderers()[1]->choice()->isChecked());
}

TEST(QuizRenderers, InformationLinesHaveNoMarkAndIgnoreTaps) {
    const QList<QuizItem> items = fixtureItems();
    QuizGroup group;
    group.setData(items[1]);
    group.show();
    QuizItemRenderer* info = group.renderers()[0];
    EXPECT_TRUE(info->isInformation());
    // A child of a hidden window is never visible, so this says something only because the group
    // was shown first.
    EXPECT_FALSE(info->choice()->isVisible());
    EXPECT_EQ(info->label()->text(), QStringLiteral("Primeira marca"));
    tapRow(info);
    EXPECT_FALSE(items[1].group()->hasSelection());
    EXPECT_EQ(group.choiceGroup()->count(), 2);
    EXPECT_EQ(group.focusChain().size(), 2);
}

TEST(QuizRenderers, AReusedRowShowsTheStateOfItsNewOption) {
    const QList<QuizItem> items = fixtureItems();
    items[0].group()->select(1, QStringLiteral("2"));
    QuizItemRenderer row;
    row.setData(items[0].arrayAsk[1], 1);
    EXPECT_TRUE(row.choice()->isChecked());
    // Item 2 has no selection, so a mark left over from item 0 would show here.
    row.setData(items[2].arrayAsk[1], 1);
    EXPECT_FALSE(row.choice()->isChecked());
    EXPECT_EQ(row.label()->text(), QStringLiteral("0.0 = Sem valor"));
    items[2].group()->setEnabled(false);
    row.setData(items[2].arrayAsk[0], 0);
    EXPECT_FALSE(row.choice()->isEnabled());

    // A group given another item reuses its rows and binds them to the new item's answer.
    QuizGroup group;
    group.setData(items[1]);
    group.setData(items[0]);
    ASSERT_EQ(group.renderers().size(), 2);
    EXPECT_TRUE(group.renderers()[1]->choice()->isChecked());
    EXPECT_EQ(group.lblIndex()->text(), QStringLiteral("A"));
    group.show();
    tapRow(group.renderers()[0]);
    EXPECT_EQ(items[0].group()->selectedIndex(), 0);
    // The rows were bound to item 1 before; a binding left behind would select something there
    // too.
    EXPECT_FALSE(items[1].group()->hasSelection());
}

TEST(QuizRenderers, RowsAreRadioButtonsNamedByTheirLabelInAGroupNamedByTheQuestion) {
    const QList<QuizItem> items = fixtureItems();
    QuizGroup group;
    group.setData(items[0]);
    group.show();
    QAccessibleInterface* mark = QAccessible::queryAccessibleInterface(group.renderers()[1]->choice());
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->role(), QAccessible::RadioButton);
    EXPECT_EQ(mark->text(QAccessible::Name), QStringLiteral("2.0 = Melhor"));
    EXPECT_EQ(group.answers()->accessibleName(), QStringLiteral("Primeira pergunta"));
    EXPECT_GE(group.renderers()[0]->minimumHeight(), QuizItemRenderer::minimumRowHeight);
}
