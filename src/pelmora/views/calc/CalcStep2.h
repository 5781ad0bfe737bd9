#pragma once

#include <QWidget>
#include <cstdint>

class QLabel;
class QPushButton;

namespace platform {
class PanelStates;
class TabBar;
} // namespace platform

namespace pelmora {

class CalcPanelHost;
class DropDownButton;
class PropertiesList;

// Step 2, energy need: the formula bar, the pocket formula's energy per kg ("baseFormula") or the
// Harris-Benedict rows ("harrisFormula"), their compute buttons and the computed energy. The tablet
// layout opens a Harris row's picker beside the row; CalcStep2Phone leaves the side to the picker.
class CalcStep2 : public QWidget {
    Q_OBJECT
public:
    explicit CalcStep2(CalcPanelHost* host, QWidget* parent = nullptr);

    platform::TabBar* formula() const { return formula_; }
    DropDownButton* btnEnergyBaseFormula() const { return btnEnergyBaseFormula_; }
    QPushButton* btnCalcNET() const { return btnCalcNET_; }
    PropertiesList* propertiesList() const { return propertiesList_; }
    QPushButton* btnCalcHarris() const { return btnCalcHarris_; }
    QLabel* netValue() const { return netValue_; }

    // "baseFormula" or "harrisFormula", after the selected tab.
    QString currentState() const;
    // Where a Harris row's picker opens ("after": beside the row); empty leaves it as it is.
    virtual QString harrisPickerPosition() const;

    // Opens the picker of Harris row `row` (not the height row), as a tap on the row does.
    void openHarrisRow(int row);

    // Whether the panel hears its rows' requests for their picker ("SHOW_POPUP_LIST"); it does
    // while the application is in the foreground and the screen is active.
    void setListening(bool on);
    bool isListening() const;

protected:
    CalcStep2(CalcPanelHost* host, bool phone, QWidget* parent);

private:
    void showHarrisRows();
    void showValues();

    CalcPanelHost* host_;
    platform::TabBar* formula_;
    DropDownButton* btnEnergyBaseFormula_;
    QPushButton* btnCalcNET_;
    PropertiesList* propertiesList_;
    QPushButton* btnCalcHarris_;
    QLabel* netValue_;
    platform::PanelStates* states_;
    std::uint64_t listener_ = 0;
};

} // namespace pelmora
