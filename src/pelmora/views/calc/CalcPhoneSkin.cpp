/*
 * Arranges the calculator for a phone as two scrolling columns, one on the input page and one on
 * the result page. CalcSkin::build drives it: stepsBody creates the first column, the make
 * functions supply the phone panels, and placeSteps fills that column. The result column is
 * created by whichever placement call needs it first and is then shared.
 */
#include "pelmora/views/calc/CalcPhoneSkin.h"

#include "pelmora/views/calc/CalcStep1Phone.h"
#include "pelmora/views/calc/CalcStep2Phone.h"
#include "pelmora/views/calc/CalcStep3.h"
#include "pelmora/views/calc/ResultStep1Phone.h"
#include "pelmora/views/calc/ResultStep2Phone.h"
#include "pelmora/views/calc/ResultStep3Phone.h"
#include "platform/KineticScroller.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace pelmora {

// The layout goes on the body widget that scrollerOn put inside the scroll area, not on the page
// itself, whose own layout holds the scroller.
QVBoxLayout* CalcPhoneSkin::scrollingColumn(QWidget* page, const QString& name) {
    QScrollArea* scroller = scrollerOn(page, name);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    platform::KineticScroller::enable(scroller);
    auto* column = new QVBoxLayout(scroller->widget());
    column->setContentsMargins(10, 10, 10, 14);
    column->setSpacing(10);
    return column;
}

CalcPhoneSkin::CalcPhoneSkin(CalcScreen* host, QWidget* parent) : CalcSkin(host, parent) {}

QWidget* CalcPhoneSkin::stepsBody(QWidget* inputPage) {
    stepsColumn_ = scrollingColumn(inputPage, QStringLiteral("stepsScroller"));
    // The column's parent widget is the scroller's body. Steps made with it as parent are already
    // in place when placeSteps adds them, which needs stepsColumn_ set here first.
    return stepsColumn_->parentWidget();
}
CalcStep1* CalcPhoneSkin::makeStep1(QWidget* parent) {
    return new CalcStep1Phone(host(), parent);
}
CalcStep2* CalcPhoneSkin::makeStep2(QWidget* parent) {
    return new CalcStep2Phone(host(), parent);
}
ResultStep1* CalcPhoneSkin::makeResult1() {
    return new ResultStep1Phone(host());
}
ResultStep2* CalcPhoneSkin::makeResult2() {
    return new ResultStep2Phone(host());
}
ResultStep3* CalcPhoneSkin::makeResult3() {
    return new ResultStep3Phone(host());
}

void CalcPhoneSkin::placeSteps(QWidget*, QWidget* buttons) {
    QVBoxLayout* column = stepsColumn_;
    column->addWidget(calcStep1());
    column->addWidget(calcStep2());
    column->addWidget(calcStep3());
    column->addWidget(buttons);
    column->addStretch(1);
}

// Build places the actions row first, so the column starts with two items, the row and its
// stretch. Panel 1 then goes in at min(0, 2) = 0, panel 2 at min(1, 3) = 1 and panel 3 at min(2,
// 4) = 2, which leaves 1, 2, 3, actions, stretch. CalcSkin::setState makes the panels in that
// order.
void CalcPhoneSkin::placeResult(QWidget* resultPage, int which, QWidget* panel) {
    if (!resultColumn_)
        resultColumn_ = scrollingColumn(resultPage, QStringLiteral("resultScroller"));
    // Panels keep their order whatever order they are made in; the actions stay under them.
    resultColumn_->insertWidget(std::min(which - 1, resultColumn_->count()), panel);
}

void CalcPhoneSkin::placeActions(QWidget* resultPage, QWidget* actions) {
    // The page can take only one layout, so the scroller is created once and reused.
    if (!resultColumn_)
        resultColumn_ = scrollingColumn(resultPage, QStringLiteral("resultScroller"));
    resultColumn_->addWidget(actions);
    resultColumn_->addStretch(1);
}

} // namespace pelmora
