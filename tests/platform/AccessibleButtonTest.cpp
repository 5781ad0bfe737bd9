/*
 * Checks what a screen reader is told about push buttons, check boxes, radio buttons and tool
 * buttons, and what happens when it acts on them. Both tests call install() first, build the
 * buttons in a shown window and then query QAccessible, as an assistive tool would. One compares
 * role, name and action names; the other runs actions and watches the clicked signal, the checked
 * state and the focus.
 */
#include "platform/private/AccessibleButton.h"

#include "platform/AccessibleOverride.h"

#include <QAccessible>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using platform::AccessibleButton;
using platform::AccessibleOverride;

namespace {

// Gives null both when the widget has no interface and when that interface offers no actions, so
// null has to be ruled out before an action is run. Qt owns the interface; callers must not delete
// it.
QAccessibleActionInterface* actions(QWidget* w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->actionInterface() : nullptr;
}

} // namespace

// Each kind of button has its role and one list of actions, the same while it is disabled.
TEST(AccessibleButton, EachKindKeepsItsRoleAndOneListOfActions) {
    // Installed before the buttons are made, as the stage does.
    AccessibleButton::install();
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* push = new QPushButton(QStringLiteral("Salvar &PDF"));
    auto* check = new QCheckBox(QStringLiteral("Lembrar"));
    auto* radio = new QRadioButton(QStringLiteral("Feminino"));
    auto* tool = new QToolButton;
    tool->setToolTip(QStringLiteral("Voltar"));
    // The layout belongs to the window, so adding a button makes the window its parent, and the
    // window deletes it at the end.
    for (QWidget* w : std::initializer_list<QWidget*>{push, check, radio, tool})
        column->addWidget(w);
    window.show();
    struct Case {
        QAbstractButton* button;
        QAccessible::Role role;
        QString name;
        QString first;
    };
    // The names come from two sources: the shortcut ampersand of "Salvar &PDF" is dropped, and the
    // tool button, which has no text, is named by its tooltip.
    const Case cases[] = {
        {push, QAccessible::Button, QStringLiteral("Salvar PDF"), QAccessibleActionInterface::pressAction()},
        {check, QAccessible::CheckBox, QStringLiteral("Lembrar"), QAccessibleActionInterface::toggleAction()},
        {radio, QAccessible::RadioButton, QStringLiteral("Feminino"),
         QAccessibleActionInterface::toggleAction()},
        {tool, QAccessible::Button, QStringLiteral("Voltar"), QAccessibleActionInterface::pressAction()},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(c.button);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), c.role) << qPrintable(c.name);
        EXPECT_EQ(face->text(QAccessible::Name), c.name);
        // Taken while the button is enabled, to be compared with what the same interface lists
        // once it is disabled.
        const QStringList enabled = face->actionInterface()->actionNames();
        EXPECT_EQ(enabled.value(0), c.first) << qPrintable(c.name);
        c.button->setEnabled(false);
        EXPECT_EQ(face->actionInterface()->actionNames(), enabled) << qPrintable(c.name);
        c.button->setEnabled(true);
    }
}

// A button hidden, disabled or in a panel out of view refuses its actions; one on screen is
// pressed as a tap presses it.
TEST(AccessibleButton, OnlyAButtonWithinReachIsPressed) {
    // Installed before the buttons are made, as the stage does.
    AccessibleButton::install();
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* hidden = new QPushButton(QStringLiteral("Calcular"));
    auto* disabled = new QPushButton(QStringLiteral("Ver resultados"));
    auto* panel = new QWidget;
    // This button is itself neither hidden nor disabled; the mark set on its parent panel is the
    // one reason for it to refuse.
    auto* outOfView = new QPushButton(QStringLiteral("Produtos"), panel);
    auto* shown = new QPushButton(QStringLiteral("Entrar"));
    auto* toggle = new QCheckBox(QStringLiteral("Aceito"));
    for (QWidget* w : std::initializer_list<QWidget*>{hidden, disabled, panel, shown, toggle})
        column->addWidget(w);
    AccessibleOverride::markMovable(panel);
    window.show();
    hidden->hide();
    disabled->setEnabled(false);
    AccessibleOverride::setOutOfView(panel, true);

    // Held by pointer because a QSignalSpy can be neither copied nor moved, and kept past the loop
    // because a late click would show only once events have run.
    std::vector<std::unique_ptr<QSignalSpy>> refused;
    for (QPushButton* b : {hidden, disabled, outOfView}) {
        refused.push_back(std::make_unique<QSignalSpy>(b, &QAbstractButton::clicked));
        ASSERT_NE(actions(b), nullptr);
        actions(b)->doAction(QAccessibleActionInterface::pressAction());
        actions(b)->doAction(QAccessibleActionInterface::setFocusAction());
        EXPECT_FALSE(b->isDown()) << qPrintable(b->text());
        EXPECT_FALSE(b->hasFocus()) << qPrintable(b->text());
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(b)->state().focusable) << qPrintable(b->text());
    }
    QSignalSpy clicked(shown, &QAbstractButton::clicked);
    actions(shown)->doAction(QAccessibleActionInterface::pressAction());
    // wait() counts only signals that arrive after it starts, so the click has to come from the
    // event loop and not from inside doAction(). The same wait gives the refused presses time to
    // show up before their counts are read.
    EXPECT_TRUE(clicked.wait(2000)) << "the press lands as a tap";
    for (const auto& spy : refused)
        EXPECT_EQ(spy->count(), 0);

    // Unlike the press, the toggle is expected to have taken effect by the time doAction()
    // returns.
    actions(toggle)->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(toggle->isChecked());
}
