/*
 * Gathers the infusion inputs and passes the user's actions on to the host and to Calc. A
 * drop-down asks the host for its picker, and its label changes when Calc emits selectionsChanged
 * and showValues() reads the shared state again. A tab change goes to Calc first; the controls
 * switch when Calc answers with infusionPanelStateChanged, which drives the PanelStates object.
 * The tab bar therefore never shows or hides controls directly, and Calc decides which regime is
 * on screen.
 */
#include "pelmora/views/calc/ResultStep2.h"

#include "pelmora/views/Calc.h"
#include "pelmora/views/calc/CalcControls.h"
#include "pelmora/views/calc/CalcPanelHost.h"
#include "pelmora/views/components/DropDownButton.h"
#include "platform/PanelStates.h"
#include "platform/TabBar.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelmora {

ResultStep2::ResultStep2(CalcPanelHost* host, QWidget* parent) : ResultStep2(host, false, parent) {}

// Both layouts hold the same controls in the same order; the phone flag changes nothing but the
// spacing, 5 instead of 6. The host must already have its Calc.
ResultStep2::ResultStep2(CalcPanelHost* host, bool phone, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("resultStep2"));
    setAccessibleName(QStringLiteral("Dados para velocidade de infusão"));
    QVBoxLayout* layout = CalcControls::card(this, QStringLiteral("Velocidade de infusão"));
    layout->setSpacing(phone ? 5 : 6);

    time_ = CalcControls::dropDown(QStringLiteral("time"),
                                   QStringLiteral("Em quanto tempo deseja alcançar o volume?"));
    tabBarInfusion_ = new platform::TabBar;
    tabBarInfusion_->setObjectName(QStringLiteral("tabBarInfusion"));
    tabBarInfusion_->setAccessibleName(QStringLiteral("Tipo de infusão"));
    // Both the index and the text of a tab are handed to Calc when it is selected, so reordering
    // or rewording the tabs changes what Calc receives.
    tabBarInfusion_->setTabs({QStringLiteral("Contínua"), QStringLiteral("Intermitente")});
    btnInfusionTime1_ = CalcControls::dropDown(QStringLiteral("btnInfusionTime1"),
                                               QStringLiteral("Qual o tempo de infusão?"));
    btnCalcContinued_ =
        CalcControls::button(QStringLiteral("btnCalcContinued"), QStringLiteral("Calcular velocidade"),
                             QStringLiteral("Calcular velocidade de infusão contínua"));
    btnInfusionCount_ = CalcControls::dropDown(QStringLiteral("btnInfusionCount"),
                                               QStringLiteral("Qual o número de infusões por dia?"));
    btnInfusionTime2_ = CalcControls::dropDown(QStringLiteral("btnInfusionTime2"),
                                               QStringLiteral("Qual o tempo de cada infusão?"));
    btnCalcIntermittent_ =
        CalcControls::button(QStringLiteral("btnCalcIntermittent"), QStringLiteral("Calcular velocidade"),
                             QStringLiteral("Calcular velocidade de infusão intermitente"));

    // The fields are created before the layout is filled because each caption is given the field
    // it belongs to.
    layout->addWidget(
        CalcControls::caption(QStringLiteral("Em quanto tempo deseja alcançar o volume?"), time_));
    layout->addWidget(time_);
    layout->addWidget(tabBarInfusion_);
    QLabel* timeCaption =
        CalcControls::caption(QStringLiteral("Qual o tempo de infusão?"), btnInfusionTime1_);
    QLabel* countCaption =
        CalcControls::caption(QStringLiteral("Qual o número de infusões por dia?"), btnInfusionCount_);
    QLabel* eachCaption =
        CalcControls::caption(QStringLiteral("Qual o tempo de cada infusão?"), btnInfusionTime2_);
    // The captions are listed with their fields so that they disappear together. The total time
    // and the tab bar are in neither list and stay visible in both regimes.
    const QList<QWidget*> continued = {timeCaption, btnInfusionTime1_, btnCalcContinued_};
    const QList<QWidget*> intermittent = {countCaption, btnInfusionCount_, eachCaption, btnInfusionTime2_,
                                          btnCalcIntermittent_};
    states_ = new platform::PanelStates(this);
    // These names must match the strings Calc reports as its infusion panel state; ResultStep3
    // registers the same two.
    states_->addState(QStringLiteral("continued"));
    states_->addState(QStringLiteral("intermittent"));
    // Both groups share one column. Hidden widgets take no room in a box layout, so the visible
    // group moves up directly under the tabs.
    for (QWidget* w : continued) {
        layout->addWidget(w);
        states_->showOnlyIn(w, {QStringLiteral("continued")});
    }
    for (QWidget* w : intermittent) {
        layout->addWidget(w);
        states_->showOnlyIn(w, {QStringLiteral("intermittent")});
    }
    layout->addStretch(1);

    Calc* calc = host_->calc();
    // Each field sends its own picker kind along with itself. The two hour fields use different
    // kinds, InfusionTimes for the continuous regime and InfusionTimesEach for the intermittent
    // one, so they mustn't be swapped.
    connect(time_, &QAbstractButton::clicked, this,
            [this] { host_->showPicker(CalcPanelHost::Picker::Times, time_); });
    connect(btnInfusionTime1_, &QAbstractButton::clicked, this,
            [this] { host_->showPicker(CalcPanelHost::Picker::InfusionTimes, btnInfusionTime1_); });
    connect(btnInfusionCount_, &QAbstractButton::clicked, this,
            [this] { host_->showPicker(CalcPanelHost::Picker::InfusionCounts, btnInfusionCount_); });
    connect(btnInfusionTime2_, &QAbstractButton::clicked, this,
            [this] { host_->showPicker(CalcPanelHost::Picker::InfusionTimesEach, btnInfusionTime2_); });
    // The compute buttons are connected straight to Calc; this panel doesn't read its field labels
    // to pass them on.
    connect(btnCalcContinued_, &QPushButton::clicked, calc, &Calc::calcContinuedInfusion);
    connect(btnCalcIntermittent_, &QPushButton::clicked, calc, &Calc::calcIntermittendInfusion);
    connect(tabBarInfusion_, &platform::TabBar::selectionChanged, this,
            [this, calc](int index) { calc->changeInfusionType(index, tabBarInfusion_->tabText(index)); });
    // Connected before initInfusionType() below, so that a state change announced during that call
    // already reaches the panel.
    connect(calc, &Calc::infusionPanelStateChanged, states_, &platform::PanelStates::setCurrentState);
    connect(calc, &Calc::selectionsChanged, this, &ResultStep2::showValues);
    // Needs the tabs set above, since it passes on the text of the selected one. The state is then
    // also read explicitly, which covers the case where the call announces no change.
    calc->initInfusionType(tabBarInfusion_->selectedText());
    states_->setCurrentState(calc->infusionPanelState());
    showValues();
}

// Reports the state the panel is showing, taken from PanelStates and not from Calc.
QString ResultStep2::currentState() const {
    return states_->currentState();
}

// Refreshes the labels of both regimes, hidden ones included, so a tab switch reveals up-to-date
// picks without another refresh.
void ResultStep2::showValues() {
    const CalcSharedState& s = Calc::shared();
    time_->setLabel(s.selectedVolumeTime.label());
    btnInfusionTime1_->setLabel(s.selectedContinuedInfusionTime.label());
    btnInfusionCount_->setLabel(s.selectedInfusionCount.label());
    btnInfusionTime2_->setLabel(s.selectedIntermittendInfusionTime.label());
}

} // namespace pelmora
