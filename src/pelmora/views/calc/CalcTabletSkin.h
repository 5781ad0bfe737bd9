#pragma once

#include "pelmora/views/calc/CalcSkin.h"

class QGridLayout;

namespace pelmora {

// Tablet layout: the three steps side by side on a landscape tablet, the first two side by side
// with the third under them on a turned one. The results stand at full width with the two infusion
// panels side by side under them, in both orientations. Nothing scrolls at the tablet's size; a
// smaller window scrolls instead of cutting.
class CalcTabletSkin : public CalcSkin {
    Q_OBJECT
public:
    explicit CalcTabletSkin(CalcPanelHost* host, QWidget* parent = nullptr);

    bool isPortrait() const { return portrait_; }

protected:
    void placeResult(int which, QWidget* panel) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Three cells and a row under them, arranged for the orientation.
    struct Grid {
        QGridLayout* layout = nullptr;
        QWidget* cells[3] = {nullptr, nullptr, nullptr};
        QWidget* footer = nullptr;
    };
    // A scroller's body as a grid to fill.
    static QGridLayout* gridIn(QScrollArea* scroller);
    void arrange(Grid& grid) const;

    Grid steps_;
    Grid results_;
    bool portrait_ = false;
};

} // namespace pelmora
