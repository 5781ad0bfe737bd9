/*
 * Picks the tighter spacing by passing true to ResultStep3's protected constructor.
 */
#include "pelmora/views/calc/ResultStep3Phone.h"

namespace pelmora {

ResultStep3Phone::ResultStep3Phone(CalcPanelHost* host, QWidget* parent) : ResultStep3(host, true, parent) {}

} // namespace pelmora
