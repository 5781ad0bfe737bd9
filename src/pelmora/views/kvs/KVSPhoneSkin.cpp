/*
 * Builds the phone skin by setting its object name and having the base class place the phone
 * layout.
 */
#include "pelmora/views/kvs/KVSPhoneSkin.h"

namespace pelmora {

KVSPhoneSkin::KVSPhoneSkin(QWidget* parent) : KVSSkin(parent) {
    setObjectName(QStringLiteral("KVSPhoneSkin"));
    placePhone();
}

} // namespace pelmora
