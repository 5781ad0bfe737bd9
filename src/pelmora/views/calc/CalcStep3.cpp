/*
 * Builds the product card, where a tab decides whether the product is sought through a clinical
 * situation or in the full list. The three drop-downs hold no choices themselves: a click asks the
 * host for the matching picker, with the button passed along. A choice shows up here when Calc
 * signals changed selections and showValues copies the labels from the shared state.
 */
#include "pelmora/views/calc/CalcStep3.h"

#include "pelmora/views/Calc.h"
#include "pelmora/views/calc/CalcControls.h"
#include "pelmora/views/calc/CalcPanelHost.h"
#include "pelmora/views/components/DropDownButton.h"
#include "platform/PanelStates.h"
#include "platform/TabBar.h"

#include <QLabel>
#include <QVBoxLayout>

namespace pelmora {

CalcStep3::CalcStep3(CalcPanelHost* host, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("calcStep3"));
    setAccessibleName(QStringLiteral("Passo 3: situação clínica e produto"));
    QVBoxLayout* layout = CalcControls::card(this, QStringLiteral("3. Situação clínica e produto"));

    formula_ = new platform::TabBar;
    formula_->setObjectName(QStringLiteral("formula"));
    formula_->setAccessibleName(QStringLiteral("Escolha do produto"));
    formula_->setTabs({QStringLiteral("Por situação clínica"), QStringLiteral("Todos os produtos")});
    btnClinicSituation_ =
        CalcControls::dropDown(QStringLiteral("btnClinicSituation"), QStringLiteral("Situação clínica"));
    btnClinicSituationProduct_ = CalcControls::dropDown(QStringLiteral("btnClinicSituationProduct"),
                                                        QStringLiteral("Produto da situação clínica"));
    btnProducts_ = CalcControls::dropDown(QStringLiteral("btnProducts"), QStringLiteral("Produto"));
    situationCaption_ = CalcControls::caption(QStringLiteral("Situação clínica"), btnClinicSituation_);
    // Two captions carry the same word because each belongs to a different button and is shown in
    // a different state.
    productCaption_ = CalcControls::caption(QStringLiteral("Produto"), btnClinicSituationProduct_);
    allCaption_ = CalcControls::caption(QStringLiteral("Produto"), btnProducts_);

    layout->addWidget(formula_);
    layout->addWidget(situationCaption_);
    layout->addWidget(btnClinicSituation_);
    layout->addWidget(productCaption_);
    layout->addWidget(btnClinicSituationProduct_);
    layout->addWidget(allCaption_);
    layout->addWidget(btnProducts_);
    layout->addStretch(1);

    Calc* calc = host_->calc();
    // Calc is told of the new tab first, then the controls switch. The state names are the same as
    // in step 2, but here "harrisFormula" is the tab with all products.
    connect(formula_, &platform::TabBar::selectionChanged, this, [this, calc](int index) {
        calc->onStep3TabChanged(index);
        states_->setCurrentState(index == 0 ? QStringLiteral("baseFormula")
                                            : QStringLiteral("harrisFormula"));
    });
    connect(btnClinicSituation_, &QAbstractButton::clicked, this,
            [this] { host_->showPicker(CalcPanelHost::Picker::ClinicSituations, btnClinicSituation_); });
    connect(btnClinicSituationProduct_, &QAbstractButton::clicked, this, [this] {
        host_->showPicker(CalcPanelHost::Picker::ClinicSituationProducts, btnClinicSituationProduct_);
    });
    connect(btnProducts_, &QAbstractButton::clicked, this,
            [this] { host_->showPicker(CalcPanelHost::Picker::Products, btnProducts_); });
    connect(calc, &Calc::selectionsChanged, this, &CalcStep3::showValues);
    states_ = new platform::PanelStates(this);
    states_->addState(QStringLiteral("baseFormula"));
    states_->addState(QStringLiteral("harrisFormula"));
    // Each caption is listed with its button, so that no caption stays behind when its button is
    // hidden.
    for (QWidget* w : {situationCaption_, static_cast<QWidget*>(btnClinicSituation_), productCaption_,
                       static_cast<QWidget*>(btnClinicSituationProduct_)})
        states_->showOnlyIn(w, {QStringLiteral("baseFormula")});
    for (QWidget* w : {allCaption_, static_cast<QWidget*>(btnProducts_)})
        states_->showOnlyIn(w, {QStringLiteral("harrisFormula")});
    showValues();
    // The lists are requested last, when the connections, the states and the first labels are in
    // place. Even if the host answered during this call, selectionsChanged would already reach
    // showValues.
    host_->loadStep3Lists();
}

QString CalcStep3::currentState() const {
    return states_->currentState();
}

// All three labels are written whichever tab is in use, so the hidden buttons are up to date when
// the tab changes and the switch itself needs no refresh.
void CalcStep3::showValues() {
    const CalcSharedState& s = Calc::shared();
    btnClinicSituation_->setLabel(s.selectedClinicSituation.label());
    btnClinicSituationProduct_->setLabel(s.selectedClinicSituationProduct.label());
    btnProducts_->setLabel(s.selectedProduct.label());
}

} // namespace pelmora
