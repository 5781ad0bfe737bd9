/*
 * Drives the calculator from its opening to the mail and compares labels, panels and mail lines
 * with figures for one patient. Control passes through gates: the BMI opens the weight list, a
 * weight opens the energy step, an energy opens the product step, and a product leads to the
 * results and the optional infusion panels. The tests share no state, as each gets its own
 * fixture, whose helpers take the steps a test does not examine. The last class reuses that
 * fixture to measure the tablet layout.
 */
#include "CalcScreenFixture.h"
#include "pelmora/views/calc/CalcStep1Phone.h"
#include "pelmora/views/calc/CalcStep2Phone.h"
#include "pelmora/views/calc/Info.h"
#include "pelmora/views/calc/ResultStep1Phone.h"
#include "pelmora/views/calc/ResultStep2Phone.h"
#include "pelmora/views/calc/ResultStep3Phone.h"

#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

using namespace pelmora;
using pelmora::test::CalcScreenFixture;
using pelmora::test::Device;

using pelmora::test::deviceName;

namespace {

// Parameterised by device, so each road must give the same figures in each layout; where the form
// differs, the test asks for the device.
class CalcRoad : public ::testing::TestWithParam<Device> {
protected:
    CalcRoad() : f(GetParam()) {}
    // Takes UTF-8 because the expected lines have accents, and matches a whole line, not a part of
    // one.
    bool contains(const QStringList& lines, const char* line) {
        return lines.contains(QString::fromUtf8(line));
    }
    CalcScreenFixture f;
};

} // namespace

// The road of a clinician: menu, patient, BMI, weight, pocket formula, product, results, mail.
TEST_P(CalcRoad, PocketFormulaWithTheIdealWeightToAMailWithoutInfusion) {
    CalcScreen* screen = f.openCalculator();
    ASSERT_NE(screen, nullptr);
    // Opening sends exactly these two statements, in this order; the products of a single
    // situation are asked for later, when one is picked.
    EXPECT_EQ(f.db->statements, (std::vector<std::string>{Query::getClinicSituationCalculator(),
                                                          Query::getAllProductsCalculator()}));
    // Before any input each later stage is closed; the checks further down show them opening one
    // by one.
    EXPECT_FALSE(f.step1()->listWeight()->isEnabled());
    EXPECT_FALSE(f.step2()->isEnabled());
    EXPECT_FALSE(f.step3()->isEnabled());
    EXPECT_FALSE(f.skin()->btnResults()->isEnabled());
    f.screenshot(QStringLiteral("1-calcState"));

    f.type(f.step1()->inpName(), QStringLiteral("Leito 12"));
    f.type(f.step1()->lblHeight(), QStringLiteral("170"));
    f.type(f.step1()->inpWeight(), QStringLiteral("70"));
    // The height is in centimetres: 70 / (1.70 x 1.70) = 24.22, shown as 24.2.
    f.click(f.step1()->btnIMC());
    // The BMI is computed all the same; the message asks for the next step, as no weight has been
    // chosen yet.
    ASSERT_EQ(f.notes.alerts().size(), 1u);
    EXPECT_EQ(f.notes.alerts()[0].second,
              QStringLiteral("Selecione o peso a ser usado no cálculo (atual ou ideal)."));
    EXPECT_EQ(f.labelText("IMC"), QStringLiteral("IMC: 24.2"));
    EXPECT_EQ(f.labelText("imcDescription"), QStringLiteral("Nível de IMC: Peso normal."));
    EXPECT_TRUE(f.step1()->listWeight()->isEnabled());
    f.notes.clear();

    // The ideal weight of 64.5 kg at 25 kcal/kg gives 1612.5, shown as 1613.
    f.pocketIdeal25();
    EXPECT_EQ(f.labelText("NET_VALUE"), QStringLiteral("NET: 1613 kcal/dia"));
    EXPECT_TRUE(f.step3()->isEnabled());
    f.screenshot(QStringLiteral("2-calcState-energy"));
    f.productFromAll();
    EXPECT_EQ(f.step3()->btnProducts()->label(), QStringLiteral("Vezomax Plena"));
    EXPECT_TRUE(f.notes.alerts().empty());

    f.click(f.skin()->btnResults());
    EXPECT_EQ(screen->currentState(), QStringLiteral("resultState1"));
    // Asserted before the panel is used, as result panels do not exist until they are first
    // entered.
    ASSERT_NE(f.skin()->resultStep1(), nullptr);
    EXPECT_TRUE(f.skin()->resultStep1()->isVisible());
    EXPECT_EQ(f.skin()->resultStep2(), nullptr) << "panel 2 is made on its first entry";
    EXPECT_TRUE(f.skin()->btnInfusion()->isVisible());
    EXPECT_TRUE(screen->btnBack()->isVisible());
    // 1612.5 kcal at 1.5 kcal per mL make 1075 mL.
    EXPECT_EQ(f.labelText("VolumeInfusionPerDayLabel"), QStringLiteral("Volume a ser ofertado: 1075 mL/dia"));
    // The water number is bold on screen and its sentence is the one rich text.
    EXPECT_TRUE(f.labelText("QuantityWaterLabel").contains(QStringLiteral("<b>828</b>")));
    EXPECT_EQ(f.skin()->resultStep1()->water()->textFormat(), Qt::RichText);
    // As plain text, a product name containing markup characters is shown as written and not
    // interpreted.
    EXPECT_EQ(f.skin()->resultStep1()->product()->textFormat(), Qt::PlainText);
    f.screenshot(QStringLiteral("3-resultState1"));

    f.click(f.skin()->btnEmail());
    ASSERT_EQ(f.notes.mails().size(), 1u);
    // The subject writes day and month without leading zeros.
    EXPECT_EQ(f.notes.mails()[0].first, QStringLiteral("Aplicativo Pelmora BR: Calculadora TNE - 5/3/2026"));
    const QStringList lines = f.mailLines();
    // The mail gives the weight with a decimal comma and the BMI with a point. The two speeds keep
    // their lines with "--" in place of a number, since no infusion was computed.
    for (const char* line : {"Método de cálculo: \"Fórmula de Bolso\"", "Identificação do paciente: Leito 12",
                             "IMC: 24.2", "Peso Ideal : 64,5 kg", "Calorias por kilograma: 25 kcal/kg",
                             "– NET Calculado: 1613 kcal/dia", "Produto: Vezomax Plena",
                             "Infusão em Bomba: -- mL/hora", "Gotejamento Gravitacional: -- gotas/min"})
        EXPECT_TRUE(contains(lines, line)) << line;
    // The heading of the infusion data is left out until there are such data, although the two
    // speed lines above are present.
    EXPECT_FALSE(contains(lines, "– Dados para velocidade de infusão:"));
    EXPECT_EQ(screen->currentState(), QStringLiteral("resultState1")) << "mailing changes nothing";
}

// Takes the other branch at each choice: current weight, Harris Benedict, a product found through
// its situation, and a continuous infusion.
TEST_P(CalcRoad, HarrisWithTheCurrentWeightAndAContinuousInfusionOverTwoDays) {
    f.openCalculator();
    f.patient();
    // Sent as a raw mouse event because the step is still disabled; the tab must not change until
    // a weight is chosen below.
    QTest::mouseClick(f.step2()->formula()->tabButton(1), Qt::LeftButton);
    EXPECT_EQ(f.step2()->formula()->selectedIndex(), 0) << "a disabled step takes no input";
    f.tapRow(f.step1()->listWeight(), QStringLiteral("Peso Atual"));
    f.click(f.step2()->formula()->tabButton(1));
    EXPECT_EQ(f.step2()->currentState(), QStringLiteral("harrisFormula"));
    f.pickHarris(Collections::HarrisAge, QStringLiteral("40"));
    f.pickHarris(Collections::HarrisActivity, QStringLiteral("Acamado"));
    // The temperatures start with the patient without fever, in the list's own style.
    QTest::mouseClick(f.step2()->propertiesList()->rendererAt(Collections::HarrisTemperature),
                      Qt::LeftButton);
    ASSERT_TRUE(f.callout()->isOpen());
    platform::ListView* temperatures = f.callout()->list();
    ASSERT_EQ(temperatures->count(), 5);
    EXPECT_EQ(platform::ItemRenderer::labelOf(temperatures->itemAt(0)), QStringLiteral("37 C˚"));
    EXPECT_EQ(platform::ItemRenderer::labelOf(temperatures->itemAt(1)), QStringLiteral("38 C˚"));
    // Equal heights show that the first row is an ordinary option and not styled apart.
    EXPECT_EQ(temperatures->rendererAt(0)->height(), temperatures->rendererAt(1)->height());
    f.screenshot(QStringLiteral("4-calcState-temperatures"));
    f.tapRow(temperatures, QStringLiteral("38 C˚"));
    f.pickHarris(Collections::HarrisInjury, QStringLiteral("Paciente não complicado"));
    // 66 + 13.7 x 70 + 5 x 170 - 6.8 x 40 = 1603; times 1.2 and times 1.1 for 38 degrees it is
    // 2115.96, shown as 2116.
    f.click(f.step2()->btnCalcHarris());
    EXPECT_EQ(f.labelText("NET_VALUE"), QStringLiteral("NET: 2116 kcal/dia"));
    f.screenshot(QStringLiteral("4-calcState-harris"));

    // The product through its clinical situation: the situation's products arrive from a query.
    f.pick(f.step3()->btnClinicSituation(), QStringLiteral("Disfagia"));
    EXPECT_EQ(f.db->statements.back(), Query::getProductsCalculator(4));
    // The answer has to arrive before the next pick, as the product list of the situation is
    // filled from it.
    f.db->answer();
    f.pick(f.step3()->btnClinicSituationProduct(), QStringLiteral("Vezomax Plena"));
    f.click(f.skin()->btnResults());
    f.click(f.skin()->btnInfusion());
    EXPECT_EQ(f.screen->currentState(), QStringLiteral("resultState2"));
    ASSERT_NE(f.skin()->resultStep2(), nullptr);
    EXPECT_FALSE(f.skin()->btnInfusion()->isVisible());

    // 48 hours are counted as 48 / 24 = 2 days, which is what splits the speed into a first day
    // and the following ones.
    f.pick(f.skin()->resultStep2()->time(), QStringLiteral("48 horas"));
    EXPECT_EQ(f.labelText("daysInfusionVolume"),
              QStringLiteral("Meta de Velocidade de Infusão Contínua: 2 dias"));
    f.pick(f.skin()->resultStep2()->btnInfusionTime1(), QStringLiteral("20 horas"));
    // About 2116 / 1.5 = 1410.6 mL over 20 hours is 70.5, shown as 71 mL/hora; the first day runs
    // at half of that, 35.3, shown as 35.
    f.click(f.skin()->resultStep2()->btnCalcContinued());
    EXPECT_EQ(f.labelText("InfusionBomb"),
              QStringLiteral("Infusão em Bomba:\n1º dia: 35 mL/hora\ndemais dias: 71 mL/hora"));
    EXPECT_EQ(f.labelText("continuedInfusionTime"), QStringLiteral("Tempo de infusão contínua: 20 horas"));
    f.screenshot(QStringLiteral("5-resultState2-continued"));

    f.click(f.skin()->btnEmail());
    const QStringList lines = f.mailLines();
    for (const char* line :
         {"Método de cálculo: Harris Benedict", "Peso Atual : 70 kg", "Atividade: Acamado",
          "Em quanto tempo deseja alcançar o volume? 48 horas",
          "Tipo de infusão para calcular a velocidade: Contínua", "Qual o tempo de infusão? 20 horas",
          "Meta de Velocidade de Infusão Contínua: 2 dias"})
        EXPECT_TRUE(contains(lines, line)) << line;
}

// Covers the intermittent regime, then leaves the results and enters them again to see what is
// kept and what starts over.
TEST_P(CalcRoad, IntermittentFiveInfusionsOfTwoHours) {
    f.openCalculator();
    f.patient();
    f.pocketIdeal25();
    f.productFromAll();
    f.click(f.skin()->btnResults());
    f.click(f.skin()->btnInfusion());
    // Kept for the comparison after the return, where the same object is expected.
    ResultStep2* panel = f.skin()->resultStep2();
    f.click(panel->tabBarInfusion()->tabButton(1));
    EXPECT_EQ(panel->currentState(), QStringLiteral("intermittent"));
    // The regime tab sits in panel 2 but also switches panel 3, so inputs and speeds stay in the
    // same regime.
    EXPECT_EQ(f.skin()->resultStep3()->currentState(), QStringLiteral("intermittent"));
    f.pick(panel->time(), QStringLiteral("24 horas"));
    f.pick(panel->btnInfusionCount(), QStringLiteral("5"));
    // Choosing the count rebuilds the times on offer, so this button shows its prompt until a time
    // is picked from the new list.
    EXPECT_EQ(panel->btnInfusionTime2()->label(), QStringLiteral("Selecione..."));
    f.pick(panel->btnInfusionTime2(), QStringLiteral("2 horas"));
    // 1075 mL over 5 x 2 hours is 107.5 mL per hour, shown as 108; a third of 107.5 is 35.8, shown
    // as 36 drops per minute.
    f.click(panel->btnCalcIntermittent());
    EXPECT_EQ(f.labelText("InfusionBomb"), QStringLiteral("Infusão em Bomba:\n108 mL/hora"));
    EXPECT_EQ(f.labelText("InfusionBombSpeed"), QStringLiteral("Gotejamento Gravitacional:\n36 gotas/min"));
    f.screenshot(QStringLiteral("6-resultState2-intermittent"));

    f.click(f.skin()->btnEmail());
    const QStringList lines = f.mailLines();
    for (const char* line :
         {"Tipo de infusão para calcular a velocidade: Intermitente", "Qual o número de infusões por dia? 5",
          "Qual o tempo de cada infusão? 2 horas", "Meta de Velocidade de Infusão Intermitente: 1 dia",
          "Infusão em Bomba: 108 mL/hora"})
        EXPECT_TRUE(contains(lines, line)) << line;

    // Back to the steps and into the results again: the regime tab stays, the picks start over.
    f.click(f.screen->btnBack());
    EXPECT_EQ(f.screen->currentState(), QStringLiteral("calcState"));
    // Going back keeps the patient and the energy, so the results can be opened again without any
    // new input.
    EXPECT_EQ(f.step1()->inpName()->text(), QStringLiteral("Leito 12"));
    EXPECT_EQ(f.labelText("NET_VALUE"), QStringLiteral("NET: 1613 kcal/dia"));
    f.click(f.skin()->btnResults());
    f.click(f.skin()->btnInfusion());
    EXPECT_EQ(f.skin()->resultStep2(), panel) << "the panel is kept";
    EXPECT_EQ(panel->tabBarInfusion()->selectedIndex(), 1);
    EXPECT_EQ(panel->btnInfusionCount()->label(), QStringLiteral("Selecione..."));
    // The old speed must not outlast the picks it was computed from, so the label returns to its
    // dashes.
    EXPECT_EQ(f.labelText("InfusionBomb"), QStringLiteral("Infusão em Bomba:\n-- mL/hora"));
}

TEST_P(CalcRoad, TheInformationPanelCoversTheLayoutAndItsClosePictureRemovesIt) {
    f.openCalculator();
    f.click(f.screen->btnInfo());
    ASSERT_NE(f.screen->info(), nullptr);
    EXPECT_TRUE(f.screen->info()->isVisible());
    EXPECT_FALSE(f.step1()->isVisible());
    const QString text = f.screen->info()->text()->text();
    // The headings come from the panel's own list and are escaped as in its rich text; unescaped,
    // a heading with an ampersand would not be found.
    for (const QString& heading : Info::headings())
        EXPECT_TRUE(text.contains(QStringLiteral("<b>") + heading.toHtmlEscaped() + QStringLiteral("</b>")))
            << heading.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("N Engl J Med. 1999;341(15):1097-105")));
    f.screenshot(QStringLiteral("7-info"));
    f.click(f.screen->info()->btnClose());
    // Deferred deletions wait for the event loop, which does not run here, so they are delivered
    // by hand before the panel is looked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.screen->info(), nullptr);
    EXPECT_TRUE(f.step1()->isVisible());
}

// Each layout has the panels of its own form, made in the bodies it lays out: taller rows and a
// Harris picker where it finds room on a phone, the picker beside its row on a tablet.
TEST_P(CalcRoad, EachLayoutHasThePanelsOfItsFormInTheBodiesItLaysOut) {
    f.openCalculator();
    // Compared as std::string so that the characters count and not the address of the literal.
    const bool phone = GetParam().name == std::string("phone");
    EXPECT_EQ(f.skin()->phone(), phone);
    // The accessor returns the base type; the cast succeeds only for the phone class, so on a
    // tablet it has to yield null.
    EXPECT_EQ(qobject_cast<CalcStep1Phone*>(f.step1()) != nullptr, phone);
    EXPECT_EQ(qobject_cast<CalcStep2Phone*>(f.step2()) != nullptr, phone);
    // The casts give the list one element type. The results button is checked through its parent,
    // the widget that is laid out beside the steps.
    for (QWidget* part : {static_cast<QWidget*>(f.step1()), static_cast<QWidget*>(f.step2()),
                          static_cast<QWidget*>(f.step3()), f.skin()->btnResults()->parentWidget()})
        EXPECT_EQ(part->parentWidget()->objectName(), QStringLiteral("stepsScrollerBody"))
            << part->objectName().toStdString();

    f.patient();
    f.pocketIdeal25();
    f.productFromAll();
    f.click(f.skin()->btnResults());
    f.click(f.skin()->btnInfusion());
    // Both infusion panels come with the same click, so the third is asserted before the loop
    // below reads its parent.
    ASSERT_NE(f.skin()->resultStep3(), nullptr);
    EXPECT_EQ(qobject_cast<ResultStep1Phone*>(f.skin()->resultStep1()) != nullptr, phone);
    EXPECT_EQ(qobject_cast<ResultStep2Phone*>(f.skin()->resultStep2()) != nullptr, phone);
    EXPECT_EQ(qobject_cast<ResultStep3Phone*>(f.skin()->resultStep3()) != nullptr, phone);
    for (QWidget* part :
         {static_cast<QWidget*>(f.skin()->resultStep1()), static_cast<QWidget*>(f.skin()->resultStep2()),
          static_cast<QWidget*>(f.skin()->resultStep3()), f.skin()->btnEmail()->parentWidget()})
        EXPECT_EQ(part->parentWidget()->objectName(), QStringLiteral("resultScrollerBody"))
            << part->objectName().toStdString();

    f.click(f.screen->btnBack());
    // Step 2 accepts this click because the weight chosen earlier is still in force after going
    // back.
    f.click(f.step2()->formula()->tabButton(1));
    QTest::mouseClick(f.step2()->propertiesList()->rendererAt(Collections::HarrisAge), Qt::LeftButton);
    ASSERT_TRUE(f.callout()->isOpen());
    // "auto" leaves the side to the room available, while "after" fixes the picker beside its row.
    EXPECT_EQ(f.callout()->horizontalPosition(), phone ? QStringLiteral("auto") : QStringLiteral("after"));
}

INSTANTIATE_TEST_SUITE_P(Devices, CalcRoad,
                         ::testing::Values(pelmora::test::kPhone, pelmora::test::kTablet,
                                           pelmora::test::kTurnedTablet),
                         deviceName);

namespace {
// Derives from CalcRoad for its fixture alone: tests belong to the class they name, so those of
// CalcRoad are not run again under this one.
class CalcTabletResults : public CalcRoad {
protected:
    // Geometry is final only after pending timers and layout requests have been handled. The
    // timers go first, because they may post events that the second call then delivers.
    void settle() {
        f.shell->scope.loop.advance(100);
        QCoreApplication::sendPostedEvents();
    }
};
} // namespace

// On a tablet the first results use the page's width, and the infusion panels then appear under
// them, side by side, without moving them; the fullest state still needs no scrolling.
TEST_P(CalcTabletResults, TheResultsSpanThePageAndStayPutWhenTheInfusionPanelsAppear) {
    f.openCalculator();
    f.patient();
    f.pocketIdeal25();
    f.productFromAll();
    f.click(f.skin()->btnResults());
    settle();
    auto* scroller = f.screen->findChild<QScrollArea*>(QStringLiteral("resultScroller"));
    ASSERT_NE(scroller, nullptr);
    ResultStep1* results = f.skin()->resultStep1();
    // Nine tenths of the viewport leaves room for margins but would fail for a panel that takes
    // half the page.
    EXPECT_GT(results->width(), scroller->viewport()->width() * 9 / 10);
    // A copy, so it keeps the position from before the infusion panels are added.
    const QRect before = results->geometry();

    f.click(f.skin()->btnInfusion());
    settle();
    EXPECT_EQ(results->geometry(), before);
    ResultStep2* inputs = f.skin()->resultStep2();
    ResultStep3* speeds = f.skin()->resultStep3();
    // The panels share a parent, so their coordinates can be compared directly. QRect's bottom()
    // is the last row inside the rectangle, so a greater y means no overlap.
    EXPECT_GT(inputs->y(), before.bottom());
    EXPECT_EQ(inputs->y(), speeds->y());
    EXPECT_LT(inputs->geometry().right(), speeds->x());

    // The intermittent tab asks for a count as well as a time, and opening it must not push the
    // results away either.
    f.click(inputs->tabBarInfusion()->tabButton(1));
    settle();
    EXPECT_EQ(results->geometry(), before);
    // A maximum of 0 means that the content fits the viewport and there is nothing to scroll.
    EXPECT_EQ(scroller->verticalScrollBar()->maximum(), 0);
}

// The phone is left out, because the side-by-side arrangement measured here belongs to the tablet
// layouts.
INSTANTIATE_TEST_SUITE_P(Tablets, CalcTabletResults,
                         ::testing::Values(pelmora::test::kTablet, pelmora::test::kTurnedTablet), deviceName);
