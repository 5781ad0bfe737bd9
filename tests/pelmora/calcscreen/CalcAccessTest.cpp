#include "CalcScreenFixture.h"
#include "platform/ApplicationLifecycle.h"
#include "platform/FocusChain.h"

#include <QAccessible>
#include <QApplication>
#include <QScrollArea>
#include <vector>

using namespace pelmora;
using pelmora::test::CalcScreenFixture;

namespace {

QAccessibleInterface* face(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w);
}
void act(QWidget* w, const QString& action) {
    QAccessibleInterface* i = face(w);
    ASSERT_NE(i, nullptr);
    ASSERT_NE(i->actionInterface(), nullptr) << qPrintable(w->objectName());
    ASSERT_TRUE(i->actionInterface()->actionNames().contains(action)) << qPrintable(w->objectName());
    i->actionInterface()->doAction(action);
}
void press(QWidget* w) {
    act(w, QAccessibleActionInterface::pressAction());
}
void say(QWidget* field, const QString& text) {
    QAccessibleInterface* i = face(field);
    ASSERT_NE(i->editableTextInterface(), nullptr) << qPrintable(field->objectName());
    i->editableTextInterface()->replaceText(0, i->textInterface()->characterCount(), text);
}
void pressRow(platform::ListView* list, const QString& label) {
    for (int i = 0; i < list->count(); ++i) {
        if (platform::ItemRenderer::labelOf(list->itemAt(i)) == label)
            return press(list->rendererAt(i));
    }
    ADD_FAILURE() << "no row " << label.toStdString();
}

class CalcAccess : public ::testing::Test {
protected:
    CalcAccess() : f(pelmora::test::kPhone) {
        f.openCalculator();
        QApplication::setActiveWindow(f.shell->stage.get());
    }
    platform::ApplicationLifecycle lifecycle;
    CalcScreenFixture f;
};

} // namespace

// Switch access and voice control fill the calculator through accessible actions and set text
// alone, down to the mail: every choice and text reaches the result.
TEST_F(CalcAccess, ActionsAndSetTextAloneReachTheMail) {
    say(f.step1()->inpName(), QStringLiteral("Maria <leito 3>"));
    act(f.step1()->sex()->tabButton(1), QAccessibleActionInterface::toggleAction());
    say(f.step1()->inpWeight(), QStringLiteral("62.5"));
    say(f.step1()->lblHeight(), QStringLiteral("160"));
    EXPECT_EQ(f.step1()->inpWeight()->text(), QStringLiteral("62,5")) << "the weight filter applies";
    // A push button's Press is an animated click: it lands a moment later.
    press(f.step1()->btnIMC());
    QTRY_VERIFY(!f.s().IMC.isEmpty());
    f.notes.clear();
    pressRow(f.step1()->listWeight(), QStringLiteral("Peso Atual"));
    press(f.step2()->btnEnergyBaseFormula());
    ASSERT_TRUE(f.callout()->isOpen());
    pressRow(f.callout()->list(), QStringLiteral("25 kcal/kg"));
    press(f.step2()->btnCalcNET());
    QTRY_VERIFY(!f.s().NET_VALUE.isEmpty());
    press(f.step3()->formula()->tabButton(1));
    f.db->answer();
    press(f.step3()->btnProducts());
    ASSERT_TRUE(f.callout()->isOpen());
    pressRow(f.callout()->list(), QStringLiteral("Vezomax Plena"));
    press(f.skin()->btnResults());
    QTRY_COMPARE(f.screen->currentState(), QStringLiteral("resultState1"));
    press(f.skin()->btnEmail());
    QTRY_COMPARE(f.notes.mails().size(), 1u);
    const QStringList lines = f.mailLines();
    EXPECT_TRUE(lines.contains(QStringLiteral("Identificação do paciente: Maria <leito 3>")))
        << qPrintable(lines.join(u'\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("Sexo: Feminino"))) << qPrintable(lines.join(u'\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("Peso Atual : 62,5 kg"))) << qPrintable(lines.join(u'\n'));
}

// The BMI, its class and the energy are read with their values; each new value comes as a new
// name, which Qt announces as a change of name.
TEST_F(CalcAccess, TheComputedValuesAreSpokenWithTheirValues) {
    QLabel* imc = f.step1()->imc();
    QLabel* level = f.step1()->imcDescription();
    QLabel* net = f.screen->findChild<QLabel*>(QStringLiteral("NET_VALUE"));
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(face(imc)->text(QAccessible::Name), QStringLiteral("IMC"));
    f.patient();
    EXPECT_EQ(face(imc)->text(QAccessible::Name), QStringLiteral("IMC: 24.2"));
    EXPECT_EQ(face(level)->text(QAccessible::Name), QStringLiteral("Nível de IMC: Peso normal."));
    f.pocketIdeal25();
    EXPECT_EQ(face(net)->text(QAccessible::Name), QStringLiteral("NET calculada: 1613 kcal/dia"));
}

// The keyboard lands where the work is, and what is hidden is out of reach.
TEST_F(CalcAccess, TheFocusFollowsTheWorkAndHiddenControlsRefuseTheirActions) {
    // The screen starts on its first field, and no nameless scroll area is a Tab stop.
    EXPECT_EQ(QApplication::focusWidget(), f.step1()->inpName());
    for (QScrollArea* area : f.screen->findChildren<QScrollArea*>()) {
        if (!qobject_cast<platform::ListView*>(area)) {
            EXPECT_FALSE(area->focusPolicy() & Qt::TabFocus) << qPrintable(area->objectName());
        }
    }
    // The product picker of the other tab is hidden: its actions do nothing.
    DropDownButton* all = f.step3()->btnProducts();
    ASSERT_FALSE(all->isVisible());
    DropDownButton* perKilo = f.step2()->btnEnergyBaseFormula();
    ASSERT_FALSE(perKilo->isEnabled());
    const QStringList whileDisabled = face(perKilo)->actionInterface()->actionNames();
    f.patient();
    f.pocketIdeal25();
    QAccessibleInterface* products = face(all);
    const QStringList actions = products->actionInterface()->actionNames();
    EXPECT_EQ(actions.value(0), QAccessibleActionInterface::pressAction());
    products->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(f.callout()->isOpen()) << "a hidden picker stays shut";
    EXPECT_FALSE(products->state().focusable);
    // A drop-down keeps its actions in one order, disabled or enabled.
    EXPECT_EQ(face(perKilo)->actionInterface()->actionNames(), whileDisabled);
    EXPECT_EQ(whileDisabled, actions);

    f.pick(f.step3()->btnClinicSituation(), QStringLiteral("Disfagia"));
    f.db->answer();
    f.pick(f.step3()->btnClinicSituationProduct(), QStringLiteral("Vezomax Plena"));
    f.click(f.skin()->btnResults());
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused, f.skin()->btnInfusion()) << qPrintable(focused->objectName());
    press(f.skin()->btnInfusion());
    QTRY_VERIFY(f.skin()->resultStep2() != nullptr);
    EXPECT_EQ(QApplication::focusWidget(), f.skin()->resultStep2()->time());
    // Tab reads the new panels where they stand, before the result's buttons.
    QList<QWidget*> stops;
    for (QWidget* w : platform::FocusChain::stopsIn(f.skin())) {
        if (w->isVisible())
            stops << w;
    }
    const qsizetype time = stops.indexOf(f.skin()->resultStep2()->time());
    const qsizetype type = stops.indexOf(f.skin()->resultStep2()->tabBarInfusion()->tabButton(0));
    const qsizetype mail = stops.indexOf(f.skin()->btnEmail());
    EXPECT_GE(time, 0);
    EXPECT_LT(time, type);
    EXPECT_LT(type, mail);
    EXPECT_EQ(stops.value(mail + 1), f.skin()->btnPdf());
}

// In the weight list the arrows choose the row they reach, as in any list box.
TEST_F(CalcAccess, TheArrowsChooseTheWeight) {
    f.patient();
    platform::ListView* list = f.step1()->listWeight();
    ASSERT_GE(list->count(), 2);
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->selectedIndex(), 0);
    EXPECT_EQ(f.calc()->selectedWeightIndex(), 0);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_EQ(list->caretIndex(), 1);
    EXPECT_EQ(f.calc()->selectedWeightIndex(), 1);
    EXPECT_TRUE(f.step2()->isEnabled());
}
