#pragma once

#include "pelmora/AppServices.h"
#include "pelmora/model/Collections.h"
#include "pelmora/views/Calc.h"
#include "support/RecordingNotification.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>

namespace pelmora::test {

// A calculator at the start of a run: lists built, application-wide state fresh, a new visit
// initialised, and every alert and mail recorded. The calculator takes `services`.
class CalcFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Collections::resetForTests();
        Collections::build();
        Calc::resetSharedState();
        services.setBackends(alerts.backends());
        newVisit();
    }

    // Opens the calculator again, as the main menu does: a new screen, then init.
    void newVisit() {
        calc = std::make_unique<Calc>(services);
        calc->init();
    }

    const CalcSharedState& s() const { return Calc::shared(); }

    // Types the patient's data and presses the BMI button; the alerts it shows are dropped.
    void computeBmi(const QString& heightCm, const QString& weightKg,
                    const QString& sex = QStringLiteral("Masc")) {
        calc->setPatientSex(sex);
        calc->setPatientHeight(heightCm);
        calc->setPatientWeight(weightKg);
        calc->calcIMC();
        alerts.clear();
    }

    // Pocket formula with weight row `row` (0 current, 1 ideal) and the VCT row of `kcalPerKg`.
    void pocketFormula(int row, int kcalPerKg) {
        calc->setSelectedWeightIndex(row);
        for (const OptionRow& option : Collections::VCT()) {
            if (option.value.toInt() == kcalPerKg)
                calc->onSelectedKCal(option);
        }
        calc->calcNET();
    }

    static trelix::Object product(double kcal, double prot, const char* label = "Vezomax Plena") {
        return trelix::Object{{"label", label}, {"id", 31}, {"kcal", kcal}, {"prot", prot}};
    }

    static OptionRow option(const OptionList& list, const QString& label) {
        for (const OptionRow& row : list) {
            if (row.label == label)
                return row;
        }
        ADD_FAILURE() << "no option " << label.toStdString();
        return {};
    }

    // The only alert shown since the last clear, checked by title and exact message.
    void expectOneAlert(const QString& title, const QString& message) {
        ASSERT_EQ(alerts.alerts().size(), 1u);
        EXPECT_EQ(alerts.alerts()[0].first, title);
        EXPECT_EQ(alerts.alerts()[0].second, message);
        alerts.clear();
    }

    RecordingNotification alerts;
    AppServices services;
    std::unique_ptr<Calc> calc;
};

} // namespace pelmora::test
