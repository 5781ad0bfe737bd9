#pragma once

#include "platform/ItemRenderer.h"

namespace pelmora {

// A row of the Harris-Benedict list: the caption, the pick's label (or "Selecione...") and an
// arrow. The height row ("Altura") is in its "heightState": it shows the height typed in step 1
// with its unit, takes no touch, and hides its arrow shortly after it receives its data. While
// pressed a row is highlighted with white texts and a white arrow.
class HarrisItemRenderer : public platform::ItemRenderer {
    Q_OBJECT
public:
    static constexpr int arrowDelayMs = 30;

    explicit HarrisItemRenderer(QWidget* parent = nullptr);
    ~HarrisItemRenderer() override;

    void setData(const QVariant& item) override;
    // "heightState" on the height row, "" on the others.
    QString state() const { return state_; }
    QString valueText() const { return valueText_; }
    QString unitText() const { return unitText_; }
    bool isArrowVisible() const { return arrowVisible_; }
    QColor textColor() const;

protected:
    // A row other than the height row asks the panel holding its list for its picker.
    void tapped() override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString state_;
    QString valueText_;
    QString unitText_;
    bool arrowVisible_ = true;
    std::int32_t arrowTimer_ = -1;
};

} // namespace pelmora
