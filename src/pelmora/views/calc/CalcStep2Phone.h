#pragma once

#include "pelmora/views/calc/CalcStep2.h"

namespace pelmora {

// Step 2 on a phone: taller rows, and a Harris row's picker placed where the picker finds room.
class CalcStep2Phone : public CalcStep2 {
    Q_OBJECT
public:
    explicit CalcStep2Phone(CalcPanelHost* host, QWidget* parent = nullptr);

    QString harrisPickerPosition() const override;
};

} // namespace pelmora
