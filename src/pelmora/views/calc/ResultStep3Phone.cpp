/*
 * Builds the base panel with its phone flag set, for tighter spacing.
 */
#include "pelmora/views/calc/ResultStep3Phone.h"

namespace pelmora {

ResultStep3Phone::ResultStep3Phone(CalcScreen* host, QWidget* parent) : ResultStep3(host, true, parent) {}

} // namespace pelmora
