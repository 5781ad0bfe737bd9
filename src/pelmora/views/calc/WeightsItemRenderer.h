#pragma once

#include "platform/ItemRenderer.h"

namespace pelmora {

// A row of step 1's weight list: its label and, once a BMI is computed, the weight with a decimal
// comma ("Peso Ideal" and "64,5 kg"). White text while selected or pressed.
class WeightsItemRenderer : public platform::ItemRenderer {
    Q_OBJECT
public:
    explicit WeightsItemRenderer(QWidget* parent = nullptr);

    void setData(const QVariant& item) override;
    // The weight text shown beside the label; empty before a BMI.
    QString weightText() const { return weightText_; }
    QColor textColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString weightText_;
};

} // namespace pelmora
