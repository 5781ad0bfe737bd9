/*
 * Checks what the calculator makes of a chosen product: daily volume, protein and water, and when
 * it refuses to give results. The fixture first brings a calculator to a known energy need, and
 * the tests then pick products and read the figures through s(). A product reaches the result
 * through finalProduct, which a direct pick or a pick under a clinical situation fills, and which
 * tab changes and newly loaded situation products clear again. The last test calls the water
 * formula alone, without the fixture.
 */
#include "CalcFixture.h"
#include "pelmora/model/ClinicalFormulas.h"

using namespace pelmora;
using pelmora::test::CalcFixture;

namespace {

class CalcResult : public CalcFixture {
protected:
    // 64.5 kg ideal weight at 25 kcal/kg: NET 1612.5.
    void SetUp() override {
        CalcFixture::SetUp();
        computeBmi(QStringLiteral("170"), QStringLiteral("70"));
        // Entry 1 is the ideal weight; the 70 kg typed above would give 70 x 25 = 1750 instead.
        pocketFormula(1, 25);
    }
};

} // namespace

TEST_F(CalcResult, VolumeProteinAndWaterOfTheChosenProduct) {
    // The volume is energy over density, 1612.5 / 1.5 = 1075 mL. Protein counts per 100 mL: 1075 x
    // 6 / 100 = 64.5 g, which over 64.5 kg is 1.0 g/kg.
    calc->onSelectedProduct(product(1.5, 6));
    ASSERT_TRUE(calc->showResults());
    EXPECT_TRUE(alerts.alerts().empty());
    EXPECT_DOUBLE_EQ(*s().VolumeInfusionPerDay, 1075);
    EXPECT_EQ(s().VolumeInfusionPerDayLabel, QStringLiteral("1075 mL/dia"));
    EXPECT_EQ(s().QuantityProteins, QStringLiteral("1.0 g/kg dia"));
    // Density 1.5 has a water share of 0.77: 1075 x 0.77 = 827.75, shown as 828.
    EXPECT_EQ(s().QuantityWater, QStringLiteral("828 mL água/dia."));
    EXPECT_EQ(s().QuantityWaterLabel,
              QStringLiteral(
                  "Com o volume ofertado seu paciente receberá aproximadamente:<b>828</b> mL água/dia."));
    EXPECT_EQ(calc->currentState(), QStringLiteral("resultState1"));
    EXPECT_EQ(calc->actionBarBackground(), QStringLiteral("infoPadding"));
    EXPECT_EQ(s().finalProduct.label(), QStringLiteral("Vezomax Plena"));
}

TEST_F(CalcResult, DensityWithoutKnownWaterContentLeavesTheWaterTextsEmpty) {
    // A density with a known share goes first, so the water texts are filled and the next product
    // has to clear them.
    calc->onSelectedProduct(product(1.5, 6));
    ASSERT_TRUE(calc->calcFinalResult());
    calc->onSelectedProduct(product(1.25, 6));
    ASSERT_TRUE(calc->calcFinalResult());
    EXPECT_EQ(s().VolumeInfusionPerDayLabel, QStringLiteral("1290 mL/dia"));
    EXPECT_EQ(s().QuantityWater, QString());
    EXPECT_EQ(s().QuantityWaterLabel, QString());
}

TEST_F(CalcResult, RefusesWithoutAProductAndStaysOnTheInputSteps) {
    const QString message = QStringLiteral("Selecione um produto para ver os resultados.");
    EXPECT_FALSE(calc->showResults()); // finalProduct is still "Selecione..."
    expectOneAlert(QStringLiteral("Aviso"), message);

    calc->onSelectedProduct(product(1.5, 6));
    calc->onStep3TabChanged(0); // the product must be picked again on the tab now shown
    EXPECT_FALSE(calc->showResults());
    expectOneAlert(QStringLiteral("Aviso"), message);
    EXPECT_EQ(calc->currentState(), QStringLiteral("calcState"));
    EXPECT_FALSE(s().VolumeInfusionPerDay.has_value());
}

TEST_F(CalcResult, ProductTabsAndClinicalSituationsResetTheFinalProduct) {
    const trelix::Object situation{{"id", 4}, {"label", "Disfagia"}};
    calc->onSelectedClinicSituation(situation);
    EXPECT_EQ(s().selectedClinicSituation.label(), QStringLiteral("Disfagia"));
    EXPECT_EQ(s().selectedClinicSituation.id(), QStringLiteral("4"));

    trelix::List rows{trelix::Value(product(1.2, 4.5, "Vezomax Leve")), trelix::Value(product(2, 9))};
    calc->onLoadedClinicSituationProducts(trelix::Value(rows));
    ASSERT_EQ(s().clinicSituationProducts->size(), 2u);
    calc->onSelectedClinicSituationProduct(s().clinicSituationProducts->at(0));
    EXPECT_EQ(s().selectedClinicSituationProduct.label(), QStringLiteral("Vezomax Leve"));
    EXPECT_DOUBLE_EQ(s().finalProduct.value().toDouble(), 1.2);
    EXPECT_DOUBLE_EQ(*s().qt_prot_ml, 4.5);

    // New products of a situation (none here) empty both the pick and the final product.
    calc->onLoadedClinicSituationProducts(trelix::Value());
    EXPECT_TRUE(s().clinicSituationProducts->empty());
    EXPECT_EQ(s().selectedClinicSituationProduct.label(), QStringLiteral("Selecione..."));
    // finalProduct is emptied to a blank label, not to the placeholder of the pick, so hasValue()
    // is the test that fits both.
    EXPECT_EQ(s().finalProduct.label(), QString());
    EXPECT_FALSE(s().finalProduct.hasValue());

    calc->onSelectedProduct(product(2, 9));
    calc->onStep3TabChanged(1);
    EXPECT_EQ(s().selectedProduct.label(), QStringLiteral("Selecione..."));
    EXPECT_FALSE(s().finalProduct.hasValue());
}

TEST(ClinicalFormulas, WaterOfADailyVolumeByEnergyDensity) {
    const struct {
        double density;
        std::optional<double> water;
    } cases[] = {{1.0, 830}, {1.1, 830}, {1.2, 830}, {1.3, 730}, {1.5, 770}, {2.0, 700},
                 {0.9, {}},  {1.25, {}}, {1.4, {}},  {1.7, {}},  {2.5, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.density);
        const auto water = ClinicalFormulas::water(c.density, 1000);
        ASSERT_EQ(water.has_value(), c.water.has_value());
        if (water) {
            EXPECT_NEAR(*water, *c.water, 1e-9);
        }
    }
}
