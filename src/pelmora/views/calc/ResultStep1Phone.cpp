/*
 * Picks the one-column, tighter arrangement by passing true to ResultStep1's protected
 * constructor.
 */
#include "pelmora/views/calc/ResultStep1Phone.h"

namespace pelmora {

ResultStep1Phone::ResultStep1Phone(CalcPanelHost* host, QWidget* parent) : ResultStep1(host, true, parent) {}

} // namespace pelmora
