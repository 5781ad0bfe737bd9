#include "pelmora/views/calc/CalcTabletSkin.h"

#include "pelmora/views/calc/CalcStep1.h"
#include "pelmora/views/calc/CalcStep2.h"
#include "pelmora/views/calc/CalcStep3.h"

#include <QGridLayout>
#include <QResizeEvent>
#include <QScrollArea>

namespace pelmora {

CalcTabletSkin::CalcTabletSkin(CalcPanelHost* host, QWidget* parent) : CalcSkin(host, false, parent) {
    steps_.layout = gridIn(stepsScroller());
    steps_.cells[0] = calcStep1();
    steps_.cells[1] = calcStep2();
    steps_.cells[2] = calcStep3();
    steps_.footer = stepButtons();
    arrange(steps_);

    results_.layout = gridIn(resultScroller());
    results_.footer = resultActionsPanel();
    arrange(results_);
}

QGridLayout* CalcTabletSkin::gridIn(QScrollArea* scroller) {
    auto* grid = new QGridLayout(scroller->widget());
    grid->setContentsMargins(16, 14, 16, 14);
    grid->setSpacing(14);
    return grid;
}

void CalcTabletSkin::placeResult(int which, QWidget* panel) {
    results_.cells[which - 1] = panel;
    arrange(results_);
}

void CalcTabletSkin::arrange(Grid& grid) const {
    if (!grid.layout)
        return;
    for (QWidget* w : {grid.cells[0], grid.cells[1], grid.cells[2], grid.footer}) {
        // This frees only the widget's cell. The widget itself lives on with its content and is
        // added again below.
        if (w)
            grid.layout->removeWidget(w);
    }
    // Stretch factors belong to the grid and outlast its widgets. Landscape gives columns 0 to 2 a
    // factor of 1; without this reset, column 2 would still claim a share of the width in
    // portrait, where two columns are used.
    for (int c = 0; c < 3; ++c)
        grid.layout->setColumnStretch(c, 0);
    for (int r = 0; r < 4; ++r)
        grid.layout->setRowStretch(r, 0);
    // The results are recognised by address, so callers must pass the member itself and not a
    // copy. Their arrangement does not depend on the orientation.
    if (&grid == &results_) {
        // The results at full width on top, the infusion panels side by side under them: the first
        // results state uses the whole width, and the infusion panels appear below it without moving
        // it. The cards keep their own height; the free room goes above the buttons.
        if (grid.cells[0])
            grid.layout->addWidget(grid.cells[0], 0, 0, 1, 2);
        if (grid.cells[1])
            grid.layout->addWidget(grid.cells[1], 1, 0);
        if (grid.cells[2])
            grid.layout->addWidget(grid.cells[2], 1, 1);
        if (grid.footer)
            grid.layout->addWidget(grid.footer, 3, 0, 1, 2);
        grid.layout->setColumnStretch(0, 1);
        grid.layout->setColumnStretch(1, 1);
        // Row 2 holds no widget and is the only one that stretches, which pushes the buttons in
        // row 3 to the bottom.
        grid.layout->setRowStretch(2, 1);
    } else if (portrait_) {
        // Two plus one: the first two side by side, the third under them at full width.
        if (grid.cells[0])
            grid.layout->addWidget(grid.cells[0], 0, 0);
        if (grid.cells[1])
            grid.layout->addWidget(grid.cells[1], 0, 1);
        if (grid.cells[2])
            grid.layout->addWidget(grid.cells[2], 1, 0, 1, 2);
        // The cards keep their own height; the free room goes above the buttons.
        if (grid.footer)
            grid.layout->addWidget(grid.footer, 3, 0, 1, 2);
        grid.layout->setColumnStretch(0, 1);
        grid.layout->setColumnStretch(1, 1);
        grid.layout->setRowStretch(2, 1);
    } else {
        for (int c = 0; c < 3; ++c) {
            if (grid.cells[c])
                grid.layout->addWidget(grid.cells[c], 0, c);
            grid.layout->setColumnStretch(c, 1);
        }
        if (grid.footer)
            grid.layout->addWidget(grid.footer, 1, 0, 1, 3);
        // Here the row of steps takes the spare height itself, so the cards reach down to the
        // buttons, and equal column factors share out the width.
        grid.layout->setRowStretch(0, 1);
    }
}

void CalcTabletSkin::resizeEvent(QResizeEvent* event) {
    CalcSkin::resizeEvent(event);
    // A square window counts as landscape: 800 by 1280 is portrait, 1280 by 800 and 900 by 900 are
    // not.
    const bool portrait = event->size().height() > event->size().width();
    // Only a change of orientation moves the panels; other resizes are left to the grids. The flag
    // starts as false, so panels placed before the first resize stand in landscape order.
    if (portrait == portrait_)
        return;
    portrait_ = portrait;
    arrange(steps_);
    arrange(results_);
}

} // namespace pelmora
