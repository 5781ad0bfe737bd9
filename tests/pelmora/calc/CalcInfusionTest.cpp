/*
 * Checks the infusion panel, which turns the daily volume into a pump speed in mL/hora and a drip
 * rate in gotas/min. Most tests go through BMI, pocket formula, product and results to reach a
 * known volume, then pick a total time and the times of a regime and press that regime's compute
 * button. Speeds and labels are read from the shared state, and the inputs of the last computation
 * from the visit. The order of picks matters, since the total time clears the other picks and the
 * infusion count clears the time of each infusion.
 */
#include "CalcFixture.h"

using namespace pelmora;
using pelmora::test::CalcFixture;

namespace {

const QString kAtencao = QStringLiteral("Atenção");
const QString kWarning = QStringLiteral(
    "Velocidade de infusão entre 150 e 200mL/h, favor consultar as referências no link de informações.");
const QString kRefusal = QStringLiteral(
    "Velocidade de infusão acima de 200mL/h, favor consultar as referências e rever os parâmetros.");
const QString kPump = QStringLiteral("-- mL/hora");
const QString kDrip = QStringLiteral("-- gotas/min");

class CalcInfusion : public CalcFixture {
protected:
    // Enters the infusion panel with a daily volume of netKcal / density mL.
    void enterInfusion(const QString& weight, int row, int kcalPerKg, double density) {
        // The steps build on each other: the BMI gives the weight rows, the picked row gives the
        // NET, and the product turns the NET into the volume that the results show.
        computeBmi(QStringLiteral("170"), weight);
        pocketFormula(row, kcalPerKg);
        calc->onSelectedProduct(product(density, 6));
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(calc->showResults());
        calc->setState(QStringLiteral("resultState2"));
        alerts.clear();
    }
    // Row 1 is the ideal weight, 64.5 kg at 170 cm, so the NET is 64.5 * 25 = 1612.5 kcal. The
    // next two helpers use the current weight: 70 * 30 and 72 * 30.
    void enter1075() { enterInfusion(QStringLiteral("70"), 1, 25, 1.5); }   // 1612.5 / 1.5
    void enter2400() { enterInfusion(QStringLiteral("70"), 0, 30, 0.875); } // 2100 / 0.875
    void enter2160() { enterInfusion(QStringLiteral("72"), 0, 30, 1.0); }   // 2160 / 1

    void pickTime(int hours) {
        calc->onSelectedTime(option(Collections::TIME(), QString::number(hours) + QStringLiteral(" horas")));
    }
    void continuous(int hours) {
        calc->onSelectedInfusionTime(
            option(Collections::INFUSION_TIME(), QString::number(hours) + QStringLiteral(" horas")));
        calc->calcContinuedInfusion();
    }
    void intermittent(int count, int hours) {
        // The count has to go first, because picking it resets the time of each infusion.
        calc->onSelectedInfusionCount(option(Collections::INFUSION_COUNT(), QString::number(count)));
        calc->onSelectedTime2(option(Collections::INFUSION_TIME_EACH(),
                                     hours == 1 ? QStringLiteral("1 hora")
                                                : QString::number(hours) + QStringLiteral(" horas")));
        calc->calcIntermittendInfusion();
    }
};

} // namespace

TEST_F(CalcInfusion, ContinuousSpeedReachedInOneTwoOrThreeDays) {
    // 1075 mL in 20 hours is 53.75 mL/h, shown as 54. With 48 hours the first day runs at half,
    // 26.9 shown as 27; with 72 hours the first two days run at one and two thirds, 17.9 and 35.8
    // shown as 18 and 36. The drip rate is a third of the pump speed: 53.75 / 3 = 17.9 gives 18.
    const struct {
        int totalHours;
        const char* pump;
        const char* drip;
    } cases[] = {
        {24, "54 mL/hora", "18 gotas/min"},
        {48, "1\u00BA dia: 27 mL/hora    demais dias: 54 mL/hora",
         "1\u00BA dia: 9 gotas/min    demais dias: 18 gotas/min"},
        {72, "1\u00BA dia: 18 mL/hora    2\u00BA dia: 36 mL/hora    demais dias: 54 mL/hora",
         "1\u00BA dia: 6 gotas/min    2\u00BA dia: 12 gotas/min    demais dias: 18 gotas/min"},
    };
    enter1075();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.totalHours);
        pickTime(c.totalHours);
        continuous(20);
        EXPECT_TRUE(alerts.alerts().empty());
        // The º takes two bytes in these narrow strings, so they are read as UTF-8 and not as
        // Latin-1.
        EXPECT_EQ(s().InfusionBomb, QString::fromUtf8(c.pump));
        EXPECT_EQ(s().InfusionBombSpeed, QString::fromUtf8(c.drip));
        EXPECT_EQ(calc->visit().infusionType, QStringLiteral("Contínua"));
        // infusionVelocity holds the label of the picked time, not a speed.
        EXPECT_EQ(calc->visit().infusionVelocity, QStringLiteral("20 horas"));
    }
}

TEST_F(CalcInfusion, IntermittentSpeedOfOnePortion) {
    enter1075();
    pickTime(24);
    intermittent(5, 2); // 215 mL in 2 hours: 107.5 goes up
    EXPECT_TRUE(alerts.alerts().empty());
    EXPECT_EQ(s().InfusionBomb, QStringLiteral("108 mL/hora"));
    EXPECT_EQ(s().InfusionBombSpeed, QStringLiteral("36 gotas/min"));
    EXPECT_EQ(calc->visit().infusionType, QStringLiteral("Intermitente"));
    EXPECT_EQ(calc->visit().infusionsCountPerDay, QStringLiteral("5"));
    EXPECT_EQ(calc->visit().infusionVelocity, QStringLiteral("2 horas"));
}

TEST_F(CalcInfusion, SpeedsFrom150To200AreWarnedAndAbove200Refused) {
    enter2400();
    pickTime(24);
    // 2400 / 12 is exactly 200, the top of the warned band, so the speed is still shown; 200 / 3 =
    // 66.7 gives 67 drops.
    continuous(12);
    expectOneAlert(kAtencao, kWarning);
    EXPECT_EQ(s().InfusionBomb, QStringLiteral("200 mL/hora"));
    EXPECT_EQ(s().InfusionBombSpeed, QStringLiteral("67 gotas/min"));

    intermittent(4, 2); // 600 mL in 2 hours
    // 300 mL/h is refused, and the placeholders replace the 200 mL/hora shown by the computation
    // before.
    expectOneAlert(kAtencao, kRefusal);
    EXPECT_EQ(s().InfusionBomb, kPump);
    EXPECT_EQ(s().InfusionBombSpeed, kDrip);
    // The refused attempt is still what the last computation used.
    EXPECT_EQ(calc->visit().infusionType, QStringLiteral("Intermitente"));
    EXPECT_EQ(calc->visit().infusionVelocity, QStringLiteral("2 horas"));
}

TEST_F(CalcInfusion, WarningLooksAtTheFullSpeedNotTheFirstDay) {
    enter2160();
    pickTime(72);
    // 2160 / 12 = 180 is reached on the third day. The 60 and 120 of the first two days would
    // raise no warning by themselves.
    continuous(12);
    expectOneAlert(kAtencao, kWarning);
    EXPECT_EQ(
        s().InfusionBomb,
        QString::fromUtf8("1\u00BA dia: 60 mL/hora    2\u00BA dia: 120 mL/hora    demais dias: 180 mL/hora"));
}

TEST_F(CalcInfusion, SpeedBands) {
    enter1075();
    pickTime(24);
    // The band is chosen from the unrounded speed: 149.9 raises no alert though it is shown as
    // 150, and 200.01 is refused though it would round to 200. A null alert means that none is
    // expected.
    const struct {
        double mlPerHour;
        const QString* alert;
        const char* pump;
    } cases[] = {{149.9, nullptr, "150 mL/hora"},
                 {150, &kWarning, "150 mL/hora"},
                 {200, &kWarning, "200 mL/hora"},
                 {200.01, &kRefusal, "-- mL/hora"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mlPerHour);
        // The speed goes in directly, with no regime picks; the 24 hours chosen above give the
        // text with a single speed.
        calc->setInfusionValues(c.mlPerHour, c.mlPerHour / 3);
        if (c.alert) {
            expectOneAlert(kAtencao, *c.alert);
        } else {
            EXPECT_TRUE(alerts.alerts().empty());
        }
        EXPECT_EQ(s().InfusionBomb, QString::fromLatin1(c.pump));
    }
}

TEST_F(CalcInfusion, ComputeButtonsRefuseUntilTheirPicksAreMade) {
    const QString message =
        QStringLiteral("Selecione todas as opções para calcular a velocidade de infusão.");
    enter1075();
    // A refusal for missing picks leaves the visit without an infusion time, while a refusal for
    // excessive speed records it.
    const auto expectRefused = [&] {
        expectOneAlert(QStringLiteral("Aviso"), message);
        EXPECT_EQ(s().InfusionBomb, kPump);
        EXPECT_FALSE(calc->visit().infusionVelocity.has_value());
    };
    calc->onSelectedInfusionTime(Collections::INFUSION_TIME().first());
    calc->calcContinuedInfusion(); // no total time
    expectRefused();
    calc->calcIntermittendInfusion();
    expectRefused();

    pickTime(48); // clears the continuous time
    calc->calcContinuedInfusion();
    expectRefused();
    calc->onSelectedInfusionCount(option(Collections::INFUSION_COUNT(), QStringLiteral("6")));
    calc->calcIntermittendInfusion(); // no time of each infusion
    expectRefused();
    EXPECT_TRUE(calc->visit().infusionType.isEmpty());
}

TEST_F(CalcInfusion, DayGoalLabelFollowsTheRegimeTab) {
    enter1075();
    EXPECT_EQ(s().daysInfusionVolume, QStringLiteral("Meta de Velocidade de Infusão Contínua: --"));
    calc->changeInfusionType(1, QStringLiteral("Intermitente"));
    EXPECT_EQ(calc->infusionPanelState(), QStringLiteral("intermittent"));
    EXPECT_EQ(s().daysInfusionVolume, QStringLiteral("Meta de Velocidade de Infusão Intermitente: --"));

    // The day count is the total time divided by 24, with a singular dia for one day. Until a
    // total time is picked the label ends in --.
    pickTime(48);
    EXPECT_EQ(s().daysInfusion, 2);
    EXPECT_EQ(s().daysInfusionVolume, QStringLiteral("Meta de Velocidade de Infusão Intermitente: 2 dias"));
    calc->changeInfusionType(0, QStringLiteral("Contínua"));
    EXPECT_EQ(*s().INFUSION_TYPE, QStringLiteral("Contínua"));
    EXPECT_EQ(calc->infusionPanelState(), QStringLiteral("continued"));
    EXPECT_EQ(s().daysInfusionVolume, QStringLiteral("Meta de Velocidade de Infusão Contínua: 2 dias"));
    pickTime(24);
    EXPECT_EQ(s().daysInfusionVolume, QStringLiteral("Meta de Velocidade de Infusão Contínua: 1 dia"));
    pickTime(72);
    EXPECT_EQ(s().daysInfusionVolume, QStringLiteral("Meta de Velocidade de Infusão Contínua: 3 dias"));
}

TEST_F(CalcInfusion, EachPickReturnsThePlaceholdersAndTheTotalTimeClearsTheOtherPicks) {
    enter1075();
    pickTime(24);
    continuous(20);
    calc->changeInfusionType(1, QStringLiteral("Intermitente"));
    intermittent(4, 6);
    ASSERT_EQ(s().InfusionBomb, QStringLiteral("45 mL/hora"));
    // The regime switch keeps both regimes' picks and the speed.
    calc->changeInfusionType(0, QStringLiteral("Contínua"));
    EXPECT_EQ(s().selectedContinuedInfusionTime.label(), QStringLiteral("20 horas"));
    EXPECT_EQ(s().InfusionBomb, QStringLiteral("45 mL/hora"));

    // The times offered depend on the count, so the 6 hours picked for four infusions do not
    // survive the change to seven.
    calc->onSelectedInfusionCount(option(Collections::INFUSION_COUNT(), QStringLiteral("7")));
    EXPECT_EQ(Collections::INFUSION_TIME_EACH().size(), 3);
    EXPECT_EQ(s().selectedIntermittendInfusionTime.label(), QStringLiteral("Selecione..."));
    EXPECT_EQ(s().InfusionBomb, kPump);
    EXPECT_EQ(s().InfusionBombSpeed, kDrip);

    calc->onSelectedTime2(Collections::INFUSION_TIME_EACH().last());
    calc->calcIntermittendInfusion();
    // A real speed has to be on show here, or the placeholder check after the next pick would
    // prove nothing.
    ASSERT_NE(s().InfusionBomb, kPump);
    calc->onSelectedTime2(Collections::INFUSION_TIME_EACH().first());
    EXPECT_EQ(s().InfusionBomb, kPump);
    calc->onSelectedInfusionTime(Collections::INFUSION_TIME().first());
    EXPECT_EQ(s().InfusionBombSpeed, kDrip);

    // The total time clears the picks of both regimes, whichever tab is open, and keeps its own.
    pickTime(48);
    EXPECT_EQ(s().selectedVolumeTime.label(), QStringLiteral("48 horas"));
    for (const CalcGenericModel* pick : {&s().selectedContinuedInfusionTime, &s().selectedInfusionCount,
                                         &s().selectedIntermittendInfusionTime})
        EXPECT_EQ(pick->label(), QStringLiteral("Selecione..."));
}
