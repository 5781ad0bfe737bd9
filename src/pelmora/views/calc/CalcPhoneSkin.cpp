/*
 * Arranges the widgets that the CalcSkin constructor has already made into two scrolling columns,
 * one for the inputs and one for the results, and slots in the result panels as setState makes
 * them.
 */
#include "pelmora/views/calc/CalcPhoneSkin.h"

#include "pelmora/views/calc/CalcStep1.h"
#include "pelmora/views/calc/CalcStep2.h"
#include "pelmora/views/calc/CalcStep3.h"
#include "platform/KineticScroller.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace pelmora {

// The column is installed on the scroller's body, which must exist and have no layout yet.
QVBoxLayout* CalcPhoneSkin::scrollingColumn(QScrollArea* scroller) {
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    platform::KineticScroller::enable(scroller);
    auto* column = new QVBoxLayout(scroller->widget());
    column->setContentsMargins(10, 10, 10, 14);
    column->setSpacing(10);
    return column;
}

CalcPhoneSkin::CalcPhoneSkin(CalcPanelHost* host, QWidget* parent) : CalcSkin(host, true, parent) {
    QVBoxLayout* steps = scrollingColumn(stepsScroller());
    steps->addWidget(calcStep1());
    steps->addWidget(calcStep2());
    steps->addWidget(calcStep3());
    steps->addWidget(stepButtons());
    steps->addStretch(1);

    resultColumn_ = scrollingColumn(resultScroller());
    resultColumn_->addWidget(resultActionsPanel());
    resultColumn_->addStretch(1);
}

// Panels are numbered from 1, and setState makes panel 1 before 2 and 3. The column starts with
// the actions and a stretch, so panel 1 goes in at min(0, 2) = 0, panel 2 at min(1, 3) = 1 and
// panel 3 at min(2, 4) = 2, each just above the actions.
void CalcPhoneSkin::placeResult(int which, QWidget* panel) {
    // Panels keep their order whatever order they are made in; the actions stay under them.
    resultColumn_->insertWidget(std::min(which - 1, resultColumn_->count()), panel);
}

} // namespace pelmora
