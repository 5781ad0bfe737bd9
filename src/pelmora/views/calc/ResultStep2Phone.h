#pragma once

#include "pelmora/views/calc/ResultStep2.h"

namespace pelmora {

// Result panel 2 on a phone: the same controls, closer together.
class ResultStep2Phone : public ResultStep2 {
    Q_OBJECT
public:
    explicit ResultStep2Phone(CalcPanelHost* host, QWidget* parent = nullptr);
};

} // namespace pelmora
