/*
 * Drives a three-step nutrition calculator: a BMI with a current and an ideal weight, a daily
 * energy from a factor per kilogram or from Harris-Benedict, then volume, protein, water and
 * infusion speed for a chosen product. Data is split between one state shared by all calculators
 * and this object's visit_, and the result mail draws on both. A successful step opens the next
 * through setEnabledStates, while a new BMI, a height edit or a change of formula closes later
 * ones. A refused input ends the method early, often with an alert, and signals tell the views
 * what to read again.
 */
#include "pelmora/views/Calc.h"

#include "pelmora/AppServices.h"
#include "pelmora/model/BodyLimits.h"
#include "pelmora/model/CalcMail.h"
#include "pelmora/model/ClinicalFormulas.h"
#include "pelmora/model/Collections.h"
#include "pelmora/model/InfusionSpeed.h"
#include "pelmora/model/NumberText.h"
#include "pelmora/util/EmailLog.h"
#include "pelmora/views/popups/Alert.h"

#include <QLoggingCategory>
#include <cmath>
#include <limits>

namespace pelmora {

namespace {

const QString kAviso = QStringLiteral("Aviso");
const QString kAtencao = QStringLiteral("Atenção");
// These two labels are also keys: calcIMC builds the weight rows with them, and calcNET and
// calcHarris recognise the current weight by comparing the row's label, not its position.
const QString kCurrentWeight = QStringLiteral("Peso Atual");
const QString kIdealWeight = QStringLiteral("Peso Ideal");

QString msgFillWeightHeight() {
    return QStringLiteral("Preencha os campos de peso e altura para calcular o IMC.");
}
QString msgValidWeightHeight() {
    return QStringLiteral("Preencha os campos de peso e altura com valores válidos para calcular o IMC.");
}
QString msgSelectWeight() {
    return QStringLiteral("Selecione o peso a ser usado no cálculo (atual ou ideal).");
}
QString msgSelectKCal() {
    return QStringLiteral("Selecione uma opção para calcular a NET usando a \"Fórmula de Bolso\".");
}
QString msgAlertA() {
    return QStringLiteral(
        "Para cálculo da NET para o paciente com IMC > 30, usando peso atual, a recomendação "
        "ASPEN é utilizar 11-14 kcal/kg. Para o paciente com IMC > 30, usando peso ideal, a "
        "recomendação ASPEN é utilizar 22-25 kcal/kg.");
}
QString msgAlertB() {
    return QStringLiteral(
        "Para cálculo da NET para o paciente com IMC > 30, usando peso ideal, a recomendação "
        "ASPEN é utilizar 22-25 kcal/kg. Para o paciente com IMC > 30, usando peso atual, a "
        "recomendação ASPEN é utilizar 11-14 kcal/kg.");
}
QString msgHarrisIdealWeight() {
    // Two spaces before the second "IMC" belong to the message.
    return QStringLiteral("Para cálculo da NET para o paciente com IMC < 18,5 ou  IMC > 30, recomenda-se "
                          "utilizar o peso ideal.");
}
QString msgHarrisFields() {
    return QStringLiteral("Preencha todos os campos para calcular usando o método Harris Benedict.");
}
QString msgSelectProduct() {
    return QStringLiteral("Selecione um produto para ver os resultados.");
}
QString msgSelectInfusionOptions() {
    return QStringLiteral("Selecione todas as opções para calcular a velocidade de infusão.");
}
QString msgSpeedRefused() {
    return QStringLiteral(
        "Velocidade de infusão acima de 200mL/h, favor consultar as referências e rever os parâmetros.");
}
QString msgSpeedWarning() {
    return QStringLiteral(
        "Velocidade de infusão entre 150 e 200mL/h, favor consultar as referências no link de "
        "informações.");
}

// The rows of a query result: a list of records, or nothing when the result was empty.
DatabaseRows rowsOf(const trelix::Value& rows) {
    DatabaseRows out;
    if (!rows.isList())
        return out;
    for (const trelix::Value& row : rows.list()) {
        // An entry that is not an object is dropped, so the result can be shorter than the list it
        // came from.
        if (row.isObject())
            out.push_back(row.object());
    }
    return out;
}

} // namespace

Calc::Calc(const AppServices& services, QObject* parent)
    : QObject(parent), services_(services), handOff_(new ResultHandOff(Section::Calc, services, this)) {
    // Start-up builds the lists; building here too keeps a calculator usable on its own.
    Collections::build();
}

// One state for the whole process, built on first use. A second calculator therefore sees and
// changes the same choices, while the enabled flags and visit_ belong to each object.
CalcSharedState& Calc::state() {
    static CalcSharedState instance;
    return instance;
}

const CalcSharedState& Calc::shared() {
    return state();
}

// Replaces every field by its default, including the loaded lists and the chosen formula that init
// leaves alone, and emits no signal.
void Calc::resetSharedState() {
    state() = CalcSharedState{};
}

// ---- Screen ----

void Calc::init() {
    // The loaded lists and the chosen formula are kept, so the lists need not be fetched again.
    // NET keeps its number too, but with step 3 disabled below, calcFinalResult does not use it
    // until a new energy is accepted.
    CalcSharedState& s = state();
    s.selectedClinicSituation = CalcGenericModel::emptySelection();
    s.selectedClinicSituationProduct = CalcGenericModel::emptySelection();
    s.selectedProduct = CalcGenericModel::emptySelection();
    s.selectedVolumeTime = CalcGenericModel::emptySelection();
    s.selectedContinuedInfusionTime = CalcGenericModel::emptySelection();
    s.selectedIntermittendInfusionTime = CalcGenericModel::emptySelection();
    s.selectedInfusionCount = CalcGenericModel::emptySelection();
    s.selectedKCal = CalcGenericModel::emptySelection();
    s.finalProduct = CalcGenericModel::emptySelection();

    s.INFUSION_TYPE.reset();
    visit_.infusionVelocity.reset();
    s.daysInfusion = 0;
    s.InfusionBomb.clear();
    s.InfusionBombSpeed.clear();

    s.weightsCollection = WeightRow::initialRows();
    s.NET_VALUE.clear();
    s.patientActualWeight.clear();
    s.patientIdealWeight.clear();
    s.imcDescription.clear();
    visit_.patientWeight.clear();
    s.patientHeight.clear();
    // The Harris-Benedict table has a height row of its own, which must follow the field here just
    // as it does in setPatientHeight.
    Collections::setHarrisHeight(s.patientHeight);
    s.IMC.clear();

    selectedWeightIndex_ = -1;
    setEnabledStates(false, false, false);

    // The signals come after all the changes, so a listener that reads the state back finds it
    // wholly reset.
    Q_EMIT selectionsChanged();
    Q_EMIT infusionChanged();
    Q_EMIT patientChanged();
    Q_EMIT imcChanged();
    Q_EMIT netChanged();
    Q_EMIT weightSelectionChanged(selectedWeightIndex_);
    Q_EMIT harrisValuesChanged();
    Q_EMIT stateNameChanged(state_);
}

// Each change of screen state drops the infusion choices and speeds, so those made for an earlier
// result do not appear beside a new one. VolumeInfusionPerDay is kept on purpose of order:
// showResults computes it just before coming here, and the infusion methods divide it afterwards.
void Calc::setState(const QString& name) {
    CalcSharedState& s = state();
    s.selectedVolumeTime = CalcGenericModel::emptySelection();
    s.selectedContinuedInfusionTime = CalcGenericModel::emptySelection();
    s.selectedInfusionCount = CalcGenericModel::emptySelection();
    s.selectedIntermittendInfusionTime = CalcGenericModel::emptySelection();
    s.daysInfusionVolume = CalcSharedState::daysInfusionPlaceholder();
    s.daysInfusion = 0;
    resetSpeedTexts();
    s.INFUSION_TYPE.reset();
    visit_.infusionVelocity.reset();
    state_ = name;
    Q_EMIT selectionsChanged();
    Q_EMIT infusionChanged();
    Q_EMIT stateNameChanged(state_);
}

QString Calc::actionBarBackground() const {
    // A prefix match, so resultState1 and any other name that begins the same way share one
    // background.
    return state_.startsWith(QStringLiteral("resultState")) ? QStringLiteral("infoPadding")
                                                            : QStringLiteral("info");
}

// Takes all three flags so that a change of several is announced once. A caller passes the current
// value for a flag it wants to keep, and nothing is emitted when all three stay the same.
void Calc::setEnabledStates(bool weightList, bool step2, bool step3) {
    if (weightList == weightListEnabled_ && step2 == step2Enabled_ && step3 == step3Enabled_)
        return;
    weightListEnabled_ = weightList;
    step2Enabled_ = step2;
    step3Enabled_ = step3;
    Q_EMIT enabledChanged();
}

void Calc::setStep3Enabled(bool enabled) {
    setEnabledStates(weightListEnabled_, step2Enabled_, enabled);
}

// Emits nothing itself: its callers send infusionChanged, directly or through checkLabel, once
// their other changes are done.
void Calc::resetSpeedTexts() {
    state().InfusionBomb = InfusionSpeed::pumpPlaceholder();
    state().InfusionBombSpeed = InfusionSpeed::dripPlaceholder();
}

// ---- Step 1 ----

void Calc::setPatientName(const QString& name) {
    visit_.patientName = name;
    Q_EMIT patientChanged();
}

void Calc::setPatientSex(const QString& caption) {
    visit_.patientSex = caption;
    Q_EMIT patientChanged();
}

void Calc::setPatientWeight(const QString& text) {
    visit_.patientWeight = text;
    Q_EMIT patientChanged();
}

void Calc::setPatientHeight(const QString& text) {
    // Setting the same text again must not close steps that have already been reached.
    if (text == state().patientHeight)
        return;
    state().patientHeight = text;
    Collections::setHarrisHeight(text);
    Q_EMIT patientChanged();
    Q_EMIT harrisValuesChanged();
    onChangedHeight();
}

// The BMI, the ideal weight and the energy all rest on the height, so everything after the form is
// closed until calcIMC succeeds, the one step that opens the weight list again.
void Calc::onChangedHeight() {
    setEnabledStates(false, false, false);
}

// Trims typed text to three characters, or four once a separator is among the first three. "72.55"
// becomes "72,5" and "7.255" becomes "7,25", while "123.4" becomes "123" because the first three
// places are taken before the separator comes. Characters are not checked for being digits here;
// calcIMC refuses text that does not read as a number.
QString Calc::onWeightInput(const QString& text) {
    QString in = text;
    const qsizetype point = in.indexOf(QLatin1Char('.'));
    // Only the first point is turned into a comma; the loop drops a later one.
    if (point >= 0)
        in[point] = QLatin1Char(',');
    QString out;
    bool separatorSeen = false;
    for (const QChar c : in) {
        const bool separator = c == QLatin1Char('.') || c == QLatin1Char(',');
        if (!separatorSeen) {
            if (out.size() < 3) {
                out.append(c);
                separatorSeen = separator;
            }
        } else if (!separator && out.size() < 4) {
            out.append(c);
        }
    }
    return out;
}

void Calc::setSelectedWeightIndex(int index) {
    // An index outside the list counts as no selection, so calcNET and calcHarris need only test
    // for a negative index before they read the row.
    if (index < -1 || index >= state().weightsCollection.size())
        index = -1;
    if (index != selectedWeightIndex_) {
        selectedWeightIndex_ = index;
        Q_EMIT weightSelectionChanged(index);
    }
    // Runs for an unchanged index too: step 2 may have been closed meanwhile with the selection
    // left in place, and picking the same row opens it again.
    enableStep2();
}

void Calc::enableStep2() {
    setEnabledStates(weightListEnabled_, selectedWeightIndex_ >= 0, step3Enabled_);
}

void Calc::calcIMC() {
    CalcSharedState& s = state();
    // The later steps are closed before any check, so a refused input cannot leave an earlier
    // energy in use.
    setEnabledStates(weightListEnabled_, false, false);
    resetSpeedTexts();
    Q_EMIT infusionChanged();

    if (s.patientHeight.isEmpty() || visit_.patientWeight.isEmpty()) {
        Alert::show(kAviso, msgFillWeightHeight());
        return;
    }
    // A text that is not a positive number would give an infinite or undefined BMI.
    const auto heightCm = NumberText::leadingInteger(s.patientHeight);
    // The height is read in two ways because the BMI and the ideal weight use its leading whole
    // number, while calcHarris reads the height row as a decimal; both must be positive.
    const auto heightRead = NumberText::readDecimal(s.patientHeight);
    const auto weight = NumberText::readDecimal(visit_.patientWeight);
    if (!heightCm || *heightCm <= 0 || !heightRead || *heightRead <= 0 || !weight || *weight <= 0) {
        Alert::show(kAviso, msgValidWeightHeight());
        return;
    }
    // Outside adult bounds the equations give nonsense (a negative ideal weight, say). The weight
    // is named first, as the form shows it first.
    if (const auto refusal = BodyLimits::weightRefusal(visit_.patientWeight)) {
        Alert::show(kAviso, *refusal);
        return;
    }
    if (const auto refusal = BodyLimits::heightRefusal(s.patientHeight)) {
        Alert::show(kAviso, *refusal);
        return;
    }

    const double w = *weight;
    const double b = ClinicalFormulas::bmi(w, *heightCm / 100);
    visit_.imc = b;
    s.IMC = NumberText::plain(b);
    s.imcDescription = ClinicalFormulas::bmiDescription(b);

    // Any caption other than "Masc", an empty one included, selects the other set of equations.
    const bool male = visit_.patientSex == QStringLiteral("Masc");
    s.patientActualWeight = NumberText::oneDecimal(w);
    s.patientIdealWeight = NumberText::oneDecimal(ClinicalFormulas::idealWeight(*heightCm, male));
    // The ideal weight is used as shown, with one decimal; the current weight as typed.
    const double ideal = NumberText::readDecimal(s.patientIdealWeight).value_or(0.0);
    s.weightsCollection = {{kCurrentWeight, w, s.patientActualWeight},
                           {kIdealWeight, ideal, s.patientIdealWeight}};
    Q_EMIT imcChanged();

    // The rows have just been replaced, so the old choice no longer stands. Clearing it also keeps
    // step 2 closed until a weight is picked.
    setSelectedWeightIndex(-1);
    // The list is opened only now that it holds computed weights.
    setEnabledStates(true, step2Enabled_, step3Enabled_);
    Alert::show(kAviso, msgSelectWeight());
}

// ---- Step 2 ----

void Calc::setUsedFormula(const QString& caption) {
    // Choosing the formula already in use must not discard a valid energy.
    if (state().USED_FORMULA == caption)
        return;
    state().USED_FORMULA = caption;
    // The energy shown was made by the other method: what depends on it waits for a new one.
    setStep3Enabled(false);
    Q_EMIT usedFormulaChanged();
}

void Calc::onSelectedKCal(const OptionRow& row) {
    state().selectedKCal = CalcGenericModel::fromOption(row);
    Q_EMIT selectionsChanged();
}

void Calc::onSelectedHarrisValue(int rowIndex, const OptionRow& pick) {
    if (Collections::setHarrisPick(rowIndex, pick))
        Q_EMIT harrisValuesChanged();
}

// Multiplies the chosen weight by the chosen kcal per kilogram: 70 kg at 25 gives a NET of 1750.
// Up to a BMI of 30 every factor is accepted. Above it, the current weight goes only with 11 or
// 14, and the ideal weight with 22 or 25, or with 30, which is computed but followed by the
// recommendation.
void Calc::calcNET() {
    CalcSharedState& s = state();
    visit_.calcType = QStringLiteral("bolso");
    if (selectedWeightIndex_ < 0) {
        Alert::show(kAviso, msgSelectWeight());
        return;
    }
    if (!s.selectedKCal.hasValue()) {
        Alert::show(kAviso, msgSelectKCal());
        return;
    }
    const double k = s.selectedKCal.value().toDouble();
    const WeightRow row = s.weightsCollection.at(selectedWeightIndex_);
    // Stored before the BMI rules are applied, because calcFinalResult needs this weight for the
    // protein per kilogram. A refusal below closes step 3, so the stored weight is not used then.
    visit_.selectedWeight = row.value;
    visit_.selectedWeightDescription = row.label;

    const auto accept = [&] {
        s.NET = row.value * k;
        s.NET_VALUE = NumberText::whole(*s.NET) + QStringLiteral(" kcal/dia");
        setStep3Enabled(true);
        Q_EMIT netChanged();
    };

    // A BMI of exactly 30 still falls under the unrestricted case.
    if (visit_.imc.value_or(0.0) <= 30) {
        accept();
        return;
    }
    if (row.label == kCurrentWeight) {
        // Comparing doubles with == works here because small whole numbers such as 11 are held
        // exactly.
        if (k == 11 || k == 14) {
            accept();
        } else {
            setStep3Enabled(false);
            Alert::show(kAviso, msgAlertA());
        }
        return;
    }
    if (k == 22 || k == 25) {
        accept();
    } else if (k == 30) {
        accept();
        Alert::show(kAviso, msgAlertB());
    } else {
        // The number is reset along with its text: calcFinalResult refuses an energy that is not
        // above zero.
        s.NET = 0.0;
        s.NET_VALUE.clear();
        setStep3Enabled(false);
        Q_EMIT netChanged();
        Alert::show(kAviso, msgAlertB());
    }
}

// Multiplies the basal energy by the activity, injury and temperature factors: a basal 1500 with
// 1.2, 1.1 and 1.0 gives a NET of 1980. The result feeds step 3 in the same fields as calcNET's,
// so the later steps do not depend on the method used.
void Calc::calcHarris() {
    CalcSharedState& s = state();
    if (selectedWeightIndex_ < 0) {
        Alert::show(kAviso, msgSelectWeight());
        return;
    }
    const WeightRow row = s.weightsCollection.at(selectedWeightIndex_);
    const double b = visit_.imc.value_or(0.0);
    // The current weight is accepted from 18.5 to 30, both limits included; the ideal weight is
    // accepted at any BMI. A BMI that was never computed reads as 0 and is refused for the current
    // weight.
    if (row.label == kCurrentWeight && (b < 18.5 || b > 30)) {
        Alert::show(kAviso, msgHarrisIdealWeight());
        return;
    }
    visit_.calcType = QStringLiteral("harris");
    visit_.selectedWeight = row.value;
    visit_.selectedWeightDescription = row.label;

    const QList<HarrisRow>& rows = Collections::HARRIS_VALUES();
    // The rows are read by fixed positions below, so the table must have its full five rows, each
    // with a value, before any of them is used.
    bool complete = rows.size() == 5;
    for (const HarrisRow& r : rows)
        complete = complete && r.hasSelectedValue();
    // A height that does not read as a number cannot be computed with either.
    const auto height =
        complete ? NumberText::readDecimal(rows[Collections::HarrisHeight].selectedValue.toString())
                 : std::nullopt;
    if (!complete || !height) {
        Alert::show(kAviso, msgHarrisFields());
        setStep3Enabled(false);
        return;
    }
    const double age = rows[Collections::HarrisAge].selectedValue.toDouble();
    const double fa = rows[Collections::HarrisActivity].selectedValue.toDouble();
    const double ft = rows[Collections::HarrisTemperature].selectedValue.toDouble();
    const double fi = rows[Collections::HarrisInjury].selectedValue.toDouble();
    visit_.activityDescription = rows[Collections::HarrisActivity].selectedLabel;
    visit_.temperatureDescription = rows[Collections::HarrisTemperature].selectedLabel;
    visit_.injuryDescription = rows[Collections::HarrisInjury].selectedLabel;

    const bool male = visit_.patientSex == QStringLiteral("Masc");
    const double basal = ClinicalFormulas::basalEnergy(row.value, *height, age, male);
    s.NET = basal * fa * fi * ft;
    s.NET_VALUE = NumberText::whole(*s.NET) + QStringLiteral(" kcal/dia");
    setStep3Enabled(true);
    Q_EMIT netChanged();
}

// ---- Step 3 ----

bool Calc::needsStep3Lists() {
    // A query without rows still stores an empty list, which counts as loaded; only a list that
    // has not arrived at all makes this true.
    return !state().clinicSituations || !state().allProducts;
}

void Calc::onLoadedClinicSituations(const trelix::Value& rows) {
    state().clinicSituations = rowsOf(rows);
    Q_EMIT listsLoaded();
}

void Calc::onLoadedAllProducts(const trelix::Value& rows) {
    state().allProducts = rowsOf(rows);
    Q_EMIT listsLoaded();
}

void Calc::onLoadedClinicSituationProducts(const trelix::Value& rows) {
    CalcSharedState& s = state();
    // The new list replaces the one the user may have picked from, so that pick and the final
    // product made from it are dropped as well.
    s.clinicSituationProducts = rowsOf(rows);
    s.selectedClinicSituationProduct = CalcGenericModel::emptySelection();
    s.finalProduct = CalcGenericModel::emptyProduct();
    Q_EMIT listsLoaded();
    Q_EMIT selectionsChanged();
}

// The final product is left alone here; it is cleared when the products of this situation arrive
// in onLoadedClinicSituationProducts.
void Calc::onSelectedClinicSituation(const trelix::Object& row) {
    state().selectedClinicSituation = CalcGenericModel::fromRecord(row);
    Q_EMIT selectionsChanged();
}

void Calc::setProduct(const trelix::Object& row) {
    CalcSharedState& s = state();
    // The kcal field supplies the value that calcFinalResult later divides the daily energy by.
    s.finalProduct = CalcGenericModel::fromRecord(row, "kcal");
    const trelix::Value& prot = row.get("prot");
    // A product without a numeric protein figure gets no value rather than zero, which would read
    // as a real amount. Resetting it also keeps the previous product's figure from being used.
    s.qt_prot_ml = prot.isNumber() ? std::optional<double>(prot.toDouble()) : std::nullopt;
}

void Calc::onSelectedClinicSituationProduct(const trelix::Object& row) {
    state().selectedClinicSituationProduct = CalcGenericModel::fromRecord(row);
    setProduct(row);
    Q_EMIT selectionsChanged();
}

void Calc::onSelectedProduct(const trelix::Object& row) {
    state().selectedProduct = CalcGenericModel::fromRecord(row);
    setProduct(row);
    Q_EMIT selectionsChanged();
}

void Calc::onStep3TabChanged(int index) {
    CalcSharedState& s = state();
    step3TabIndex_ = index;
    // Each tab has its own selection. The one of the other tab is cleared, and the final product
    // with it, so a product has to be picked again after a switch.
    if (index == 0)
        s.selectedClinicSituationProduct = CalcGenericModel::emptySelection();
    else
        s.selectedProduct = CalcGenericModel::emptySelection();
    s.finalProduct = CalcGenericModel::emptyProduct();
    Q_EMIT selectionsChanged();
}

// ---- Results ----

bool Calc::calcFinalResult() {
    CalcSharedState& s = state();
    if (!s.finalProduct.hasValue()) {
        Alert::show(kAviso, msgSelectProduct());
        return false;
    }
    // Results follow only an energy that is still valid: step 3 is enabled by a computation and
    // disabled again by a new BMI, a height edit or a switch of the formula tab.
    if (!step3Enabled_ || !s.NET || *s.NET <= 0 || !visit_.selectedWeight)
        return false;
    const double d = s.finalProduct.value().toDouble();
    // Written as a negation so that NaN is refused as well as zero and negative values; d is the
    // divisor below.
    if (!(d > 0)) {
        Alert::show(kAviso, msgSelectProduct());
        return false;
    }
    // NaN carries through the arithmetic, so a missing protein figure does not turn into a
    // plausible number.
    const double p = s.qt_prot_ml.value_or(std::numeric_limits<double>::quiet_NaN());
    const double weight = *visit_.selectedWeight;

    // Energy per day over energy per millilitre: 1750 kcal at 1.25 gives 1400 mL a day.
    const double volume = *s.NET / d;
    s.VolumeInfusionPerDay = volume;
    s.VolumeInfusionPerDayLabel = NumberText::whole(volume) + QStringLiteral(" mL/dia");

    // With 1400 mL, p = 6 and 70 kg this is 1400 * 6 / 1000 / 70 = 0.12, and the factor of 10
    // below makes it 1.2 g/kg. Taken together, the two steps treat p as grams per 100 mL.
    const double proteinPerKg = volume * p / 1000 / weight;
    s.QuantityProteins = NumberText::oneDecimal(proteinPerKg * 10) + QStringLiteral(" g/kg dia");

    // When no water figure can be given, both texts are cleared so that those of an earlier
    // product do not remain.
    if (const auto water = ClinicalFormulas::water(d, volume)) {
        const QString w = NumberText::whole(*water);
        s.QuantityWater = w + QStringLiteral(" mL água/dia.");
        s.QuantityWaterLabel =
            QStringLiteral("Com o volume ofertado seu paciente receberá aproximadamente:<b>") + w +
            QStringLiteral("</b> mL água/dia.");
    } else {
        s.QuantityWater.clear();
        s.QuantityWaterLabel.clear();
    }
    Q_EMIT resultsChanged();
    return true;
}

bool Calc::showResults() {
    // Computing comes first: on a refusal the screen stays where it is and the infusion choices
    // survive.
    if (!calcFinalResult())
        return false;
    setState(QStringLiteral("resultState1"));
    return true;
}

// ---- Infusion speed ----

void Calc::onSelectedTime(const OptionRow& row) {
    CalcSharedState& s = state();
    // The total time comes before the other infusion choices, so picking it clears those and the
    // speeds worked out from them.
    s.selectedContinuedInfusionTime = CalcGenericModel::emptySelection();
    s.selectedIntermittendInfusionTime = CalcGenericModel::emptySelection();
    s.selectedInfusionCount = CalcGenericModel::emptySelection();
    resetSpeedTexts();
    s.daysInfusionVolume = CalcSharedState::daysInfusionPlaceholder();
    s.selectedVolumeTime = CalcGenericModel::fromOption(row);
    // Whole days, rounded down: 72 hours give 3 and 36 give 1. Less than 24 gives 0, which
    // checkLabel shows as "--".
    s.daysInfusion = static_cast<int>(std::floor(row.value.toDouble() / 24));
    Q_EMIT selectionsChanged();
    checkLabel();
}

void Calc::onSelectedInfusionTime(const OptionRow& row) {
    state().selectedContinuedInfusionTime = CalcGenericModel::fromOption(row);
    resetSpeedTexts();
    Q_EMIT selectionsChanged();
    Q_EMIT infusionChanged();
}

void Calc::onSelectedInfusionCount(const OptionRow& row) {
    CalcSharedState& s = state();
    s.selectedInfusionCount = CalcGenericModel::fromOption(row);
    // The times on offer depend on how many infusions there are, so the list is rebuilt and a time
    // picked from the old one is dropped.
    Collections::rebuildInfusionTimeEach(row.value.toInt());
    s.selectedIntermittendInfusionTime = CalcGenericModel::emptySelection();
    resetSpeedTexts();
    Q_EMIT infusionTimeEachChanged();
    Q_EMIT selectionsChanged();
    Q_EMIT infusionChanged();
}

void Calc::onSelectedTime2(const OptionRow& row) {
    state().selectedIntermittendInfusionTime = CalcGenericModel::fromOption(row);
    resetSpeedTexts();
    Q_EMIT selectionsChanged();
    Q_EMIT infusionChanged();
}

// Sets the caption alone, with no signal and no change of tab, unlike changeInfusionType.
void Calc::initInfusionType(const QString& caption) {
    state().INFUSION_TYPE = caption;
}

void Calc::changeInfusionType(int tabIndex, const QString& caption) {
    state().INFUSION_TYPE = caption;
    const bool changed = tabIndex != infusionTabIndex_;
    // Stored before the signal, since infusionPanelState and checkLabel both read it. The label is
    // rebuilt even when the tab stays the same.
    infusionTabIndex_ = tabIndex;
    if (changed)
        Q_EMIT infusionPanelStateChanged(infusionPanelState());
    checkLabel();
}

QString Calc::infusionPanelState() const {
    return infusionTabIndex_ == 0 ? QStringLiteral("continued") : QStringLiteral("intermittent");
}

void Calc::checkLabel() {
    CalcSharedState& s = state();
    const QString prefix = infusionTabIndex_ == 0
                               ? QStringLiteral("Meta de Velocidade de Infusão Contínua: ")
                               : QStringLiteral("Meta de Velocidade de Infusão Intermitente: ");
    // Before a total time is picked the day count is unknown, not zero.
    if (s.daysInfusion <= 0)
        s.daysInfusionVolume = prefix + QStringLiteral("--");
    else
        s.daysInfusionVolume = prefix + QString::number(s.daysInfusion) +
                               (s.daysInfusion == 1 ? QStringLiteral(" dia") : QStringLiteral(" dias"));
    Q_EMIT infusionChanged();
}

// Guards both speed calculations, which dereference the daily volume and divide by the selected
// values without checking again.
bool Calc::hasInfusionInputs(bool intermittent) const {
    const CalcSharedState& s = state();
    if (!s.VolumeInfusionPerDay || !s.selectedVolumeTime.hasValue())
        return false;
    if (intermittent)
        return s.selectedInfusionCount.hasValue() && s.selectedIntermittendInfusionTime.hasValue();
    return s.selectedContinuedInfusionTime.hasValue();
}

void Calc::calcContinuedInfusion() {
    const CalcSharedState& s = state();
    if (!hasInfusionInputs(false)) {
        Alert::show(kAviso, msgSelectInfusionOptions());
        return;
    }
    visit_.infusionType = QStringLiteral("Contínua");
    const double hours = s.selectedContinuedInfusionTime.value().toDouble();
    // The daily volume spread over the hours it runs: 1400 mL in 20 hours is 70 mL an hour.
    const double m = *s.VolumeInfusionPerDay / hours;
    // This field receives the label of the chosen time, not a speed; the speed goes to
    // setInfusionValues.
    visit_.infusionVelocity = s.selectedContinuedInfusionTime.label();
    setInfusionValues(m, InfusionSpeed::dropsPerMinute(m));
}

void Calc::calcIntermittendInfusion() {
    const CalcSharedState& s = state();
    if (!hasInfusionInputs(true)) {
        Alert::show(kAviso, msgSelectInfusionOptions());
        return;
    }
    visit_.infusionType = QStringLiteral("Intermitente");
    const double count = s.selectedInfusionCount.value().toDouble();
    const double hours = s.selectedIntermittendInfusionTime.value().toDouble();
    // The volume is shared among the infusions, then spread over the hours of each: 1400 mL in 4
    // infusions of 2 hours is 175 mL an hour, within the range that brings up the warning text.
    const double m = *s.VolumeInfusionPerDay / count / hours;
    visit_.infusionsCountPerDay = s.selectedInfusionCount.label();
    visit_.infusionVelocity = s.selectedIntermittendInfusionTime.label();
    setInfusionValues(m, InfusionSpeed::dropsPerMinute(m));
}

void Calc::setInfusionValues(double mlPerHour, double dropsPerMinute) {
    CalcSharedState& s = state();
    // Placeholders go in first, so a refused speed leaves no earlier figures on display.
    resetSpeedTexts();
    // Only a speed above the limit is refused; one exactly at it still gets its figures.
    if (mlPerHour > InfusionSpeed::kRefusedAbove) {
        Q_EMIT infusionChanged();
        Alert::show(kAtencao, msgSpeedRefused());
        return;
    }
    if (mlPerHour >= InfusionSpeed::kWarningFrom)
        Alert::show(kAtencao, msgSpeedWarning());
    // The total time picked first, not the hours per day, sets the length of both progressions.
    const int total = s.selectedVolumeTime.value().toInt();
    s.InfusionBomb = InfusionSpeed::progression(mlPerHour, total, QStringLiteral(" mL/hora"));
    s.InfusionBombSpeed = InfusionSpeed::progression(dropsPerMinute, total, QStringLiteral(" gotas/min"));
    Q_EMIT infusionChanged();
}

// ---- E-mail ----

MailContent Calc::composeEmail() const {
    // Built from the state at the moment of the call, so sending and copying give the same content
    // as long as nothing has changed between them.
    return CalcMail::compose(state(), visit_, services_.today());
}

void Calc::sendEmail() {
    // A second request while a mail is under way is ignored, so one result is not handed over
    // twice at the same time.
    if (handOff_->mailUnderWay())
        return;
    const MailContent mail = composeEmail();
    qCDebug(lcEmail).noquote() << QStringLiteral("email: ") + mail.body;
    handOff_->sendMail(mail);
}

void Calc::copyResult() {
    handOff_->copy(composeEmail());
}

} // namespace pelmora
