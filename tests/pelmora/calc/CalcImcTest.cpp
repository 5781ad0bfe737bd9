/*
 * Checks the calculator's first step: typed height and weight become a BMI, its class and the two
 * weights offered to the energy step. The fixture tests press the BMI button through computeBmi or
 * calcIMC, then read results from the shared state and the step flags from the calculator itself.
 * A weight has to be picked after each computation before step 2 opens, so tests that look at
 * later steps run computeBmi first and pocketFormula second. The last two tests call their
 * functions directly and need no calculator.
 */
#include "CalcFixture.h"
#include "pelmora/model/ClinicalFormulas.h"

using namespace pelmora;
using pelmora::test::CalcFixture;

namespace {

const QString kAviso = QStringLiteral("Aviso");
const QString kSelectWeight = QStringLiteral("Selecione o peso a ser usado no cálculo (atual ou ideal).");

class CalcImc : public CalcFixture {};

} // namespace

TEST_F(CalcImc, ComputesBmiClassAndBothWeights) {
    struct Case {
        const char* sex;
        const char* height;
        const char* weight;
        const char* imc;
        const char* description;
        const char* actual;
        const char* ideal;
    };
    // The BMI is shown with one decimal, dropped when it is zero: 70 / 1.70² = 24.22 gives 24.2,
    // while 76.8 / 1.60² = 30.0 gives 30. The weights keep theirs, so 70 becomes 70.0. The ideal
    // weight follows height and sex, not the typed weight: 170 cm gives 64.5 for Masc in three
    // rows and 60.1 for Fem.
    const Case cases[] = {
        {"Masc", "170", "70", "24.2", "Peso normal.", "70.0", "64.5"},
        {"Masc", "160", "76,8", "30", "Obesidade grau 1.", "76.8", "57.2"},
        {"Masc", "170", "53,5", "18.5", "Peso normal.", "53.5", "64.5"},
        {"Masc", "165", "95,3", "35", "Obesidade grau 2.", "95.3", "60.8"},
        {"Masc", "150", "90", "40", "Obesidade grau 3.", "90.0", "49.9"},
        {"Fem", "160", "50", "19.5", "Peso normal.", "50.0", "53.6"},
        {"Masc", "140", "45.5", "23.2", "Peso normal.", "45.5", "42.6"},
        {"Fem", "170", "50", "17.3", "Abaixo do peso.", "50.0", "60.1"},
        {"Masc", "170", "75,5", "26.1", "Sobrepeso.", "75.5", "64.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.height) + " / " + c.weight);
        computeBmi(QString::fromLatin1(c.height), QString::fromLatin1(c.weight), QString::fromLatin1(c.sex));
        EXPECT_EQ(s().IMC, QString::fromLatin1(c.imc));
        EXPECT_EQ(s().imcDescription, QStringLiteral("Nível de IMC: ") + QString::fromLatin1(c.description));
        EXPECT_EQ(s().patientActualWeight, QString::fromLatin1(c.actual));
        EXPECT_EQ(s().patientIdealWeight, QString::fromLatin1(c.ideal));
        ASSERT_EQ(s().weightsCollection.size(), 2);
        EXPECT_EQ(s().weightsCollection[0].labelValue, s().patientActualWeight);
        EXPECT_EQ(s().weightsCollection[1].labelValue, s().patientIdealWeight);
        // Energy is computed with the ideal weight as shown.
        EXPECT_DOUBLE_EQ(s().weightsCollection[1].value, QString::fromLatin1(c.ideal).toDouble());
    }
}

TEST_F(CalcImc, SuccessEnablesTheWeightListAndAsksForAWeight) {
    calc->setPatientHeight(QStringLiteral("170"));
    // The setter takes these five characters whole; the cut made by onWeightInput is not applied
    // here.
    calc->setPatientWeight(QStringLiteral("70,25"));
    calc->calcIMC();
    expectOneAlert(kAviso, kSelectWeight);
    EXPECT_TRUE(calc->weightListEnabled());
    EXPECT_FALSE(calc->step2Enabled());
    // The actual weight keeps its full value and only its label is rounded, 70.25 to 70.3. The
    // ideal weight is different: its value is the rounded one.
    EXPECT_DOUBLE_EQ(s().weightsCollection[0].value, 70.25);
    EXPECT_EQ(s().weightsCollection[0].labelValue, QStringLiteral("70.3"));
    EXPECT_EQ(s().weightsCollection[1].weightText(), QStringLiteral("64,5 kg"));

    calc->setSelectedWeightIndex(1);
    EXPECT_TRUE(calc->step2Enabled());
    calc->setSelectedWeightIndex(-1);
    EXPECT_FALSE(calc->step2Enabled());
}

TEST_F(CalcImc, NewBmiClearsTheWeightAndDisablesStepsAndSpeeds) {
    computeBmi(QStringLiteral("170"), QStringLiteral("70"));
    pocketFormula(0, 25);
    ASSERT_TRUE(calc->step3Enabled());

    // Height and weight are unchanged, so it is the press alone that drops the picked weight and
    // closes steps 2 and 3.
    calc->calcIMC();
    EXPECT_EQ(calc->selectedWeightIndex(), -1);
    EXPECT_TRUE(calc->weightListEnabled());
    EXPECT_FALSE(calc->step2Enabled());
    EXPECT_FALSE(calc->step3Enabled());
    EXPECT_EQ(s().InfusionBomb, QStringLiteral("-- mL/hora"));
    EXPECT_EQ(s().InfusionBombSpeed, QStringLiteral("-- gotas/min"));
}

TEST_F(CalcImc, RefusesMissingOrUnreadableInputAndKeepsTheLastBmi) {
    const QString fill = QStringLiteral("Preencha os campos de peso e altura para calcular o IMC.");
    const QString valid =
        QStringLiteral("Preencha os campos de peso e altura com valores válidos para calcular o IMC.");
    // Blanks count as a filled field and get the second message, as do zero, negative numbers,
    // 170cm and a height of 0.5. The message member is a reference, so the two strings above have
    // to outlive the table.
    const struct {
        const char* height;
        const char* weight;
        const QString& message;
    } cases[] = {
        {"", "70", fill},      {"170", "", fill},      {"170", "abc", valid}, {"170", "0", valid},
        {"170", "-70", valid}, {"abc", "70", valid},   {"0", "70", valid},    {"-170", "70", valid},
        {"0.5", "70", valid},  {"170cm", "70", valid}, {"   ", "70", valid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.height) + " / " + c.weight);
        // Each row starts from a good BMI and a picked weight, so the checks below can tell kept
        // values from empty ones and a closed step 2 from one that never opened.
        computeBmi(QStringLiteral("170"), QStringLiteral("70"));
        calc->setSelectedWeightIndex(0);
        const QList<WeightRow> rowsBefore = s().weightsCollection;

        calc->setPatientHeight(QString::fromLatin1(c.height));
        calc->setPatientWeight(QString::fromLatin1(c.weight));
        calc->calcIMC();
        expectOneAlert(QStringLiteral("Aviso"), c.message);
        EXPECT_EQ(s().IMC, QStringLiteral("24.2"));
        EXPECT_EQ(s().weightsCollection, rowsBefore);
        EXPECT_FALSE(calc->step2Enabled());
        EXPECT_FALSE(calc->step3Enabled());
    }
}

TEST_F(CalcImc, HeightEditDisablesEverythingButWeightEditDoesNot) {
    computeBmi(QStringLiteral("170"), QStringLiteral("70"));
    pocketFormula(0, 25);
    ASSERT_TRUE(calc->step3Enabled());

    calc->setPatientWeight(QStringLiteral("72"));
    EXPECT_TRUE(calc->weightListEnabled());
    EXPECT_TRUE(calc->step2Enabled());
    EXPECT_TRUE(calc->step3Enabled());

    calc->setPatientHeight(QStringLiteral("171"));
    EXPECT_FALSE(calc->weightListEnabled());
    EXPECT_FALSE(calc->step2Enabled());
    EXPECT_FALSE(calc->step3Enabled());
    // The height reaches the Harris form as soon as it is typed, without a new BMI.
    EXPECT_EQ(Collections::HARRIS_VALUES()[Collections::HarrisHeight].displayText(), QStringLiteral("171"));
}

TEST(ClinicalFormulas, BmiClassesMeetAtTheirBoundaries) {
    // 18.5, 30.0, 35.0 and 40.0 belong to the class above the limit, but 25.0 still belongs to the
    // one below.
    const struct {
        double bmi;
        const char* description;
    } cases[] = {{18.4, "Abaixo do peso."},   {18.5, "Peso normal."},      {25.0, "Peso normal."},
                 {25.1, "Sobrepeso."},        {29.9, "Sobrepeso."},        {30.0, "Obesidade grau 1."},
                 {34.9, "Obesidade grau 1."}, {35.0, "Obesidade grau 2."}, {39.9, "Obesidade grau 2."},
                 {40.0, "Obesidade grau 3."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bmi);
        EXPECT_EQ(ClinicalFormulas::bmiDescription(c.bmi),
                  QStringLiteral("Nível de IMC: ") + QString::fromUtf8(c.description));
    }
}

TEST(CalcWeightInput, KeepsThreeCharactersBeforeTheCommaAndFourInAll) {
    // A dot becomes a comma and a second one is dropped, so 7.2.5 gives 7,25. After three digits
    // nothing more is kept, so 120,5 gives 120 without a dangling comma, and 75,55 stops at four
    // characters.
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"75.5", "75,5"},  {"75,55", "75,5"}, {"7,255", "7,25"}, {"1234", "123"}, {"120,5", "120"},
                 {"75.55", "75,5"}, {"100,5", "100"},  {"7.2.5", "7,25"}, {",5", ",5"},    {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(Calc::onWeightInput(QString::fromLatin1(c.typed)), QString::fromLatin1(c.kept));
    }
}
