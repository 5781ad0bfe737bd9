// Heights and weights outside the adult bounds never reach the equations, and within them no
// weight, energy, volume or speed comes out zero or negative.
#include "CalcFixture.h"
#include "pelmora/model/BodyLimits.h"

#include <QRegularExpression>
#include <algorithm>

using namespace pelmora;
using pelmora::test::CalcFixture;

namespace {

const QString kAviso = QStringLiteral("Aviso");

class CalcBodyLimits : public CalcFixture {};

// Every number written before a unit in a result text ("1º dia: 2 mL/hora ...").
QList<double> amounts(const QString& text, const QString& unit) {
    // A text without the unit gives an empty list, and a loop over that list checks nothing. A
    // caller that relies on the values has to check their count as well.
    QList<double> out;
    // The optional minus is captured, or "-5 mL/hora" would be read as 5 and pass a check for
    // positive amounts. Escaping the unit keeps its slash literal.
    const QRegularExpression number(QStringLiteral("(-?[0-9]+(?:[.,][0-9]+)?) ") +
                                    QRegularExpression::escape(unit));
    for (auto it = number.globalMatch(text); it.hasNext();)
        out << it.next().captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    return out;
}

} // namespace

// Each round starts from an accepted body, whose BMI is 70 / (1.7 x 1.7) = 24.2, and types the
// case's values over it. The bounds are inclusive: 120 and 230 cm pass while 119 and 231 do not,
// 25 and 300 kg pass while 24,9 and 300,1 do not. Heights from 1,6 to 2 get the message about
// metres, whereas 3 and 16 count as out of bounds.
TEST_F(CalcBodyLimits, HeightsAndWeightsAtInsideAndOutsideTheBounds) {
    const QString metres = BodyLimits::heightInMetresMessage();
    const QString height = BodyLimits::heightOutOfBoundsMessage();
    const QString weight = BodyLimits::weightOutOfBoundsMessage();
    // The exact wording is pinned once here. The table then points at these same strings, so they
    // have to outlive it.
    EXPECT_EQ(metres, QStringLiteral("Coloque a altura em centímetros (ex.: 168)."));
    EXPECT_EQ(height, QStringLiteral("Coloque uma altura entre 120 e 230 cm."));
    EXPECT_EQ(weight, QStringLiteral("Coloque um peso entre 25 e 300 kg."));
    const struct {
        const char* height;
        const char* weight;
        const QString* refusal; // none: the BMI is computed
        const char* imc;
    } cases[] = {
        {"120", "70", nullptr, "48.6"},
        {"119", "70", &height, ""},
        {"121", "70", nullptr, "47.8"},
        {"230", "70", nullptr, "13.2"},
        {"231", "70", &height, ""},
        {"229", "70", nullptr, "13.3"},
        {"999", "70", &height, ""},
        {"16", "70", &height, ""},
        {"1,68", "70", &metres, ""},
        {"1.68", "70", &metres, ""},
        {"1,6", "70", &metres, ""},
        {"2", "70", &metres, ""},
        {"3", "70", &height, ""},
        {"168", "25", nullptr, "8.9"},
        {"168", "24,9", &weight, ""},
        {"168", "25,1", nullptr, "8.9"},
        {"168", "300", nullptr, "106.3"},
        {"168", "300,1", &weight, ""},
        {"168", "500", &weight, ""},
        {"168", "1,68", &weight, ""},
        // The weight is named first when both are wrong, as the form shows it first.
        {"1,7", "500", &weight, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.height) + " cm / " + c.weight + " kg");
        computeBmi(QStringLiteral("170"), QStringLiteral("70"));
        // A weight row is already chosen when the new body is typed; the accepted cases still
        // expect the request to select one.
        calc->setSelectedWeightIndex(0);
        // The values are typed one by one because computeBmi would drop the alert that the checks
        // below read.
        calc->setPatientHeight(QString::fromLatin1(c.height));
        calc->setPatientWeight(QString::fromLatin1(c.weight));
        calc->calcIMC();
        if (c.refusal) {
            expectOneAlert(kAviso, *c.refusal);
            EXPECT_EQ(s().IMC, QStringLiteral("24.2")) << "a refused body leaves the last BMI";
            EXPECT_FALSE(calc->step2Enabled());
            EXPECT_FALSE(calc->step3Enabled());
        } else {
            // An accepted body raises an alert too, so the message, not the count, tells the two
            // outcomes apart.
            expectOneAlert(kAviso,
                           QStringLiteral("Selecione o peso a ser usado no cálculo (atual ou ideal)."));
            EXPECT_EQ(s().IMC, QString::fromLatin1(c.imc));
            EXPECT_TRUE(calc->weightListEnabled());
        }
    }
}

// Two heights, two weights, two sexes, two weight rows and three methods make 48 combinations. The
// BMIs at the corners are about 17.4, 208.3, 4.7 and 56.7, all outside 18.5 to 30, so calcHarris
// refuses the current weight and only the ideal one carries Harris to the results.
TEST_F(CalcBodyLimits, NoZeroOrNegativeAmountAtTheCornersOfTheBounds) {
    const QList<HarrisRow>& rows = Collections::HARRIS_VALUES();
    bool pocketShown = false;
    bool harrisShown = false;
    for (const char* height : {"120", "230"}) {
        for (const char* weight : {"25", "300"}) {
            for (const char* sex : {"Masc", "Fem"}) {
                for (int row : {0, 1}) {
                    for (int method = 0; method < 3; ++method) {
                        SCOPED_TRACE(std::string(height) + " cm " + weight + " kg " + sex + " row " +
                                     std::to_string(row) + " method " + std::to_string(method));
                        computeBmi(QString::fromLatin1(height), QString::fromLatin1(weight),
                                   QString::fromLatin1(sex));
                        // Row 1 is the ideal weight, which follows height and sex and not the
                        // typed weight, so the bounds on the typed weight alone do not keep it
                        // positive.
                        ASSERT_GT(s().weightsCollection[row].value, 0);
                        if (method < 2) {
                            // The smallest and the largest energy per kg, where the BMI allows them.
                            pocketFormula(row, method == 0 ? 11 : 30);
                        } else {
                            // The smallest factors and the oldest age: the lowest Harris energy.
                            calc->setSelectedWeightIndex(row);
                            calc->onSelectedHarrisValue(Collections::HarrisAge, Collections::AGE().last());
                            for (int r : {Collections::HarrisActivity, Collections::HarrisTemperature,
                                          Collections::HarrisInjury}) {
                                const OptionList& options = rows[r].value;
                                // Values are compared as numbers, since text order would put "10"
                                // before "9". The list must not be empty, because the iterator is
                                // dereferenced at once.
                                calc->onSelectedHarrisValue(
                                    r, *std::min_element(options.begin(), options.end(),
                                                         [](const OptionRow& a, const OptionRow& b) {
                                                             return a.value.toDouble() < b.value.toDouble();
                                                         }));
                            }
                            calc->calcHarris();
                        }
                        alerts.clear();
                        if (!calc->step3Enabled())
                            continue; // refused by the BMI's rules: nothing to show
                        (method < 2 ? pocketShown : harrisShown) = true;
                        ASSERT_GT(*s().NET, 0);
                        // An energy of 0.4 would pass the check above and still be shown as 0
                        // kcal/dia, so the rounded text is checked too.
                        EXPECT_FALSE(s().NET_VALUE.startsWith(QLatin1Char('0')));
                        // The densest product gives the smallest volume and speeds.
                        calc->onSelectedProduct(product(2, 8));
                        // The volume is the energy divided by the product's kcal: 1000 kcal at 2
                        // gives 500 mL, at 1.5 it would give 667.
                        ASSERT_TRUE(calc->showResults());
                        ASSERT_GT(*s().VolumeInfusionPerDay, 0);
                        for (double v : amounts(s().VolumeInfusionPerDayLabel, QStringLiteral("mL/dia")))
                            EXPECT_GT(v, 0);
                        calc->setState(QStringLiteral("resultState2"));
                        // Reaching the volume in 72 hours gives three daily segments, and 24 hours
                        // of infusion spread a day's volume as thinly as a day allows.
                        calc->onSelectedTime(option(Collections::TIME(), QStringLiteral("72 horas")));
                        calc->onSelectedInfusionTime(
                            option(Collections::INFUSION_TIME(), QStringLiteral("24 horas")));
                        calc->calcContinuedInfusion();
                        const QList<double> pump = amounts(s().InfusionBomb, QStringLiteral("mL/hora"));
                        const QList<double> drip =
                            amounts(s().InfusionBombSpeed, QStringLiteral("gotas/min"));
                        // The count comes first because the loop below sees only the amounts that
                        // were found; a missing segment would otherwise go unnoticed.
                        EXPECT_EQ(pump.size(), 3) << s().InfusionBomb.toStdString();
                        EXPECT_EQ(drip.size(), 3) << s().InfusionBombSpeed.toStdString();
                        for (double v : pump + drip)
                            EXPECT_GT(v, 0);
                        alerts.clear();
                        calc->setState(QStringLiteral("calcState"));
                    }
                }
            }
        }
    }
    // The corners reached the results by both methods, not only refusals.
    EXPECT_TRUE(pocketShown);
    EXPECT_TRUE(harrisShown);
}

// The BMI, energy and volume stay those of 70 kg; only the typed weight changes, and composeEmail
// judges it afresh on each call. An accepted weight keeps its comma, a refused or empty one
// becomes "--". The label without a space before the colon belongs to the patient block, so the
// weight line of the NET block cannot satisfy the check.
TEST_F(CalcBodyLimits, AWeightEditedOutOfTheBoundsAfterTheBmiIsNotMailed) {
    computeBmi(QStringLiteral("170"), QStringLiteral("70"));
    pocketFormula(1, 25);
    calc->onSelectedProduct(product(1.5, 6));
    ASSERT_TRUE(calc->showResults());
    const struct {
        const char* typed;
        const char* mailed;
    } cases[] = {{"72", "72 kg"}, {"72,5", "72,5 kg"}, {"0", "-- kg"}, {"5", "-- kg"}, {"", "-- kg"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        calc->setPatientWeight(QString::fromLatin1(c.typed));
        EXPECT_TRUE(calc->composeEmail().body.contains(QStringLiteral("<b>Peso Atual:</b> ") +
                                                       QString::fromLatin1(c.mailed)));
    }
}
