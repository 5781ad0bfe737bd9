#pragma once

#include "pelmora/views/SectionScreen.h"
#include "trelix/util/Value.h"

#include <QVariantList>
#include <functional>

class QToolButton;

namespace pelmora {

class Calc;
class CalcSkin;
class Info;

// The enteral-nutrition calculator's screen: the logic, its layout for the form factor, the one
// pop-up picker of all its panels, the action bar's buttons (information, menu, and back on the
// results) and the information panel. The panels call the operations below.
class CalcScreen : public SectionScreen {
    Q_OBJECT
public:
    explicit CalcScreen(QWidget* parent = nullptr);
    ~CalcScreen() override;

    Calc* calc() const { return calc_; }
    CalcSkin* skin() const { return skin_; }
    // The information panel while it is open.
    Info* info() const;
    QToolButton* btnInfo() const { return btnInfo_; }
    QToolButton* btnBack() const { return btnBack_; }

    // ---- Pickers of the input steps: close an open picker first, then open at the anchor ----
    void showKCal(QWidget* anchor);
    // A Harris row's options, beside the row on tablets (`position` "after"), unset on phones.
    void showHarrisValues(int row, QWidget* anchor, const QString& position);
    void showClinicSituations(QWidget* anchor);
    void showClinicSituationProducts(QWidget* anchor);
    void showProducts(QWidget* anchor);
    // ---- Pickers of the infusion panel: opened as they are, modal ----
    void showTimes(QWidget* anchor);
    void showInfusionTimes(QWidget* anchor);
    void showInfusionCounts(QWidget* anchor);
    void showInfusionTimesEach(QWidget* anchor);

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
    using Pick = std::function<void(const QVariant& item)>;
    // An empty `position` leaves the picker's side as it was.
    void openPicker(QWidget* anchor, const QVariantList& items, Pick pick, const QString& position);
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
