/*
 * Shows the computed infusion figures as four labels filled from the state returned by
 * Calc::shared(). Calc's infusionChanged and selectionsChanged both lead to showValues(), which
 * rewrites the texts, while infusionPanelStateChanged separately decides whether the continuous
 * time is visible. The panel listens to Calc and not to ResultStep2, so the two follow the same
 * regime without knowing each other.
 */
#include "pelmora/views/calc/ResultStep3.h"

#include "pelmora/views/Calc.h"
#include "pelmora/views/calc/CalcControls.h"
#include "pelmora/views/calc/CalcPanelHost.h"
#include "platform/PanelStates.h"

#include <QLabel>
#include <QVBoxLayout>

namespace pelmora {

ResultStep3::ResultStep3(CalcPanelHost* host, QWidget* parent) : ResultStep3(host, false, parent) {}

ResultStep3::ResultStep3(CalcPanelHost* host, bool phone, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("resultStep3"));
    setAccessibleName(QStringLiteral("Velocidade de infusão calculada"));
    QVBoxLayout* layout = CalcControls::card(this, QStringLiteral("Velocidade calculada"));
    layout->setSpacing(phone ? 6 : 10);
    daysInfusionVolume_ = CalcControls::value(QStringLiteral("daysInfusionVolume"));
    continuedTime_ = CalcControls::value(QStringLiteral("continuedInfusionTime"));
    infusionBomb_ = CalcControls::value(QStringLiteral("InfusionBomb"));
    infusionBombSpeed_ = CalcControls::value(QStringLiteral("InfusionBombSpeed"));
    for (QLabel* label : {daysInfusionVolume_, continuedTime_, infusionBomb_, infusionBombSpeed_})
        layout->addWidget(label);
    layout->addStretch(1);

    Calc* calc = host_->calc();
    connect(calc, &Calc::infusionChanged, this, &ResultStep3::showValues);
    connect(calc, &Calc::selectionsChanged, this, &ResultStep3::showValues);
    states_ = new platform::PanelStates(this);
    states_->addState(QStringLiteral("continued"));
    states_->addState(QStringLiteral("intermittent"));
    // This is the one label tied to a state. Nothing is bound to "intermittent", but it is
    // registered so that switching to it hides this line while the other three stay.
    states_->showOnlyIn(continuedTime_, {QStringLiteral("continued")});
    connect(calc, &Calc::infusionPanelStateChanged, states_, &platform::PanelStates::setCurrentState);
    // The signal covers later changes; the regime already in force has to be read once here.
    states_->setCurrentState(calc->infusionPanelState());
    showValues();
}

QString ResultStep3::currentState() const {
    return states_->currentState();
}

// Sets the continuous time even while it is hidden, so it is current when the regime changes back.
// The day goal is shown as stored, with no caption added.
void ResultStep3::showValues() {
    const CalcSharedState& s = Calc::shared();
    daysInfusionVolume_->setText(s.daysInfusionVolume);
    continuedTime_->setText(QStringLiteral("Tempo de infusão contínua: ") +
                            s.selectedContinuedInfusionTime.label());
    // The days of a progression stand one under the other.
    const auto lines = [](QString text) {
        // Four spaces separate the days, so "A    B    C" becomes three lines, while shorter runs
        // of spaces stay as they are. The text is taken by value because replace() edits in place
        // and the shared state must keep its original.
        return text.replace(QStringLiteral("    "), QStringLiteral("\n"));
    };
    infusionBomb_->setText(QStringLiteral("Infusão em Bomba:\n") + lines(s.InfusionBomb));
    infusionBombSpeed_->setText(QStringLiteral("Gotejamento Gravitacional:\n") + lines(s.InfusionBombSpeed));
}

} // namespace pelmora
