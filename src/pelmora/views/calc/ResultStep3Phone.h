#pragma once

#include "pelmora/views/calc/ResultStep3.h"

namespace pelmora {

// Result panel 3 on a phone: the same lines, closer together.
class ResultStep3Phone : public ResultStep3 {
    Q_OBJECT
public:
    explicit ResultStep3Phone(CalcPanelHost* host, QWidget* parent = nullptr);
};

} // namespace pelmora
