/*
 * Passes true for phone, which the base uses only for the weight rows' height.
 */
#include "pelmora/views/calc/CalcStep1Phone.h"

namespace pelmora {

CalcStep1Phone::CalcStep1Phone(CalcPanelHost* host, QWidget* parent) : CalcStep1(host, true, parent) {}

} // namespace pelmora
