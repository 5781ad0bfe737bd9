/*
 * Runs the shared EATSkin set-up, then applies the phone placement.
 */
#include "pelmora/views/eat/EATPhoneSkin.h"

namespace pelmora {

EATPhoneSkin::EATPhoneSkin(QWidget* parent) : EATSkin(parent) {
    setObjectName(QStringLiteral("EATPhoneSkin"));
    placePhone();
}

} // namespace pelmora
