#pragma once

#include <QWidget>

namespace platform {
class PanelStates;
class TabBar;
} // namespace platform

namespace pelmora {

class CalcPanelHost;
class DropDownButton;

// Step 3, the product: through its clinical situation ("baseFormula") or among all products
// ("harrisFormula"). Created, it loads the two lists of the run when either is still missing.
class CalcStep3 : public QWidget {
    Q_OBJECT
public:
    explicit CalcStep3(CalcPanelHost* host, QWidget* parent = nullptr);

    platform::TabBar* formula() const { return formula_; }
    DropDownButton* btnClinicSituation() const { return btnClinicSituation_; }
    DropDownButton* btnClinicSituationProduct() const { return btnClinicSituationProduct_; }
    DropDownButton* btnProducts() const { return btnProducts_; }
    QString currentState() const;

private:
    void showValues();

    CalcPanelHost* host_;
    platform::TabBar* formula_;
    DropDownButton* btnClinicSituation_;
    DropDownButton* btnClinicSituationProduct_;
    DropDownButton* btnProducts_;
    QWidget* situationCaption_;
    QWidget* productCaption_;
    QWidget* allCaption_;
    platform::PanelStates* states_;
};

} // namespace pelmora
