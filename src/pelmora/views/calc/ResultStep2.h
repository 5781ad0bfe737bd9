#pragma once

#include <QWidget>

class QPushButton;

namespace platform {
class PanelStates;
class TabBar;
} // namespace platform

namespace pelmora {

class CalcPanelHost;
class DropDownButton;

// Result panel 2, the infusion inputs: the total time, the regime tabs, and for the continuous
// regime ("continued") its hours per day, for the intermittent one ("intermittent") the count and
// the hours of each, with a compute button each. The tablet layout; ResultStep2Phone for phones.
class ResultStep2 : public QWidget {
    Q_OBJECT
public:
    explicit ResultStep2(CalcPanelHost* host, QWidget* parent = nullptr);

    DropDownButton* time() const { return time_; }
    platform::TabBar* tabBarInfusion() const { return tabBarInfusion_; }
    DropDownButton* btnInfusionTime1() const { return btnInfusionTime1_; }
    QPushButton* btnCalcContinued() const { return btnCalcContinued_; }
    DropDownButton* btnInfusionCount() const { return btnInfusionCount_; }
    DropDownButton* btnInfusionTime2() const { return btnInfusionTime2_; }
    QPushButton* btnCalcIntermittent() const { return btnCalcIntermittent_; }
    QString currentState() const;

protected:
    ResultStep2(CalcPanelHost* host, bool phone, QWidget* parent);

private:
    void showValues();

    CalcPanelHost* host_;
    DropDownButton* time_;
    platform::TabBar* tabBarInfusion_;
    DropDownButton* btnInfusionTime1_;
    QPushButton* btnCalcContinued_;
    DropDownButton* btnInfusionCount_;
    DropDownButton* btnInfusionTime2_;
    QPushButton* btnCalcIntermittent_;
    platform::PanelStates* states_;
};

} // namespace pelmora
