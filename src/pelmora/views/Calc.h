#pragma once

#include "pelmora/model/CalcSharedState.h"
#include "pelmora/model/CalcVisitState.h"
#include "pelmora/model/MailContent.h"
#include "pelmora/model/OptionRow.h"
#include "pelmora/views/components/ResultHandOff.h"
#include "trelix/util/Value.h"

#include <QObject>
#include <QString>

namespace pelmora {

// The enteral-nutrition calculator's logic: the working state, the BMI and energy computations,
// volume, protein and water, and the infusion speed. One instance per visit to the calculator;
// the application-wide part of the state is static and outlives the instances. The layouts bind to
// the state and the signals below and forward the user's actions to the operations.
class Calc : public QObject {
    Q_OBJECT

public:
    // The services give the date and the ways out of the result.
    explicit Calc(const AppServices& services, QObject* parent = nullptr);

    // ---- Working state ----
    static const CalcSharedState& shared();
    const CalcVisitState& visit() const { return visit_; }
    // Puts the application-wide state back to its start-up values (a fresh run; tests).
    static void resetSharedState();

    // ---- Screen ----
    // Start of a visit: empties the picks and inputs, leaves step 1 as the only active step.
    void init();
    // Resets the infusion choices, then moves the screen to "calcState", "resultState1" or
    // "resultState2".
    void setState(const QString& name);
    const QString& currentState() const { return state_; }
    // Background of the action bar: "info" on the input steps, "infoPadding" on the results.
    QString actionBarBackground() const;

    bool weightListEnabled() const { return weightListEnabled_; }
    bool step2Enabled() const { return step2Enabled_; }
    bool step3Enabled() const { return step3Enabled_; }
    // Row of the weight list selected, -1 for none.
    int selectedWeightIndex() const { return selectedWeightIndex_; }

    // ---- Step 1 ----
    void setPatientName(const QString& name);
    void setPatientSex(const QString& caption);
    void setPatientWeight(const QString& text);
    // Stores the height (also in the Harris height row) and, when it changed, onChangedHeight.
    void setPatientHeight(const QString& text);
    // Weight list and steps 2 and 3 disabled until the BMI is computed again.
    void onChangedHeight();
    // The weight input's filter: at most three characters before the decimal comma, the comma
    // only after at most two, and four characters in all once it is there ("75.55" -> "75,5").
    static QString onWeightInput(const QString& text);
    void setSelectedWeightIndex(int index);
    // Step 2 is enabled exactly while a weight row is selected.
    void enableStep2();
    void calcIMC();

    // ---- Step 2 ----
    // Caption of the selected formula tab. A switch disables step 3 and the results until the
    // energy is computed on the tab now shown, so the results name the method of their energy.
    void setUsedFormula(const QString& caption);
    void onSelectedKCal(const OptionRow& row);
    // A pick on one of the Harris rows (Collections::HarrisIndex); the height row takes none.
    void onSelectedHarrisValue(int rowIndex, const OptionRow& pick);
    void calcNET();
    void calcHarris();

    // ---- Step 3 ----
    // True while the clinical situations or all products still have to be loaded.
    static bool needsStep3Lists();
    // Query results (a list of rows, or null for none) with the columns id, label (and kcal, prot).
    void onLoadedClinicSituations(const trelix::Value& rows);
    void onLoadedAllProducts(const trelix::Value& rows);
    void onLoadedClinicSituationProducts(const trelix::Value& rows);
    void onSelectedClinicSituation(const trelix::Object& row);
    void onSelectedClinicSituationProduct(const trelix::Object& row);
    void onSelectedProduct(const trelix::Object& row);
    // 0: product through its clinical situation; 1: among all products.
    void onStep3TabChanged(int index);
    int step3TabIndex() const { return step3TabIndex_; }

    // ---- Results ----
    // Daily volume, protein and water of the chosen product; false (after an alert) without one.
    bool calcFinalResult();
    // The results button: the results, then "resultState1"; stays on the input steps on refusal.
    bool showResults();

    // ---- Infusion speed ----
    void onSelectedTime(const OptionRow& row);
    void onSelectedInfusionTime(const OptionRow& row);
    void onSelectedInfusionCount(const OptionRow& row);
    void onSelectedTime2(const OptionRow& row);
    // The regime tab bar was created showing `caption`.
    void initInfusionType(const QString& caption);
    // Tab 0 is the continuous regime, tab 1 the intermittent one.
    void changeInfusionType(int tabIndex, const QString& caption);
    int infusionTabIndex() const { return infusionTabIndex_; }
    // "continued" or "intermittent", after the selected regime tab.
    QString infusionPanelState() const;
    void checkLabel();
    void calcContinuedInfusion();
    void calcIntermittendInfusion();
    // Writes the pump and drip texts of a speed in mL per hour and drops per minute.
    void setInfusionValues(double mlPerHour, double dropsPerMinute);

    // ---- E-mail ----
    // The result mail of the working state as it stands, dated by the device clock. Composing
    // changes nothing; the PDF and the printout use the same body.
    MailContent composeEmail() const;
    // Hands the result mail to a new mail composer; a tap while one is under way does nothing, and
    // without a composer the user gets the other ways out. Can be repeated.
    void sendEmail();
    // Puts the result on the clipboard: the mail's lines as plain text, and its HTML.
    void copyResult();
    // The mail's hand-off and the clipboard, which the result layouts follow.
    ResultHandOff* resultHandOff() const { return handOff_; }
    // The date and the documents folder that the result's PDF and printout take.
    const AppServices& services() const { return services_; }

Q_SIGNALS:
    void stateNameChanged(const QString& name);
    // Weight list, step 2 or step 3 enabled or disabled.
    void enabledChanged();
    void weightSelectionChanged(int index);
    // Name, sex, weight or height input changed.
    void patientChanged();
    // IMC, its description, the weight texts and rows.
    void imcChanged();
    void netChanged();
    void usedFormulaChanged();
    // Any pick shown on a picker button.
    void selectionsChanged();
    void listsLoaded();
    void harrisValuesChanged();
    void resultsChanged();
    // Day-goal label or speed texts.
    void infusionChanged();
    void infusionTimeEachChanged();
    void infusionPanelStateChanged(const QString& state);

private:
    static CalcSharedState& state();
    void setEnabledStates(bool weightList, bool step2, bool step3);
    void setStep3Enabled(bool enabled);
    void resetSpeedTexts();
    void setProduct(const trelix::Object& row);
    bool hasInfusionInputs(bool intermittent) const;

    const AppServices& services_;
    CalcVisitState visit_;
    ResultHandOff* handOff_;
    QString state_ = QStringLiteral("calcState");
    bool weightListEnabled_ = false;
    bool step2Enabled_ = false;
    bool step3Enabled_ = false;
    int selectedWeightIndex_ = -1;
    int step3TabIndex_ = 0;
    int infusionTabIndex_ = 0;
};

} // namespace pelmora
