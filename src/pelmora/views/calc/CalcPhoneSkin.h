#pragma once

#include "pelmora/views/calc/CalcSkin.h"

class QVBoxLayout;

namespace pelmora {

// Phone layout: the three steps one under the other in a touch scroller, the results and menu
// buttons under them; on the results the panels one under the other with their actions.
class CalcPhoneSkin : public CalcSkin {
    Q_OBJECT
public:
    explicit CalcPhoneSkin(CalcPanelHost* host, QWidget* parent = nullptr);

protected:
    void placeResult(int which, QWidget* panel) override;

private:
    // A touch scroller's body as a column to fill.
    static QVBoxLayout* scrollingColumn(QScrollArea* scroller);

    QVBoxLayout* resultColumn_ = nullptr;
};

} // namespace pelmora
