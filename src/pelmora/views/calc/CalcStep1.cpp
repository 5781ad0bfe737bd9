/*
 * Builds the patient card and keeps it in step with the calculator in both directions. What the
 * user enters goes straight to Calc's setters, and Calc's signals lead back to showPatient and
 * showImc, which read the state again and write it into the controls. Name, weight and sex come
 * from the current visit, while height, BMI and the weight rows come from Calc::shared(). The
 * constructor creates, places and connects the controls, then fills them once itself, because
 * signals tell only of later changes.
 */
#include "pelmora/views/calc/CalcStep1.h"

#include "pelmora/views/Calc.h"
#include "pelmora/views/PropertiesList.h"
#include "pelmora/views/calc/CalcControls.h"
#include "pelmora/views/calc/CalcPanelHost.h"
#include "pelmora/views/calc/WeightsItemRenderer.h"
#include "platform/TabBar.h"
#include "platform/TextInput.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelmora {

CalcStep1::CalcStep1(CalcPanelHost* host, QWidget* parent) : CalcStep1(host, false, parent) {}

// Both forms of the step are built here, and phone changes nothing but the height of the weight
// rows. The controls are made without a parent and get one when the layouts take them in. The host
// must already have its Calc, since the connections and the first fill use it.
CalcStep1::CalcStep1(CalcPanelHost* host, bool phone, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("calcStep1"));
    setAccessibleName(QStringLiteral("Passo 1: dados do paciente"));
    QVBoxLayout* layout = CalcControls::card(this, QStringLiteral("1. Dados do paciente"));

    inpName_ = CalcControls::field(QStringLiteral("inpName"), QStringLiteral("Identificação do paciente"),
                                   QStringLiteral("Nome ou leito"));
    sex_ = new platform::TabBar;
    sex_->setObjectName(QStringLiteral("sex"));
    sex_->setAccessibleName(QStringLiteral("Sexo"));
    // One choice of two values, a radio button each, as in the questionnaires.
    sex_->setKind(platform::TabBar::Kind::Choice);
    sex_->setTabs({QStringLiteral("Masc"), QStringLiteral("Fem")});
    // The short captions double as the value handed to Calc as the patient's sex, so the full
    // words go into the accessible names and not into the tabs.
    sex_->tabButton(0)->setAccessibleName(QStringLiteral("Masculino"));
    sex_->tabButton(1)->setAccessibleName(QStringLiteral("Feminino"));

    inpWeight_ = CalcControls::field(QStringLiteral("inpWeight"), QStringLiteral("Peso em quilogramas"),
                                     QStringLiteral("ex.: 70,5"));
    // Digits and one decimal separator, then the weight filter keeps the number's shape.
    inpWeight_->setRestriction(platform::TextInput::Restriction::Decimal);
    inpWeight_->setEditFilter(&Calc::onWeightInput);
    lblHeight_ = CalcControls::field(QStringLiteral("lblHeight"), QStringLiteral("Altura em centímetros"),
                                     QStringLiteral("ex.: 170"));
    // A separator is kept, so a height in metres ("1,68") is refused instead of read as 16 cm.
    lblHeight_->setRestriction(platform::TextInput::Restriction::Decimal);
    // The separator counts as one of the three characters: "170" fits whole, while typing "1,68"
    // stops at "1,6".
    lblHeight_->setMaxLength(3);

    btnIMC_ = CalcControls::button(QStringLiteral("btnIMC"), QStringLiteral("Calcular IMC"));
    imc_ = CalcControls::value(QStringLiteral("IMC"), QStringLiteral("IMC"));
    imcDescription_ = CalcControls::value(QStringLiteral("imcDescription"), QStringLiteral("Nível de IMC"));

    listWeight_ = new PropertiesList;
    listWeight_->setObjectName(QStringLiteral("listWeight"));
    listWeight_->setAccessibleName(QStringLiteral("Peso usado no cálculo"));
    listWeight_->setRowHeight(phone ? 44 : 40);
    // The arrows choose the weight, as in any list box of one choice.
    listWeight_->setSelectionFollowsCaret(true);
    listWeight_->setItemRenderer([](QWidget* p) { return new WeightsItemRenderer(p); });

    layout->addWidget(CalcControls::caption(QStringLiteral("Identificação do paciente"), inpName_));
    layout->addWidget(inpName_);
    layout->addWidget(sex_);
    auto* numbers = new QGridLayout;
    numbers->setHorizontalSpacing(8);
    numbers->setVerticalSpacing(2);
    // The captions stay once the fields are filled, so the two numbers are never confused.
    numbers->addWidget(CalcControls::caption(QStringLiteral("Peso (kg)"), inpWeight_), 0, 0);
    numbers->addWidget(CalcControls::caption(QStringLiteral("Altura (cm)"), lblHeight_), 0, 1);
    numbers->addWidget(inpWeight_, 1, 0);
    numbers->addWidget(lblHeight_, 1, 1);
    layout->addLayout(numbers);
    layout->addWidget(btnIMC_);
    layout->addWidget(imc_);
    layout->addWidget(imcDescription_);
    layout->addWidget(listWeight_);
    layout->addStretch(1);
    // Qt links the tab order only between widgets of one window, so this follows the placing of
    // the controls. The two BMI labels are left out of the chain.
    setTabOrder(inpName_, sex_);
    setTabOrder(sex_, inpWeight_);
    setTabOrder(inpWeight_, lblHeight_);
    setTabOrder(lblHeight_, btnIMC_);
    setTabOrder(btnIMC_, listWeight_);

    Calc* calc = host_->calc();
    connect(inpName_, &platform::TextInput::edited, calc, &Calc::setPatientName);
    // Calc gets the tab's caption, not its index, and showPatient finds the tab again by the same
    // text. A changed caption therefore no longer matches a sex stored under the old one.
    connect(sex_, &platform::TabBar::selectionChanged, calc,
            [calc, bar = sex_](int index) { calc->setPatientSex(bar->tabText(index)); });
    connect(inpWeight_, &platform::TextInput::edited, calc, &Calc::setPatientWeight);
    // A text the filter rewrote leaves the caret at its end; an accepted one where the user types.
    connect(inpWeight_, &QLineEdit::textEdited, this, [this](const QString& typed) {
        if (inpWeight_->text() != typed)
            inpWeight_->end(false);
    });
    connect(lblHeight_, &platform::TextInput::edited, calc, &Calc::setPatientHeight);
    connect(btnIMC_, &QPushButton::clicked, calc, &Calc::calcIMC);
    connect(listWeight_, &platform::ListView::selectionChanged, calc, &Calc::setSelectedWeightIndex);
    // With the line above, the selection runs both ways. The round trip ends only if one side
    // stays silent on being given the index it already has.
    connect(calc, &Calc::weightSelectionChanged, listWeight_, &platform::ListView::setSelectedIndex);
    connect(calc, &Calc::patientChanged, this, &CalcStep1::showPatient);
    connect(calc, &Calc::imcChanged, this, &CalcStep1::showImc);
    connect(calc, &Calc::enabledChanged, this,
            [this, calc] { listWeight_->setEnabled(calc->weightListEnabled()); });
    showPatient();
    showImc();
    listWeight_->setEnabled(calc->weightListEnabled());
}

// A field is written only when its text differs. QLineEdit::setText moves the caret to the end and
// drops the undo history, so writing back an equal "70,5" while the user corrects its first digit
// would throw the caret out of place.
void CalcStep1::showPatient() {
    const Calc* calc = host_->calc();
    const auto show = [](platform::TextInput* edit, const QString& text) {
        if (edit->text() != text)
            edit->setText(text);
    };
    show(inpName_, calc->visit().patientName);
    show(inpWeight_, calc->visit().patientWeight);
    show(lblHeight_, Calc::shared().patientHeight);
    // With "Masc" selected and "Fem" stored, the loop selects tab 1. A stored text that equals
    // neither caption, such as an empty one, leaves the selection as it is.
    if (sex_->selectedText() != calc->visit().patientSex) {
        for (int i = 0; i < sex_->count(); ++i) {
            if (sex_->tabText(i) == calc->visit().patientSex)
                sex_->setSelectedIndex(i);
        }
    }
}

// An empty BMI is shown as "IMC: --", but showValue still gets the bare, empty value as its last
// argument. The class line is hidden while it has no text, so it takes no room in the card.
void CalcStep1::showImc() {
    const CalcSharedState& s = Calc::shared();
    CalcControls::showValue(imc_, QStringLiteral("IMC: ") + (s.IMC.isEmpty() ? QStringLiteral("--") : s.IMC),
                            s.IMC);
    CalcControls::showValue(imcDescription_, s.imcDescription, s.imcDescription);
    imcDescription_->setVisible(!s.imcDescription.isEmpty());
    QVariantList rows;
    for (const WeightRow& row : s.weightsCollection)
        rows << QVariantMap{{QStringLiteral("label"), row.label},
                            {QStringLiteral("labelValue"), row.labelValue}};
    listWeight_->setData(rows);
    // The index counts within the rows just set, so it has to follow setData.
    listWeight_->setSelectedIndex(host_->calc()->selectedWeightIndex());
}

} // namespace pelmora
