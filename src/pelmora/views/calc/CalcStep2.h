#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace platform {
class TabBar;
}

namespace pelmora {

class CalcScreen;
class DropDownButton;
class PropertiesList;

// Step 2, energy need: the formula bar, the pocket formula's energy per kg ("baseFormula") or the
// Harris-Benedict rows ("harrisFormula"), their compute buttons and the computed energy. The tablet
// layout opens a Harris row's picker beside the row; CalcStep2Phone leaves the side to the picker.
class CalcStep2 : public QWidget {
    Q_OBJECT
public:
    explicit CalcStep2(CalcScreen* host, QWidget* parent = nullptr);

    platform::TabBar* formula() const { return formula_; }
    DropDownButton* btnEnergyBaseFormula() const { return btnEnergyBaseFormula_; }
    QPushButton* btnCalcNET() const { return btnCalcNET_; }
    PropertiesList* propertiesList() const { return propertiesList_; }
    QPushButton* btnCalcHarris() const { return btnCalcHarris_; }
    QLabel* netValue() const { return netValue_; }

    // "baseFormula" or "harrisFormula", after the selected tab.
    QString currentState() const { return state_; }
    // Where a Harris row's picker opens ("after": beside the row); empty leaves it as it is.
    virtual QString harrisPickerPosition() const;

    // Opens the picker of Harris row `row` (not the height row), as a tap on the row does.
    void openHarrisRow(int row);

protected:
    CalcStep2(CalcScreen* host, bool phone, QWidget* parent);

private:
    void setState(const QString& state);
    void showHarrisRows();
    void showValues();

    CalcScreen* host_;
    platform::TabBar* formula_;
    DropDownButton* btnEnergyBaseFormula_;
    QPushButton* btnCalcNET_;
    PropertiesList* propertiesList_;
    QPushButton* btnCalcHarris_;
    QLabel* netValue_;
    QString state_;
};

} // namespace pelmora
