/*
 * Checks which parts of the calculator's state start empty, which are reset and which live on. One
 * helper drives a calculator through a whole visit in the order the steps require, another checks
 * the infusion fields after a reset. The tests then compare two kinds of reset: a new visit, which
 * empties the patient's entries but keeps the loaded lists and Harris picks, and a change of
 * state, which clears the infusion choices and leaves the input steps as they were.
 */
#include "CalcFixture.h"

#include <QSignalSpy>

using namespace pelmora;
using pelmora::test::CalcFixture;

namespace {

const QString kSelect = QStringLiteral("Selecione...");

class CalcState : public CalcFixture {
protected:
    // A whole visit: lists loaded, Harris picks, pocket energy, product, results, a computed speed.
    void fullVisit() {
        calc->onLoadedClinicSituations(
            trelix::Value(trelix::List{trelix::Object{{"id", 2}, {"label", "Disfagia"}}}));
        calc->onLoadedAllProducts(trelix::Value(trelix::List{trelix::Value(product(1.5, 6))}));
        calc->setPatientName(QStringLiteral("Leito 12"));
        computeBmi(QStringLiteral("170"), QStringLiteral("70"));
        // The age list starts at 20 and rises by one, so index 20 is "40", the text the
        // second-visit test looks for.
        calc->onSelectedHarrisValue(Collections::HarrisAge, Collections::AGE()[20]);
        calc->onSelectedHarrisValue(Collections::HarrisInjury, Collections::INJURY()[4]);
        pocketFormula(1, 25);
        calc->onSelectedProduct(s().allProducts->front());
        // A failed ASSERT leaves only this helper, not the calling test, which would go on with a
        // half-finished visit.
        ASSERT_TRUE(calc->showResults());
        // The state must change before the infusion picks are made, because setState clears them.
        calc->setState(QStringLiteral("resultState2"));
        calc->onSelectedTime(Collections::TIME()[1]);
        calc->onSelectedInfusionTime(Collections::INFUSION_TIME()[8]);
        calc->calcContinuedInfusion();
        ASSERT_TRUE(calc->visit().infusionVelocity.has_value());
        alerts.clear();
    }

    // After a reset the speed texts hold "--" with their unit rather than being empty, and the
    // days count is 0.
    void expectInfusionReset() {
        for (const CalcGenericModel* pick :
             {&s().selectedVolumeTime, &s().selectedContinuedInfusionTime, &s().selectedInfusionCount,
              &s().selectedIntermittendInfusionTime})
            EXPECT_EQ(pick->label(), kSelect);
        EXPECT_EQ(s().daysInfusion, 0);
        EXPECT_EQ(s().daysInfusionVolume, QStringLiteral("Meta de Velocidade de Infusão Contínua: --"));
        EXPECT_EQ(s().InfusionBomb, QStringLiteral("-- mL/hora"));
        EXPECT_EQ(s().InfusionBombSpeed, QStringLiteral("-- gotas/min"));
        EXPECT_FALSE(s().INFUSION_TYPE.has_value());
        EXPECT_FALSE(calc->visit().infusionVelocity.has_value());
    }
};

} // namespace

TEST_F(CalcState, StartOfARun) {
    EXPECT_EQ(calc->currentState(), QStringLiteral("calcState"));
    EXPECT_EQ(calc->actionBarBackground(), QStringLiteral("info"));
    EXPECT_FALSE(calc->weightListEnabled());
    EXPECT_FALSE(calc->step2Enabled());
    EXPECT_FALSE(calc->step3Enabled());
    EXPECT_EQ(calc->visit().patientSex, QStringLiteral("Masc"));
    EXPECT_EQ(s().weightsCollection, WeightRow::initialRows());
    EXPECT_EQ(s().weightsCollection[1].weightText(), QString());
    EXPECT_EQ(s().finalProduct.label(), kSelect);
    EXPECT_EQ(s().selectedKCal.label(), kSelect);
    EXPECT_EQ(s().daysInfusionVolume, QStringLiteral("Meta de Velocidade de Infusão Contínua: --"));
    EXPECT_FALSE(s().NET.has_value());
    EXPECT_TRUE(Calc::needsStep3Lists());
}

TEST_F(CalcState, SecondVisitStartsEmptyButKeepsHarrisPicksAndLoadedLists) {
    fullVisit();
    // Copied now because the new visit empties NET_VALUE; the copy proves further down that there
    // was a text to empty.
    const QString netValue = s().NET_VALUE;

    newVisit();
    EXPECT_FALSE(calc->weightListEnabled());
    EXPECT_FALSE(calc->step2Enabled());
    EXPECT_FALSE(calc->step3Enabled());
    EXPECT_EQ(calc->selectedWeightIndex(), -1);
    EXPECT_TRUE(calc->visit().patientName.isEmpty());
    EXPECT_TRUE(calc->visit().patientWeight.isEmpty());
    EXPECT_TRUE(s().patientHeight.isEmpty());
    for (const QString* text :
         {&s().IMC, &s().imcDescription, &s().patientActualWeight, &s().patientIdealWeight, &s().NET_VALUE})
        EXPECT_TRUE(text->isEmpty());
    EXPECT_EQ(s().weightsCollection, WeightRow::initialRows());
    for (const CalcGenericModel* pick : {&s().selectedClinicSituation, &s().selectedClinicSituationProduct,
                                         &s().selectedProduct, &s().selectedKCal, &s().finalProduct})
        EXPECT_EQ(pick->label(), kSelect);
    // Empty here, while a change of state writes "-- mL/hora" instead.
    EXPECT_TRUE(s().InfusionBomb.isEmpty());

    // Kept from the previous visit.
    EXPECT_FALSE(Calc::needsStep3Lists());
    EXPECT_EQ(s().allProducts->size(), 1u);
    // The number stays although its text NET_VALUE was emptied above, so the two can differ after
    // a new visit.
    EXPECT_DOUBLE_EQ(*s().NET, 1612.5);
    EXPECT_EQ(s().VolumeInfusionPerDayLabel, QStringLiteral("1075 mL/dia"));
    EXPECT_FALSE(netValue.isEmpty());
    const QList<HarrisRow>& harris = Collections::HARRIS_VALUES();
    EXPECT_EQ(harris[Collections::HarrisAge].displayText(), QStringLiteral("40"));
    EXPECT_EQ(harris[Collections::HarrisInjury].displayText(), QStringLiteral("Pós-operatório"));
    EXPECT_DOUBLE_EQ(harris[Collections::HarrisInjury].selectedValue.toDouble(), 1.35);
    // Only picks stay; the height typed for the last patient must not show up again.
    EXPECT_EQ(harris[Collections::HarrisHeight].displayText(), QString());
}

TEST_F(CalcState, EveryChangeOfStateResetsTheInfusionChoices) {
    fullVisit();
    // Without a computed speed in place, the reset check below could pass with nothing having been
    // cleared.
    ASSERT_NE(s().InfusionBomb, QStringLiteral("-- mL/hora"));

    calc->setState(QStringLiteral("calcState"));
    expectInfusionReset();
    EXPECT_EQ(calc->actionBarBackground(), QStringLiteral("info"));
    // The input steps come back as they were left.
    EXPECT_TRUE(calc->step3Enabled());
    EXPECT_EQ(s().finalProduct.label(), QStringLiteral("Vezomax Plena"));

    calc->changeInfusionType(1, QStringLiteral("Intermitente"));
    calc->onSelectedTime(Collections::TIME()[2]);
    // Set up after the earlier changes, so it records just two: showResults() to resultState1,
    // then setState to resultState2.
    QSignalSpy state(calc.get(), &Calc::stateNameChanged);
    ASSERT_TRUE(calc->showResults());
    calc->setState(QStringLiteral("resultState2"));
    // INFUSION_TYPE is unset again by now, yet the panel state checked last still says
    // intermittent.
    expectInfusionReset();
    ASSERT_EQ(state.count(), 2);
    EXPECT_EQ(state.at(1).at(0).toString(), QStringLiteral("resultState2"));
    // The regime tab stays where it was.
    EXPECT_EQ(calc->infusionPanelState(), QStringLiteral("intermittent"));
}
