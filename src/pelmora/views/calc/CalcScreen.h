#pragma once

#include "pelmora/views/SectionScreen.h"
#include "trelix/util/Value.h"

class QToolButton;

namespace pelmora {

class AppServices;
class Calc;
class CalcSkin;
class Info;

// The enteral-nutrition calculator's screen: the logic, its layout for the form factor, the one
// pop-up picker of all its panels, the action bar's buttons (information, menu, and back on the
// results) and the information panel. The panels call the operations below.
class CalcScreen : public SectionScreen {
    Q_OBJECT
public:
    // The services are handed to the logic; they outlive the screen.
    explicit CalcScreen(const AppServices& services, QWidget* parent = nullptr);
    ~CalcScreen() override;

    Calc* calc() const { return calc_; }
    CalcSkin* skin() const { return skin_; }
    // The information panel while it is open.
    Info* info() const;
    QToolButton* btnInfo() const { return btnInfo_; }
    QToolButton* btnBack() const { return btnBack_; }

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
    // Closes an open picker, then opens `which` at `anchor`, modal.
    void showPicker(Picker which, QWidget* anchor);
    // A Harris row's options, beside the row on tablets (`position` "after"), unset on phones.
    void showHarrisValues(int row, QWidget* anchor, const QString& position);

    // Loads the clinical situations, then all products, when either is still missing.
    void loadStep3Lists();
    // A clinical situation picked: stored, then its products are loaded.
    void onSelectedClinicSituationRow(const trelix::Object& row);

    void showInfo();
    void closeInfo();
    void goBack();

protected:
    void followFormFactor() override;

private:
    // Offers `rows` at `anchor` and hands the picked row to `choose` while the screen lives. An
    // empty `position` leaves the picker's side as it was.
    template <class Rows, class Choose>
    void offer(QWidget* anchor, const Rows& rows, const QString& position, Choose choose);
    void onStateName(const QString& name);
    // The Harris rows are heard while the application is in the foreground and the screen active.
    void updateListening();

    Calc* calc_;
    CalcSkin* skin_;
    QToolButton* btnInfo_ = nullptr;
    QToolButton* btnBack_ = nullptr;
    bool situationPicked_ = false;
    bool foreground_ = true;
};

} // namespace pelmora
