/*
 * Picks the tighter spacing by passing true to ResultStep2's protected constructor.
 */
#include "pelmora/views/calc/ResultStep2Phone.h"

namespace pelmora {

ResultStep2Phone::ResultStep2Phone(CalcPanelHost* host, QWidget* parent) : ResultStep2(host, true, parent) {}

} // namespace pelmora
