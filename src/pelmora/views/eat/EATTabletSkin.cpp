/*
 * Builds the tablet skin by setting its object name and having the base class place the tablet
 * layout.
 */
#include "pelmora/views/eat/EATTabletSkin.h"

namespace pelmora {

EATTabletSkin::EATTabletSkin(QWidget* parent) : EATSkin(parent) {
    setObjectName(QStringLiteral("EATTabletSkin"));
    placeTablet();
}

} // namespace pelmora
