/*
 * Makes a list view that doesn't scroll and attaches its PropertiesListSkin at construction.
 */
#include "pelmora/views/PropertiesList.h"

#include "pelmora/views/skins/PropertiesListSkin.h"

namespace pelmora {

PropertiesList::PropertiesList(QWidget* parent) : platform::ListView(parent) {
    setScrollingEnabled(false);
    skin_ = new PropertiesListSkin(this);
}

} // namespace pelmora
