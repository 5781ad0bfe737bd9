/*
 * Checks that a group keeps at most one of its rows selected and reports the value given with that
 * row. Input reaches the rows as clicks, keys and accessible actions, while the program sets,
 * clears and locks through the group. Two signals are told apart: selectedValueChanged follows the
 * selection, whereas picked reports the user's choices, even one that changes nothing. Each test
 * starts from a fresh form with nothing selected.
 */
#include "platform/ChoiceGroup.h"

#include "platform/ChoiceRow.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using platform::ChoiceGroup;
using platform::ChoiceRow;

namespace {

// Two rows, as the sex choice of a form: nothing selected at first.
struct Form {
    // Declared before the rows because their initializers take its address. The panel owns the
    // rows and deletes them.
    QWidget panel;
    ChoiceRow* male = new ChoiceRow(QStringLiteral("Masculino"), &panel);
    ChoiceRow* female = new ChoiceRow(QStringLiteral("Feminino"), &panel);
    // Declared last, so it is destroyed first, while the rows it refers to still exist.
    ChoiceGroup group;
    Form() {
        auto* column = new QVBoxLayout(&panel);
        column->addWidget(male);
        column->addWidget(female);
        group.addChoice(male, QStringLiteral("M"));
        group.addChoice(female, QStringLiteral("F"));
        panel.show();
    }
};

} // namespace

// Three inputs give two changes: the first click selects "M", the second finds it selected already
// and leaves it so, and the space key moves the selection to "F".
TEST(ChoiceGroup, TheUserMovesTheSelectionButCannotClearIt) {
    Form form;
    QSignalSpy changes(&form.group, &ChoiceGroup::selectedValueChanged);
    EXPECT_FALSE(form.group.selectedValue().isValid());
    QTest::mouseClick(form.male, Qt::LeftButton);
    EXPECT_EQ(form.group.selectedValue(), QVariant(QStringLiteral("M")));
    QTest::mouseClick(form.male, Qt::LeftButton); // tapping the selected row again
    EXPECT_EQ(form.group.selectedValue(), QVariant(QStringLiteral("M")));
    EXPECT_TRUE(form.male->isChecked());
    form.female->setFocus();
    QTest::keyClick(form.female, Qt::Key_Space);
    EXPECT_EQ(form.group.selectedValue(), QVariant(QStringLiteral("F")));
    EXPECT_FALSE(form.male->isChecked());
    EXPECT_EQ(changes.count(), 2);
}

TEST(ChoiceGroup, ALockedGroupRefusesTapsAndKeepsItsSelection) {
    Form form;
    // The selection is made before the lock, so there is a value to keep while the taps on the
    // other row are refused.
    form.group.setSelectedValue(QStringLiteral("F"));
    form.group.setEnabled(false);
    QSignalSpy picks(&form.group, &ChoiceGroup::picked);
    QTest::mouseClick(form.male, Qt::LeftButton);
    form.male->click(); // even a click made in code
    EXPECT_EQ(form.group.selectedValue(), QVariant(QStringLiteral("F")));
    EXPECT_TRUE(form.female->isChecked());
    EXPECT_FALSE(form.male->isChecked());
    EXPECT_EQ(picks.count(), 0);
    // Unlocking is enough for the same tap to work again; the lock leaves nothing behind on the
    // rows.
    form.group.setEnabled(true);
    QTest::mouseClick(form.male, Qt::LeftButton);
    EXPECT_EQ(form.group.selectedValue(), QVariant(QStringLiteral("M")));
}

TEST(ChoiceGroup, TheProgramSetsAndClearsAndADeletedRowLeaves) {
    Form form;
    form.group.setSelectedValue(QStringLiteral("M"));
    EXPECT_TRUE(form.male->isChecked());
    // Only the program can return to no selection, which shows as index -1 and an invalid value.
    form.group.clearSelection();
    EXPECT_FALSE(form.male->isChecked());
    EXPECT_FALSE(form.female->isChecked());
    EXPECT_EQ(form.group.selectedIndex(), -1);
    form.group.setSelectedValue(QStringLiteral("F"));
    // The selected row is the one deleted, so the count drops from 2 to 1 and the selection goes
    // with it instead of passing to the row that is left. The panel forgets a deleted child, so it
    // is not deleted twice.
    delete form.female;
    EXPECT_EQ(form.group.count(), 1);
    EXPECT_FALSE(form.group.selectedValue().isValid());
}

TEST(ChoiceGroup, RowsAreRadioButtonsToScreenReadersAndTwoGroupsUnderOneParentStayApart) {
    Form form;
    // These rows share their parent with the form's rows. Qt makes auto-exclusive buttons under
    // one parent exclude each other, so the test would fail if the rows relied on the parent
    // instead of their group.
    ChoiceRow* yes = new ChoiceRow(QStringLiteral("Sim"), &form.panel);
    ChoiceRow* no = new ChoiceRow(QStringLiteral("Não"), &form.panel);
    form.panel.layout()->addWidget(yes);
    form.panel.layout()->addWidget(no);
    yes->show();
    no->show();
    ChoiceGroup answer;
    answer.addChoice(yes, true);
    answer.addChoice(no, false);
    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(form.male);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->role(), QAccessible::RadioButton);
    EXPECT_EQ(row->text(QAccessible::Name), QStringLiteral("Masculino"));

    QTest::mouseClick(form.female, Qt::LeftButton);
    QTest::mouseClick(yes, Qt::LeftButton);
    EXPECT_TRUE(form.female->isChecked());
    EXPECT_EQ(form.group.selectedValue(), QVariant(QStringLiteral("F")));
    EXPECT_EQ(answer.selectedValue(), QVariant(true));
    // Clearing one group must not touch the other, although all four rows are siblings.
    form.group.clearSelection();
    EXPECT_FALSE(form.female->isChecked());
    EXPECT_TRUE(yes->isChecked());
}

// Switch access and screen readers check a row through its accessible action: that is a pick like
// a tap, announced once; the program's own selection is no pick, and a locked group refuses.
TEST(ChoiceGroup, TheToggleActionPicksAsATapDoes) {
    Form form;
    QSignalSpy picks(&form.group, &ChoiceGroup::picked);
    QSignalSpy changes(&form.group, &ChoiceGroup::selectedValueChanged);
    QAccessibleInterface* female = QAccessible::queryAccessibleInterface(form.female);
    ASSERT_NE(female->actionInterface(), nullptr);
    // The action's name is checked before it is run, since value(0) gives an empty string, not a
    // crash, when the list is empty.
    ASSERT_EQ(female->actionInterface()->actionNames().value(0), QAccessibleActionInterface::toggleAction());
    female->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(form.group.selectedValue(), QVariant(QStringLiteral("F")));
    ASSERT_EQ(picks.count(), 1);
    // The signal's first argument is the value given to addChoice(), not the row or its index.
    EXPECT_EQ(picks.last().at(0), QVariant(QStringLiteral("F")));
    EXPECT_EQ(changes.count(), 1);

    // A tap picks once, on the row already selected too.
    QTest::mouseClick(form.male, Qt::LeftButton);
    QTest::mouseClick(form.male, Qt::LeftButton);
    // One pick from the action and two from the taps; the second tap changes no selection but
    // still counts.
    EXPECT_EQ(picks.count(), 3);
    EXPECT_EQ(form.group.selectedValue(), QVariant(QStringLiteral("M")));

    // Moves the selection off the male row before locking, so that both attempts below would
    // change something if they got through.
    form.group.setSelectedValue(QStringLiteral("F"));
    EXPECT_EQ(picks.count(), 3) << "the program's selection is not the user's pick";
    form.group.setEnabled(false);
    QAccessible::queryAccessibleInterface(form.male)->actionInterface()->doAction(
        QAccessibleActionInterface::toggleAction());
    form.male->setChecked(true); // a check made in code while locked is put back
    EXPECT_EQ(form.group.selectedValue(), QVariant(QStringLiteral("F")));
    EXPECT_FALSE(form.male->isChecked());
    EXPECT_EQ(picks.count(), 3);
}
