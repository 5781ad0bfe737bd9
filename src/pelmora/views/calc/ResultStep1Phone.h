#pragma once

#include "pelmora/views/calc/ResultStep1.h"

namespace pelmora {

// Result panel 1 on a phone: the same lines, closer together.
class ResultStep1Phone : public ResultStep1 {
    Q_OBJECT
public:
    explicit ResultStep1Phone(CalcPanelHost* host, QWidget* parent = nullptr);
};

} // namespace pelmora
