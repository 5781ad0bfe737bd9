#pragma once

#include "platform/ItemRenderer.h"

class QLabel;

namespace pelmora {

// One evaluation row, full width and 40 high: its title, its maximum note and its value side by
// side. The item is a map with "lbl1", "lbl2" and "lbl3".
class EvaluationListItemRenderer : public platform::ItemRenderer {
    Q_OBJECT
public:
    static constexpr int rowHeight = 40;

    explicit EvaluationListItemRenderer(QWidget* parent = nullptr);

    void setData(const QVariant& item) override;
    QLabel* lbl1() const { return lbl1_; }
    QLabel* lbl2() const { return lbl2_; }
    QLabel* lbl3() const { return lbl3_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* lbl1_;
    QLabel* lbl2_;
    QLabel* lbl3_;
};

} // namespace pelmora
