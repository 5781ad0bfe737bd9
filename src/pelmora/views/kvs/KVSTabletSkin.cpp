/*
 * Builds the tablet skin by setting its object name and having the base class place the tablet
 * layout.
 */
#include "pelmora/views/kvs/KVSTabletSkin.h"

namespace pelmora {

KVSTabletSkin::KVSTabletSkin(QWidget* parent) : KVSSkin(parent) {
    setObjectName(QStringLiteral("KVSTabletSkin"));
    placeTablet();
}

} // namespace pelmora
