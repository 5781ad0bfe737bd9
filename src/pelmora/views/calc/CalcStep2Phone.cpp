/*
 * Selects the base's phone form and overrides the position that openHarrisRow passes on.
 */
#include "pelmora/views/calc/CalcStep2Phone.h"

namespace pelmora {

CalcStep2Phone::CalcStep2Phone(CalcPanelHost* host, QWidget* parent) : CalcStep2(host, true, parent) {}

QString CalcStep2Phone::harrisPickerPosition() const {
    return {};
}

} // namespace pelmora
