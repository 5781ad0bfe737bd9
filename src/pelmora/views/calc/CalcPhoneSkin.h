#pragma once

#include "pelmora/views/calc/CalcSkin.h"

class QVBoxLayout;

namespace pelmora {

// Phone layout: the three steps one under the other in a touch scroller, the results and menu
// buttons under them; on the results the panels one under the other with their actions.
class CalcPhoneSkin : public CalcSkin {
    Q_OBJECT
public:
    explicit CalcPhoneSkin(CalcScreen* host, QWidget* parent = nullptr);

protected:
    QWidget* stepsBody(QWidget* inputPage) override;
    CalcStep1* makeStep1(QWidget* parent) override;
    CalcStep2* makeStep2(QWidget* parent) override;
    ResultStep1* makeResult1() override;
    ResultStep2* makeResult2() override;
    ResultStep3* makeResult3() override;
    void placeSteps(QWidget* inputPage, QWidget* buttons) override;
    void placeResult(QWidget* resultPage, int which, QWidget* panel) override;
    void placeActions(QWidget* resultPage, QWidget* actions) override;

private:
    // A page's see-through touch scroller with a column to fill.
    static QVBoxLayout* scrollingColumn(QWidget* page, const QString& name);

    QVBoxLayout* stepsColumn_ = nullptr;
    QVBoxLayout* resultColumn_ = nullptr;
};

} // namespace pelmora
