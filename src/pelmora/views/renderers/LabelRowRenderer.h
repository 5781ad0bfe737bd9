#pragma once

#include "platform/ItemRenderer.h"

namespace pelmora {

// A list row with one label whose text turns white on a highlighted row (selected, caret or under
// the pointer) and stays black otherwise.
class LabelRowRenderer : public platform::ItemRenderer {
    Q_OBJECT
public:
    explicit LabelRowRenderer(QWidget* parent = nullptr);

    QColor textColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace pelmora
