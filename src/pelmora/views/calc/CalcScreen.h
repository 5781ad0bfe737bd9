#pragma once

#include "pelmora/views/SectionScreen.h"
#include "pelmora/views/calc/CalcPanelHost.h"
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
class CalcScreen : public SectionScreen, public CalcPanelHost {
    Q_OBJECT
public:
    // The services are handed to the logic; they outlive the screen.
    explicit CalcScreen(const AppServices& services, QWidget* parent = nullptr);
    ~CalcScreen() override;

    Calc* calc() const override { return calc_; }
    CalcSkin* skin() const { return skin_; }
    // The information panel while it is open.
    Info* info() const;
    QToolButton* btnInfo() const { return btnInfo_; }
    QToolButton* btnBack() const { return btnBack_; }

    void showPicker(Picker which, QWidget* anchor) override;
    void showHarrisValues(int row, QWidget* anchor, const QString& position) override;
    void loadStep3Lists() override;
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
