#pragma once

#include <QString>

class QWidget;

namespace pelmora {

class Calc;

// What the calculator's layouts and panels ask of their screen: the logic and the pickers. The
// panels see only this, so they do not depend on the screen that holds them.
class CalcPanelHost {
public:
    // The pickers of the panels, each opened at the control that asks for it.
    enum class Picker {
        // The input steps': at the side the picker finds room.
        KCal,
        ClinicSituations,
        ClinicSituationProducts,
        Products,
        // The infusion panel's: on the side last used.
        Times,
        InfusionTimes,
        InfusionCounts,
        InfusionTimesEach,
    };

    virtual Calc* calc() const = 0;
    // Closes an open picker, then opens `which` at `anchor`, modal.
    virtual void showPicker(Picker which, QWidget* anchor) = 0;
    // A Harris row's options, beside the row on tablets (`position` "after"), unset on phones.
    virtual void showHarrisValues(int row, QWidget* anchor, const QString& position) = 0;
    // Loads the clinical situations, then all products, when either is still missing.
    virtual void loadStep3Lists() = 0;

protected:
    ~CalcPanelHost() = default;
};

} // namespace pelmora
