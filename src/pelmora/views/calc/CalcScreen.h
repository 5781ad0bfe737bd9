#pragma once

#include "pelmora/views/SectionScreen.h"
#include "pelmora/views/calc/Info.h"
#include "trelix/util/Value.h"

#include <QPointer>
#include <QVariantList>
#include <functional>

class QToolButton;

namespace pelmora {

class Calc;
class CalcSkin;
class PopCallout;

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
    PopCallout* popCallout() const { return popCallout_; }
    Info* info() const { return info_; }
    QToolButton* btnInfo() const { return btnInfo_; }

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

private:
    using Pick = std::function<void(const QVariant& item)>;
    // `closeFirst` and `position` ("" leaves the position as it is) as the opening asks.
    void openPicker(QWidget* anchor, const QVariantList& items, Pick pick, bool closeFirst,
                    const QString& position);
    void onStateName(const QString& name);
    void onDeactivate();
    void applyActionBarLook();

    Calc* calc_;
    PopCallout* popCallout_;
    CalcSkin* skin_;
    QToolButton* btnInfo_ = nullptr;
    QPointer<Info> info_;
    bool situationPicked_ = false;
};

} // namespace pelmora
