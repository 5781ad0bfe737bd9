#pragma once

#include "pelmora/views/calc/CalcStep1.h"

namespace pelmora {

// Step 1 on a phone: the same controls, with weight rows tall enough for a finger.
class CalcStep1Phone : public CalcStep1 {
    Q_OBJECT
public:
    explicit CalcStep1Phone(CalcPanelHost* host, QWidget* parent = nullptr);
};

} // namespace pelmora
