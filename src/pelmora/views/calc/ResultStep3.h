#pragma once

#include <QWidget>

class QLabel;

namespace platform {
class PanelStates;
}

namespace pelmora {

class CalcPanelHost;

// Result panel 3, the infusion results: the day goal, the pump speed and the gravity drip. It
// follows panel 2's regime; in "continued" it also repeats the hours of continuous infusion picked.
class ResultStep3 : public QWidget {
    Q_OBJECT
public:
    explicit ResultStep3(CalcPanelHost* host, QWidget* parent = nullptr);

    QLabel* daysInfusionVolume() const { return daysInfusionVolume_; }
    QLabel* infusionBomb() const { return infusionBomb_; }
    QLabel* infusionBombSpeed() const { return infusionBombSpeed_; }
    QLabel* continuedTime() const { return continuedTime_; }
    QString currentState() const;

protected:
    ResultStep3(CalcPanelHost* host, bool phone, QWidget* parent);

private:
    void showValues();

    CalcPanelHost* host_;
    QLabel* daysInfusionVolume_;
    QLabel* infusionBomb_;
    QLabel* infusionBombSpeed_;
    QLabel* continuedTime_;
    platform::PanelStates* states_;
};

} // namespace pelmora
