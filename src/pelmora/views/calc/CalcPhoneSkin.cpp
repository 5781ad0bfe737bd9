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

namespace {
// A page's see-through vertical scroller with a column to fill.
QVBoxLayout* scrollingColumn(QWidget* page, const QString& name) {
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroller = new QScrollArea;
    scroller->setObjectName(name);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    auto* body = new QWidget;
    body->setObjectName(name + QStringLiteral("Body"));
    body->setStyleSheet(QStringLiteral("#%1 { background: transparent; }").arg(body->objectName()));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(10, 10, 10, 14);
    column->setSpacing(10);
    scroller->setWidget(body);
    platform::KineticScroller::enable(scroller);
    outer->addWidget(scroller);
    return column;
}
} // namespace

CalcPhoneSkin::CalcPhoneSkin(CalcScreen* host, QWidget* parent) : CalcSkin(host, parent) {}

QWidget* CalcPhoneSkin::stepsBody(QWidget* inputPage) {
    stepsColumn_ = scrollingColumn(inputPage, QStringLiteral("stepsScroller"));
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

void CalcPhoneSkin::placeResult(QWidget* resultPage, int which, QWidget* panel) {
    if (!resultColumn_)
        resultColumn_ = scrollingColumn(resultPage, QStringLiteral("resultScroller"));
    // Panels keep their order whatever order they are made in; the actions stay under them.
    resultColumn_->insertWidget(std::min(which - 1, resultColumn_->count()), panel);
}

void CalcPhoneSkin::placeActions(QWidget* resultPage, QWidget* actions) {
    if (!resultColumn_)
        resultColumn_ = scrollingColumn(resultPage, QStringLiteral("resultScroller"));
    resultColumn_->addWidget(actions);
    resultColumn_->addStretch(1);
}

} // namespace pelmora
