/*
 * Checks how the calculator turns a body with a computed BMI into a daily energy, NET, by kcal per
 * kg or by Harris Benedict. Each test calls computeBmi first, then picks a weight row and the
 * method's options, and finally runs calcNET or calcHarris, which work from those picks. Outcomes
 * are read from the shared state, the visit and the recorded alerts. An expected alert has to be
 * consumed before the next calculation, because expectOneAlert demands exactly one and then clears
 * the record.
 */
#include "CalcFixture.h"

using namespace pelmora;
using pelmora::test::CalcFixture;

namespace {

const QString kAviso = QStringLiteral("Aviso");
const QString kAlertA = QStringLiteral(
    "Para cálculo da NET para o paciente com IMC > 30, usando peso atual, a recomendação ASPEN é utilizar "
    "11-14 kcal/kg. Para o paciente com IMC > 30, usando peso ideal, a recomendação ASPEN é utilizar 22-25 "
    "kcal/kg.");
// Both texts hold the same two recommendations in opposite order. The first is expected when the
// current weight is in use, this one when the ideal weight is.
const QString kAlertB = QStringLiteral(
    "Para cálculo da NET para o paciente com IMC > 30, usando peso ideal, a recomendação ASPEN é utilizar "
    "22-25 kcal/kg. Para o paciente com IMC > 30, usando peso atual, a recomendação ASPEN é utilizar 11-14 "
    "kcal/kg.");
// The two spaces after "ou" are part of the exact text compared.
const QString kHarrisIdeal = QStringLiteral(
    "Para cálculo da NET para o paciente com IMC < 18,5 ou  IMC > 30, recomenda-se utilizar o peso ideal.");
const QString kHarrisFields =
    QStringLiteral("Preencha todos os campos para calcular usando o método Harris Benedict.");

class CalcEnergy : public CalcFixture {
protected:
    // Rows are found by label. A label that is not in its list fails the test inside option(),
    // which then hands over an empty row.
    void pickHarris(const QString& age, const QString& activity, const QString& temperature,
                    const QString& injury) {
        calc->onSelectedHarrisValue(Collections::HarrisAge, option(Collections::AGE(), age));
        calc->onSelectedHarrisValue(Collections::HarrisActivity, option(Collections::ACTIVITY(), activity));
        calc->onSelectedHarrisValue(Collections::HarrisTemperature,
                                    option(Collections::TEMPERATURES(), temperature));
        calc->onSelectedHarrisValue(Collections::HarrisInjury, option(Collections::INJURY(), injury));
    }
};

} // namespace

// 64.5 kg x 25 = 1612.5. NET keeps the fraction and only the text is rounded; rounding halves to
// even would show 1612 here.
TEST_F(CalcEnergy, PocketFormulaRoundsTheHalfUp) {
    computeBmi(QStringLiteral("170"), QStringLiteral("70"));
    pocketFormula(1, 25);
    EXPECT_TRUE(alerts.alerts().empty());
    EXPECT_DOUBLE_EQ(*s().NET, 1612.5);
    EXPECT_EQ(s().NET_VALUE, QStringLiteral("1613 kcal/dia"));
    EXPECT_TRUE(calc->step3Enabled());
    EXPECT_DOUBLE_EQ(*calc->visit().selectedWeight, 64.5);
    EXPECT_EQ(calc->visit().selectedWeightDescription, QStringLiteral("Peso Ideal"));
    EXPECT_EQ(calc->visit().calcType, QStringLiteral("bolso"));
}

// 76.8 / (1.6 x 1.6) is exactly 30, and the restrictions start above 30, so each kcal row is
// accepted without an alert, even with the current weight.
TEST_F(CalcEnergy, BmiOfExactlyThirtyAcceptsEveryEnergyPerKg) {
    computeBmi(QStringLiteral("160"), QStringLiteral("76,8"));
    for (const OptionRow& row : Collections::VCT()) {
        SCOPED_TRACE(row.label.toStdString());
        pocketFormula(0, row.value.toInt());
        EXPECT_TRUE(alerts.alerts().empty());
        EXPECT_DOUBLE_EQ(*s().NET, 76.8 * row.value.toDouble());
        EXPECT_TRUE(calc->step3Enabled());
    }
}

TEST_F(CalcEnergy, BmiOverThirtyFollowsTheRecommendedEnergyPerWeight) {
    // Accept computes silently. AcceptThenB computes and also warns. RefuseA warns and leaves the
    // earlier energy in place. ClearB warns and wipes the energy.
    enum Outcome { Accept, AcceptThenB, RefuseA, ClearB };
    const struct {
        int row;
        int k;
        Outcome outcome;
        const char* netValue;
    } cases[] = {
        {0, 11, Accept, "865 kcal/dia"},
        {0, 14, Accept, "1100 kcal/dia"},
        {0, 20, RefuseA, "865 kcal/dia"},
        {0, 22, RefuseA, "865 kcal/dia"},
        {0, 25, RefuseA, "865 kcal/dia"},
        {0, 30, RefuseA, "865 kcal/dia"},
        {1, 22, Accept, "1258 kcal/dia"},
        {1, 25, Accept, "1430 kcal/dia"},
        {1, 30, AcceptThenB, "1716 kcal/dia"},
        {1, 11, ClearB, ""},
        {1, 14, ClearB, ""},
        {1, 20, ClearB, ""},
    };
    // 78.6 / 2.56 = 30.7, just over the limit. The ideal weight of 57.2 kg gives the row 1
    // figures, such as 57.2 x 22 = 1258.4, shown as 1258.
    computeBmi(QStringLiteral("160"), QStringLiteral("78,6"));
    ASSERT_EQ(s().IMC, QStringLiteral("30.7"));
    ASSERT_EQ(s().patientIdealWeight, QStringLiteral("57.2"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " / " + std::to_string(c.k));
        // Without an energy already in place, a refusal that keeps the old value could not be told
        // from one that clears it. It is also where the 865 of the RefuseA rows comes from: 864.6
        // rounded.
        pocketFormula(0, 11); // an energy already shown: 78.6 x 11
        ASSERT_TRUE(alerts.alerts().empty());

        pocketFormula(c.row, c.k);
        EXPECT_EQ(s().NET_VALUE, QString::fromLatin1(c.netValue));
        // After RefuseA the old 865 kcal/dia is still shown, yet step 3 is closed.
        EXPECT_EQ(calc->step3Enabled(), c.outcome == Accept || c.outcome == AcceptThenB);
        switch (c.outcome) {
        case Accept:
            EXPECT_TRUE(alerts.alerts().empty());
            break;
        // These two share the alert; only the energy and step 3 separate them.
        case AcceptThenB:
        case ClearB:
            expectOneAlert(kAviso, kAlertB);
            break;
        case RefuseA:
            expectOneAlert(kAviso, kAlertA);
            EXPECT_DOUBLE_EQ(*s().NET, 78.6 * 11);
            break;
        }
        // A cleared energy holds the number zero; it is not an empty optional, so has_value()
        // alone does not tell whether there is a usable NET.
        if (c.outcome == ClearB) {
            EXPECT_EQ(*s().NET, 0.0);
        }
    }
}

TEST_F(CalcEnergy, PocketFormulaRefusesWithoutWeightOrEnergyPerKg) {
    computeBmi(QStringLiteral("170"), QStringLiteral("70"));
    // Weight and kcal are both unpicked, but just the weight is asked for: it is checked first.
    // The method is recorded in the visit even though the calculation is refused.
    calc->calcNET();
    expectOneAlert(kAviso, QStringLiteral("Selecione o peso a ser usado no cálculo (atual ou ideal)."));
    EXPECT_EQ(calc->visit().calcType, QStringLiteral("bolso"));

    calc->setSelectedWeightIndex(0);
    calc->calcNET();
    expectOneAlert(kAviso,
                   QStringLiteral("Selecione uma opção para calcular a NET usando a \"Fórmula de Bolso\"."));
    EXPECT_FALSE(s().NET.has_value());
    EXPECT_FALSE(calc->step3Enabled());
}

// For a man of 40 with 170 cm and 70 kg the basal energy is 66 + 13.7 x 70 + 5 x 170 - 6.8 x 40 =
// 1603; times 1.2 for activity and 1.1 for fever that is 2115.96. The woman's row uses the ideal
// weight, 53.6 kg, and not the typed 50.
TEST_F(CalcEnergy, HarrisBenedictForBothSexes) {
    const struct {
        const char* sex;
        const char* height;
        const char* weight;
        int row;
        const char* activity;
        const char* temperature;
        const char* injury;
        double net;
        const char* netValue;
    } cases[] = {
        {"Masc", "170", "70", 0, "Acamado", "38 C\u02DA", "Paciente não complicado", 2115.96,
         "2116 kcal/dia"},
        // Without fever: the basal energy 1603 times activity 1.2 times injury 1.
        {"Masc", "170", "70", 0, "Acamado", "37 C\u02DA", "Paciente não complicado", 1923.6, "1924 kcal/dia"},
        // 655 + 9.6 x 53.6 + 1.7 x 160 - 4.7 x 40 = 1253.56, times 1.3, 1.3 and 1.2
        {"Fem", "160", "50", 1, "Deambulante", "39 C\u02DA", "Sepse", 2542.21968, "2542 kcal/dia"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sex);
        computeBmi(QString::fromLatin1(c.height), QString::fromLatin1(c.weight), QString::fromLatin1(c.sex));
        calc->setSelectedWeightIndex(c.row);
        // The labels hold accents and a ring sign, so they have to be decoded as UTF-8; read as
        // Latin-1 they would match no option.
        pickHarris(QStringLiteral("40"), QString::fromUtf8(c.activity), QString::fromUtf8(c.temperature),
                   QString::fromUtf8(c.injury));
        calc->calcHarris();
        EXPECT_TRUE(alerts.alerts().empty());
        EXPECT_NEAR(*s().NET, c.net, 1e-9);
        EXPECT_EQ(s().NET_VALUE, QString::fromLatin1(c.netValue));
        EXPECT_TRUE(calc->step3Enabled());
        EXPECT_EQ(calc->visit().calcType, QStringLiteral("harris"));
        EXPECT_EQ(calc->visit().activityDescription, QString::fromUtf8(c.activity));
        EXPECT_EQ(calc->visit().temperatureDescription, QString::fromUtf8(c.temperature));
        EXPECT_EQ(calc->visit().injuryDescription, QString::fromUtf8(c.injury));
    }
}

// calcHarris checks the BMI against the chosen weight before it looks at its own rows. A refusal
// at that first check changes nothing: method, energy and step 3 stay as the pocket formula left
// them. A refusal for missing rows comes later, when the method has already become "harris", and
// it closes step 3.
TEST_F(CalcEnergy, HarrisWithCurrentWeightIsRefusedOutsideNormalBmiBeforeTheRows) {
    computeBmi(QStringLiteral("170"), QStringLiteral("49,1"));
    // 49.1 / 2.89 = 16.99, which rounds to 17.0 and is shown without the zero.
    ASSERT_EQ(s().IMC, QStringLiteral("17"));
    pocketFormula(1, 25);
    ASSERT_TRUE(calc->step3Enabled());

    calc->setSelectedWeightIndex(0);
    calc->calcHarris(); // no Harris row is picked yet
    expectOneAlert(kAviso, kHarrisIdeal);
    EXPECT_EQ(calc->visit().calcType, QStringLiteral("bolso"));
    EXPECT_EQ(s().NET_VALUE, QStringLiteral("1613 kcal/dia"));
    EXPECT_TRUE(calc->step3Enabled());

    calc->setSelectedWeightIndex(1);
    calc->calcHarris();
    expectOneAlert(kAviso, kHarrisFields);
    EXPECT_EQ(calc->visit().calcType, QStringLiteral("harris"));
    EXPECT_FALSE(calc->step3Enabled());

    // The same refusal on the other side of the range, with a BMI of 30.7.
    computeBmi(QStringLiteral("160"), QStringLiteral("78,6"));
    calc->setSelectedWeightIndex(0);
    calc->calcHarris();
    expectOneAlert(kAviso, kHarrisIdeal);
}

TEST_F(CalcEnergy, HarrisRefusesWhileAnyRowIsUnpicked) {
    computeBmi(QStringLiteral("170"), QStringLiteral("70"));
    calc->setSelectedWeightIndex(0);
    for (int missing = Collections::HarrisAge; missing <= Collections::HarrisInjury; ++missing) {
        SCOPED_TRACE(missing);
        // Rebuilding the lists drops the picks of the previous round. The height is then set
        // again, so that the row under test is the only thing left out.
        Collections::resetForTests();
        Collections::build();
        Collections::setHarrisHeight(s().patientHeight);
        // The row constants index this array directly, so the null entry fills the place before
        // HarrisAge. Both loops start at HarrisAge and never touch it.
        const OptionList* lists[] = {nullptr, &Collections::AGE(), &Collections::ACTIVITY(),
                                     &Collections::TEMPERATURES(), &Collections::INJURY()};
        for (int row = Collections::HarrisAge; row <= Collections::HarrisInjury; ++row) {
            if (row != missing)
                calc->onSelectedHarrisValue(row, lists[row]->first());
        }
        calc->calcHarris();
        expectOneAlert(kAviso, kHarrisFields);
        EXPECT_FALSE(s().NET.has_value());
    }
}
