/*
 * Drives the calculator's input steps on the emulated phone with real clicks, keys and
 * accessibility actions, then checks both the widgets and the calculator's shared state. Each test
 * begins with the calculator open and its first database statements answered; patient(),
 * pocketIdeal25() and productFromAll(), called in that order, carry it to the point where results
 * can be opened. Statements issued later wait until the test calls answer(), which lets it look at
 * the screen between a pick and its data. Alerts and mails collect in the fixture's notes, and
 * patient() empties them, so later counts start from zero. After backToMenu() the screen pointer
 * is null, and the step accessors work again only once openCalculator() has run.
 */
#include "CalcScreenFixture.h"
#include "pelmora/views/calc/HarrisItemRenderer.h"
#include "pelmora/views/calc/WeightsItemRenderer.h"
#include "platform/ApplicationLifecycle.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>

using namespace pelmora;
using pelmora::test::CalcScreenFixture;

namespace {

// The input steps on a phone (their behaviour does not depend on the form factor; the roads run
// on both).
class CalcSteps : public ::testing::Test {
protected:
    // openCalculator() taps the menu button, runs the slide's frames and answers the waiting
    // statements, so a test body finds the situations and products already loaded.
    CalcSteps() : f(pelmora::test::kPhone) { f.openCalculator(); }
    platform::ApplicationLifecycle lifecycle; // made before the screen, as in the application
    // Declared after lifecycle, so it is built later and destroyed first; the screen does not
    // outlive the lifecycle object.
    CalcScreenFixture f;
};

} // namespace

// Checks the field's text and the visit's stored weight together after each case, because the
// rewritten text, not the raw keys, has to reach the calculator.
TEST_F(CalcSteps, TheWeightInputKeepsTheNumbersShapeWhileTyping) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    // A typed point becomes a comma, letters and a second comma are dropped, and the length is
    // cut. The whole part holds three digits, so 100,5 stops at 100 and 1234 at 123; with a comma
    // the text stops at four characters, so 7,255 becomes 7,25.
    for (const Case& c : {Case{"75.55", "75,5"}, Case{"100,5", "100"}, Case{"7,255", "7,25"},
                          Case{"1234", "123"}, Case{"7a0b", "70"}, Case{"70,,5", "70,5"}}) {
        // type() adds to whatever the field holds, so each case has to start from an empty one.
        f.step1()->inpWeight()->clear();
        f.type(f.step1()->inpWeight(), QString::fromUtf8(c.typed));
        EXPECT_EQ(f.step1()->inpWeight()->text(), QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_EQ(f.calc()->visit().patientWeight, QString::fromUtf8(c.shown)) << c.typed;
    }
    // A rewrite puts the caret at the end; an accepted edit leaves it where the user types.
    f.step1()->inpWeight()->clear();
    f.type(f.step1()->inpWeight(), QStringLiteral("75,5"));
    f.step1()->inpWeight()->setCursorPosition(1);
    // The 1 goes in after the 7 and gives 715,5, which does not fit the shape and is rewritten to
    // 715; the caret then stands at 3, the end.
    QTest::keyClick(f.step1()->inpWeight(), Qt::Key_1);
    EXPECT_EQ(f.step1()->inpWeight()->text(), QStringLiteral("715"));
    EXPECT_EQ(f.step1()->inpWeight()->cursorPosition(), 3);
    f.step1()->inpWeight()->setText(QStringLiteral("70"));
    f.step1()->inpWeight()->setCursorPosition(1);
    // Here 70 becomes 750, which fits as it is, so the caret simply moves past the new digit, from
    // 1 to 2.
    QTest::keyClick(f.step1()->inpWeight(), Qt::Key_5);
    EXPECT_EQ(f.step1()->inpWeight()->text(), QStringLiteral("750"));
    EXPECT_EQ(f.step1()->inpWeight()->cursorPosition(), 2);
    // The height takes three characters, digits and one separator (a height in metres is refused
    // by the BMI button, not rewritten).
    f.type(f.step1()->lblHeight(), QStringLiteral("1a70.5"));
    EXPECT_EQ(f.step1()->lblHeight()->text(), QStringLiteral("170"));
    f.step1()->lblHeight()->clear();
    f.type(f.step1()->lblHeight(), QStringLiteral("1a.7,5"));
    EXPECT_EQ(f.step1()->lblHeight()->text(), QStringLiteral("1.7"));
}

// The two numbers follow different conventions: the BMI is shown with a point and the weights with
// a comma. The typed 70,0 must be read as 70.0, since 70 / 1.70² = 24.22 gives the 24.2 expected
// here.
TEST_F(CalcSteps, TheBmiKeepsItsPointAndTheWeightsTheirComma) {
    f.patient(QStringLiteral("170"), QStringLiteral("70,0"));
    EXPECT_EQ(f.labelText("IMC"), QStringLiteral("IMC: 24.2"));
    auto* ideal = qobject_cast<WeightsItemRenderer*>(f.step1()->listWeight()->rendererAt(1));
    ASSERT_NE(ideal, nullptr);
    EXPECT_EQ(ideal->weightText(), QStringLiteral("64,5 kg"));
    EXPECT_EQ(ideal->label(), QStringLiteral("Peso Ideal"));
    // Before any BMI the rows show their labels alone (a new visit).
    f.backToMenu();
    f.openCalculator();
    // The row is looked up again because the slide back discarded the earlier screen together with
    // its renderers; the pointer taken above must not be used from here on.
    EXPECT_EQ(qobject_cast<WeightsItemRenderer*>(f.step1()->listWeight()->rendererAt(1))->weightText(),
              QString());
    EXPECT_EQ(f.step1()->inpWeight()->text(), QString());
    EXPECT_EQ(f.labelText("IMC"), QStringLiteral("IMC: --"));
}

// The field keeps three characters, so a height in metres is cut but still shows its separator
// (1,68 becomes 1,6), and that is enough for the BMI button to tell it from centimetres. Pasted
// text goes through the same filter as typed text, which drops the unit in 168 cm.
TEST_F(CalcSteps, HeightsTypedOrPastedInMetresAreRefusedNotReadAsCentimetres) {
    const QString metres = QStringLiteral("Coloque a altura em centímetros (ex.: 168).");
    const QString bounds = QStringLiteral("Coloque uma altura entre 120 e 230 cm.");
    const struct {
        const char* height;
        bool pasted;
        const char* shown;
        // Null means the height is accepted; otherwise it points to the exact message expected.
        // 999 and 16 have no separator, so they meet the bounds message instead of the one about
        // metres.
        const QString* refusal;
    } cases[] = {
        {"168", false, "168", nullptr},   {"168 cm", true, "168", nullptr}, {"1,68", false, "1,6", &metres},
        {"1,68 m", true, "1,6", &metres}, {"1.75", true, "1.7", &metres},   {"1680", false, "168", nullptr},
        {"999", false, "999", &bounds},   {"16", true, "16", &bounds},
    };
    f.type(f.step1()->inpWeight(), QStringLiteral("70"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.height) + (c.pasted ? " pasted" : " typed"));
        platform::TextInput* input = f.step1()->lblHeight();
        input->clear();
        input->setFocus();
        if (c.pasted) {
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.height));
            input->paste();
        } else {
            QTest::keyClicks(input, QString::fromUtf8(c.height));
        }
        EXPECT_EQ(input->text(), QString::fromUtf8(c.shown));
        // The shared state holds the height as text, just as shown, so the separator is still
        // there when the button judges it.
        EXPECT_EQ(f.s().patientHeight, QString::fromUtf8(c.shown));
        f.notes.clear();
        f.click(f.step1()->btnIMC());
        // An accepted height raises an alert as well, so the count is one in both outcomes and
        // only the text tells them apart. The notes are cleared just before the press to keep
        // earlier alerts out of the count.
        ASSERT_EQ(f.notes.alerts().size(), 1u);
        EXPECT_EQ(f.notes.alerts()[0].first, QStringLiteral("Aviso"));
        if (c.refusal) {
            EXPECT_EQ(f.notes.alerts()[0].second, *c.refusal);
            EXPECT_FALSE(f.step1()->listWeight()->isEnabled());
        } else {
            // 70 / 1.68² = 24.80. Each accepted case ends up as 168, so they share this one
            // result.
            EXPECT_EQ(f.labelText("IMC"), QStringLiteral("IMC: 24.8"));
            EXPECT_TRUE(f.step1()->listWeight()->isEnabled());
        }
    }
}

// Contrasts the two edits after all the steps are filled in: the energy and the product stay
// usable after a weight edit, while a height edit locks everything from the weight list onward.
TEST_F(CalcSteps, EditingTheHeightTakesTheLaterStepsAwayAndTheWeightDoesNot) {
    f.patient();
    f.pocketIdeal25();
    f.productFromAll();
    ASSERT_TRUE(f.skin()->btnResults()->isEnabled());

    // The digit is appended, so the field now reads 705; no BMI is computed from it yet.
    f.type(f.step1()->inpWeight(), QStringLiteral("5"));
    EXPECT_TRUE(f.step3()->isEnabled()) << "a weight edit waits for the BMI button";
    EXPECT_TRUE(f.skin()->btnResults()->isEnabled());

    QTest::keyClick(f.step1()->lblHeight(), Qt::Key_Backspace);
    EXPECT_FALSE(f.step1()->listWeight()->isEnabled());
    EXPECT_FALSE(f.step2()->isEnabled());
    EXPECT_FALSE(f.step3()->isEnabled());
    EXPECT_FALSE(f.skin()->btnResults()->isEnabled()) << "the old results are out of reach";
    // Sent straight to the widget because the fixture's click() fails the test on a disabled
    // button, and a disabled one is just what is pressed here.
    QTest::mouseClick(f.skin()->btnResults(), Qt::LeftButton);
    EXPECT_EQ(f.screen->currentState(), QStringLiteral("calcState"));
}

// The method's name follows the tab at once, while the energy stays as last computed: 64,5 kg at
// 25 kcal/kg is 1612.5, shown as 1613. Only a compute button replaces it.
TEST_F(CalcSteps, SwitchingTheFormulaTabChangesTheMethodButNotTheEnergy) {
    f.patient();
    f.pocketIdeal25();
    f.click(f.step2()->formula()->tabButton(1));
    EXPECT_EQ(f.s().USED_FORMULA, QStringLiteral("Harris Benedict"));
    EXPECT_EQ(f.labelText("NET_VALUE"), QStringLiteral("NET: 1613 kcal/dia"));
    EXPECT_TRUE(f.step2()->propertiesList()->isVisible());
    EXPECT_FALSE(f.step2()->btnEnergyBaseFormula()->isVisible());
    f.click(f.step2()->formula()->tabButton(0));
    // The quotation marks are part of the stored name, so a comparison without them would fail.
    EXPECT_EQ(f.s().USED_FORMULA, QStringLiteral("\"Fórmula de Bolso\""));
}

TEST_F(CalcSteps, TheHeightRowShowsTheTypedHeightAndTakesNoTap) {
    f.patient(QStringLiteral("165"));
    f.tapRow(f.step1()->listWeight(), QStringLiteral("Peso Atual"));
    f.click(f.step2()->formula()->tabButton(1));
    auto* height = qobject_cast<HarrisItemRenderer*>(f.step2()->propertiesList()->rendererAt(0));
    ASSERT_NE(height, nullptr);
    EXPECT_EQ(height->state(), QStringLiteral("heightState"));
    EXPECT_EQ(height->valueText(), QStringLiteral("165"));
    EXPECT_FALSE(height->isTouchEnabled());
    EXPECT_TRUE(height->isArrowVisible());
    // The arrow is hidden by a delay on the shell's own loop, which the test advances by hand, so
    // no real time has to pass.
    f.shell->scope.loop.advance(HarrisItemRenderer::arrowDelayMs);
    EXPECT_FALSE(height->isArrowVisible());
    QTest::mouseClick(height, Qt::LeftButton);
    EXPECT_FALSE(f.callout()->isOpen());

    // Another row opens the picker beside it on tablets, where the picker finds room on phones.
    auto* age = qobject_cast<HarrisItemRenderer*>(f.step2()->propertiesList()->rendererAt(1));
    EXPECT_EQ(age->state(), QString());
    // Press and release are sent apart so the pressed look can be checked in between; the picker
    // is expected only after the release.
    QTest::mousePress(age, Qt::LeftButton);
    EXPECT_TRUE(age->isPressed());
    EXPECT_EQ(age->textColor(), QColor(0xFF, 0xFF, 0xFF));
    QTest::mouseRelease(age, Qt::LeftButton);
    ASSERT_TRUE(f.callout()->isOpen());
    EXPECT_EQ(f.callout()->list()->count(), Collections::AGE().size());
    EXPECT_EQ(f.callout()->horizontalPosition(), QStringLiteral("auto"));
    f.tapRow(f.callout()->list(), QStringLiteral("52"));
    // The pick is stored in the shared Collections table, not just in the row, which is why it can
    // outlast the screen.
    EXPECT_EQ(Collections::HARRIS_VALUES()[Collections::HarrisAge].selectedLabel, QStringLiteral("52"));
    EXPECT_EQ(f.step2()->propertiesList()->rendererAt(1), age) << "the row is updated in place";
    EXPECT_EQ(age->valueText(), QStringLiteral("52"));
    // A height edit updates the height row alone; it keeps its hidden arrow.
    QTest::keyClick(f.step1()->lblHeight(), Qt::Key_Backspace);
    // The same renderer must still be there: a rebuilt row would start with its arrow showing
    // again. Backspace turns 165 into 16, and the row shows the text even though it is no usable
    // height.
    EXPECT_EQ(f.step2()->propertiesList()->rendererAt(0), height);
    EXPECT_EQ(height->valueText(), QStringLiteral("16"));
    EXPECT_FALSE(height->isArrowVisible());
}

// A first pick shows that the rows respond before the application is left; the same row is then
// tapped while inactive and once more after the return.
TEST_F(CalcSteps, TheHarrisRowsAreHeardOnlyInTheForegroundAndPickersCloseWhenItIsLeft) {
    f.patient();
    f.tapRow(f.step1()->listWeight(), QStringLiteral("Peso Atual"));
    f.click(f.step2()->formula()->tabButton(1));
    platform::ApplicationLifecycle* app = &lifecycle;
    f.pickHarris(Collections::HarrisActivity, QStringLiteral("Deambulante"));
    QTest::mouseClick(f.step2()->propertiesList()->rendererAt(Collections::HarrisInjury), Qt::LeftButton);
    ASSERT_TRUE(f.callout()->isOpen());
    app->deactivate();
    EXPECT_FALSE(f.callout()->isOpen()) << "leaving the foreground closes the picker without a pick";
    EXPECT_FALSE(f.step2()->isListening());
    // The row is tapped directly because pickHarris() insists that a picker opens, and here none
    // may.
    QTest::mouseClick(f.step2()->propertiesList()->rendererAt(Collections::HarrisInjury), Qt::LeftButton);
    EXPECT_FALSE(f.callout()->isOpen());
    app->activate();
    EXPECT_TRUE(f.step2()->isListening());
    QTest::mouseClick(f.step2()->propertiesList()->rendererAt(Collections::HarrisInjury), Qt::LeftButton);
    EXPECT_TRUE(f.callout()->isOpen());
}

TEST_F(CalcSteps, AClinicalSituationPickEmptiesTheProductOnceItsProductsArrive) {
    f.patient();
    f.pocketIdeal25();
    // Before any situation in this visit the product picker offers nothing.
    f.click(f.step3()->btnClinicSituationProduct());
    EXPECT_EQ(f.callout()->list()->count(), 0);
    // No row was picked, so the callout is still open; it is closed by hand before pick() opens
    // one of its own.
    f.callout()->close();
    f.pick(f.step3()->btnClinicSituation(), QStringLiteral("Disfagia"));
    // The situation pick only queued a statement. Its product, asked for by situation id 4,
    // arrives with this call, and the product picker below would have no row to tap without it.
    f.db->answer();
    f.pick(f.step3()->btnClinicSituationProduct(), QStringLiteral("Vezomax Plena"));
    EXPECT_EQ(f.s().finalProduct.label(), QStringLiteral("Vezomax Plena"));

    f.pick(f.step3()->btnClinicSituation(), QStringLiteral("Diabetes"));
    EXPECT_EQ(f.step3()->btnClinicSituationProduct()->label(), QStringLiteral("Vezomax Plena"))
        << "nothing changes before the products arrive";
    // An empty answer still runs the handler, unlike a failed query, and it is the handler that
    // clears the old product.
    f.db->answer(); // Diabetes has no products here
    EXPECT_EQ(f.step3()->btnClinicSituationProduct()->label(), QStringLiteral("Selecione..."));
    EXPECT_FALSE(f.s().finalProduct.hasValue());
    // click() requires an enabled button, so this also shows that the results button stays enabled
    // without a product and answers with an alert instead of changing the state.
    f.click(f.skin()->btnResults());
    EXPECT_EQ(f.screen->currentState(), QStringLiteral("calcState"));
    ASSERT_EQ(f.notes.alerts().size(), 1u);
    EXPECT_EQ(f.notes.alerts()[0].second, QStringLiteral("Selecione um produto para ver os resultados."));
}

// The final product belongs to the tab on show. Leaving the tab empties it, and coming back does
// not restore the earlier pick, so the button returns to its prompt.
TEST_F(CalcSteps, SwitchingTheProductTabEmptiesThePickOfTheTabShown) {
    f.patient();
    f.pocketIdeal25();
    f.productFromAll();
    f.click(f.step3()->formula()->tabButton(0));
    EXPECT_EQ(f.step3()->currentState(), QStringLiteral("baseFormula"));
    EXPECT_EQ(f.s().finalProduct.label(), QString());
    f.click(f.step3()->formula()->tabButton(1));
    EXPECT_EQ(f.step3()->btnProducts()->label(), QStringLiteral("Selecione..."));
    EXPECT_FALSE(f.s().finalProduct.hasValue());
}

TEST_F(CalcSteps, ASecondVisitAsksTheDatabaseNothingAndStartsEmpty) {
    f.patient();
    f.tapRow(f.step1()->listWeight(), QStringLiteral("Peso Atual"));
    f.click(f.step2()->formula()->tabButton(1));
    f.pickHarris(Collections::HarrisAge, QStringLiteral("61"));
    // Counted after the first visit has loaded its lists; an equal count after the second shows
    // that the lists held in the shared state are reused.
    const std::size_t statements = f.db->statements.size();
    f.backToMenu();
    f.openCalculator();
    EXPECT_EQ(f.db->statements.size(), statements);
    EXPECT_EQ(f.step1()->inpName()->text(), QString());
    EXPECT_EQ(f.step1()->lblHeight()->text(), QString());
    EXPECT_FALSE(f.step1()->listWeight()->isEnabled());
    EXPECT_FALSE(f.step2()->isEnabled());
    EXPECT_EQ(f.step2()->btnEnergyBaseFormula()->label(), QStringLiteral("Selecione..."));
    EXPECT_EQ(f.step3()->btnProducts()->label(), QStringLiteral("Selecione..."));
    // Row 1 is the age row picked above. Collections is rebuilt only when the fixture is
    // constructed, so its values survive leaving the screen, unlike the patient's data.
    EXPECT_EQ(qobject_cast<HarrisItemRenderer*>(f.step2()->propertiesList()->rendererAt(1))->valueText(),
              QStringLiteral("61"))
        << "the Harris picks stay from one visit to the next";
}

TEST_F(CalcSteps, AFailedLoadShowsNothingAndIsTriedAgainAtTheNextVisit) {
    f.backToMenu();
    // The fixture's own opening has already loaded the lists. Without this reset the next visit
    // would reuse them and ask nothing, so there would be no load to fail.
    Calc::resetSharedState();
    f.db->statements.clear();
    // The flag is read when statements are answered, which openCalculator() does itself, so it
    // must be set before that call.
    f.db->failing = true;
    f.openCalculator();
    EXPECT_TRUE(f.notes.alerts().empty());
    EXPECT_FALSE(f.s().clinicSituations.has_value());
    EXPECT_EQ(f.db->statements.size(), 1u) << "the products are asked for after the situations only";
    f.backToMenu();
    f.db->failing = false;
    f.openCalculator();
    // One statement from the failed visit plus two from this one, the situations and then all the
    // products.
    EXPECT_EQ(f.db->statements.size(), 3u);
    ASSERT_TRUE(f.s().allProducts.has_value());
}

// The results open only with an energy and a product, so the whole road is walked before the
// second look at the bar.
TEST_F(CalcSteps, TheActionBarShowsInfoThenMenuAndBackOnlyOnTheResults) {
    QWidget* actions = f.shell->navigator()->actionBar()->actionContent();
    ASSERT_NE(actions, nullptr);
    auto* info = actions->findChild<QWidget*>(QStringLiteral("btnInfo"));
    auto* menu = actions->findChild<QWidget*>(QStringLiteral("btnMenu"));
    ASSERT_TRUE(info && menu);
    EXPECT_LT(info->x(), menu->x());
    EXPECT_FALSE(f.screen->btnBack()->isVisible());
    EXPECT_EQ(f.screen->actionBarLook(), QStringLiteral("info"));
    f.patient();
    f.pocketIdeal25();
    f.productFromAll();
    f.click(f.skin()->btnResults());
    EXPECT_TRUE(f.screen->btnBack()->isVisible());
    EXPECT_EQ(f.screen->actionBarLook(), QStringLiteral("infoPadding"));
    EXPECT_EQ(f.skin()->btnEmail()->parentWidget(), f.skin()->btnInfusion()->parentWidget());
    EXPECT_GE(f.skin()->resultActions()->count(), 3) << "room beside the e-mail button";
}

// Every control has a Portuguese name and its standard role, so a screen reader can drive it.
TEST_F(CalcSteps, EveryControlHasASpokenNameAndItsRole) {
    f.patient();
    f.pocketIdeal25();
    const QList<QWidget*> controls = f.screen->findChildren<QWidget*>();
    int checked = 0;
    for (QWidget* w : controls) {
        // Only controls a user can reach count: those that take no focus, those hidden within the
        // screen and scroll areas are passed over.
        if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(f.screen) ||
            qobject_cast<QAbstractScrollArea*>(w))
            continue;
        ++checked;
        EXPECT_FALSE(w->accessibleName().isEmpty())
            << w->metaObject()->className() << " " << w->objectName().toStdString();
    }
    // Keeps the loop from passing because its filter left nothing, or almost nothing, to check.
    EXPECT_GT(checked, 10);
    struct Role {
        QWidget* widget;
        QAccessible::Role role;
    };
    for (const Role& r : {Role{f.step1()->inpWeight(), QAccessible::EditableText},
                          Role{f.step1()->btnIMC(), QAccessible::Button},
                          Role{f.skin()->btnResults(), QAccessible::Button}}) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(r.widget);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), r.role) << r.widget->objectName().toStdString();
        EXPECT_EQ(face->text(QAccessible::Name), r.widget->accessibleName());
    }
    // The BMI button pressed through the accessibility interface alone.
    f.step1()->lblHeight()->clear();
    // The field has to be emptied first, since it already holds its three characters and would
    // take no more. With the weight still at 70, 70 / 1.60² = 27.34 gives the 27.3 awaited below.
    f.type(f.step1()->lblHeight(), QStringLiteral("160"));
    f.notes.clear();
    QAccessibleInterface* bmi = QAccessible::queryAccessibleInterface(f.step1()->btnIMC());
    ASSERT_NE(bmi->actionInterface(), nullptr);
    bmi->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press is an animated click, finished by Qt's own timer.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.labelText("IMC") == QStringLiteral("IMC: 27.3"); }, 2000));
}

namespace {
// Presses a control, or a row of a list, through its accessibility interface.
void press(QAccessibleInterface* face) {
    // A failed assertion leaves only this helper, and the calling test goes on. A null from
    // rowNamed() therefore ends here as a second failure, not a crash.
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->actionInterface(), nullptr) << face->text(QAccessible::Name).toStdString();
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}
// Matches the start of the name, so a row is found by its label even when more text follows. The
// first match wins: an option that is also the beginning of an earlier row's name would pick that
// earlier row.
QAccessibleInterface* rowNamed(QWidget* list, const QString& name) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
    for (int i = 0; face && i < face->childCount(); ++i) {
        QAccessibleInterface* row = face->child(i);
        if (row && row->role() == QAccessible::ListItem && row->text(QAccessible::Name).startsWith(name))
            return row;
    }
    ADD_FAILURE() << "no list item " << name.toStdString();
    return nullptr;
}
} // namespace

// A screen-reader user: the weight row, the Harris rows, the pickers and the compute button are
// reached and used through the accessibility interface alone (the numbers are typed).
TEST_F(CalcSteps, TheEnergyIsReachedThroughTheAccessibilityInterfaceAlone) {
    f.patient();
    press(rowNamed(f.step1()->listWeight(), QStringLiteral("Peso Atual")));
    EXPECT_TRUE(f.step2()->isEnabled());
    press(QAccessible::queryAccessibleInterface(f.step2()->formula()->tabButton(1)));
    ASSERT_EQ(f.step2()->currentState(), QStringLiteral("harrisFormula"));
    struct Pick {
        const char* row;
        const char* option;
    };
    // These four picks join the 70 kg and 170 cm typed by patient(); together they lead to the
    // 2116 kcal/dia expected below, so changing one of them can change that number.
    for (const Pick& p : {Pick{"Idade", "40"}, Pick{"Atividade", "Acamado"}, Pick{"Temperatura", "38 C˚"},
                          Pick{"Injúria", "Paciente não complicado"}}) {
        press(rowNamed(f.step2()->propertiesList(), QString::fromUtf8(p.row)));
        ASSERT_TRUE(f.callout()->isOpen()) << p.row;
        press(rowNamed(f.callout()->list(), QString::fromUtf8(p.option)));
        EXPECT_FALSE(f.callout()->isOpen()) << p.row;
    }
    QAccessibleInterface* height = rowNamed(f.step2()->propertiesList(), QStringLiteral("Altura"));
    ASSERT_NE(height, nullptr);
    EXPECT_FALSE(height->state().selectable) << "the height row takes no pick";
    press(QAccessible::queryAccessibleInterface(f.step2()->btnCalcHarris()));
    // The press is finished by a real timer, so the label is polled for up to two seconds instead
    // of being read at once.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return f.labelText("NET_VALUE") == QStringLiteral("NET: 2116 kcal/dia"); }, 2000));

    // The product through the picker of its drop-down, announced with its value.
    QAccessibleInterface* products = QAccessible::queryAccessibleInterface(f.step3()->btnProducts());
    press(QAccessible::queryAccessibleInterface(f.step3()->formula()->tabButton(1)));
    press(products);
    ASSERT_TRUE(f.callout()->isOpen());
    press(rowNamed(f.callout()->list(), QStringLiteral("Vezomax Plena")));
    EXPECT_EQ(products->text(QAccessible::Value), QStringLiteral("Vezomax Plena"));
}

TEST_F(CalcSteps, TabFollowsTheSteps) {
    f.patient();
    // Choosing a weight enables step 2; Tab skips disabled controls, so its button and compute
    // button would otherwise be missing from the walk.
    f.tapRow(f.step1()->listWeight(), QStringLiteral("Peso Ideal"));
    // Qt reports a focus widget only within the active window, so the stage is made active before
    // the first field takes the focus.
    QApplication::setActiveWindow(f.shell->stage.get());
    f.step1()->inpName()->setFocus();
    QStringList order;
    for (int i = 0; i < 12; ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << order.join(QLatin1Char(' ')).toStdString();
        order << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    const QStringList wanted = {QStringLiteral("inpName"),    QStringLiteral("inpWeight"),
                                QStringLiteral("lblHeight"),  QStringLiteral("btnIMC"),
                                QStringLiteral("listWeight"), QStringLiteral("btnEnergyBaseFormula"),
                                QStringLiteral("btnCalcNET")};
    // Looks for the wanted names as a subsequence: other stops may lie between them, but the order
    // must hold. For inpName, another control, inpWeight the index goes 1, 1, 2; it reaches the
    // full size only if every name was met in turn.
    qsizetype at = 0;
    for (const QString& name : order) {
        if (at < wanted.size() && name == wanted[at])
            ++at;
    }
    EXPECT_EQ(at, wanted.size()) << order.join(QLatin1Char(' ')).toStdString();
}

// Uses text that looks like markup in both the typed name and the database's label, then follows
// it to the results screen and into the HTML mail.
TEST_F(CalcSteps, ATypedNameAndAStoredLabelReachTheMailAsCharacters) {
    f.patient(QStringLiteral("170"), QStringLiteral("70"), QStringLiteral("Ana <b> & Bia"));
    f.pocketIdeal25();
    f.productFromAll(QStringLiteral("Vezo <i>Leve</i>"));
    f.click(f.skin()->btnResults());
    EXPECT_EQ(f.skin()->resultStep1()->product()->text(), QStringLiteral("Produto: Vezo <i>Leve</i>"))
        << "shown as plain text";
    f.click(f.skin()->btnEmail());
    ASSERT_EQ(f.notes.mails().size(), 1u);
    const QString body = f.notes.mails()[0].second;
    // The raw body must carry the escaped form; an unescaped <b> would be taken as a tag and
    // vanish from the reader's view.
    EXPECT_TRUE(body.contains(QStringLiteral("Ana &lt;b&gt; &amp; Bia")));
    EXPECT_TRUE(body.contains(QStringLiteral("Vezo &lt;i&gt;Leve&lt;/i&gt;")));
    // mailLines() renders the HTML back to plain text, so this checks the other half: the reader
    // sees the very characters that were typed.
    EXPECT_TRUE(f.mailLines().contains(QStringLiteral("Identificação do paciente: Ana <b> & Bia")));
}
