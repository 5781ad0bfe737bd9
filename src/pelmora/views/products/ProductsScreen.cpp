/*
 * Puts the catalogue section together: the constructor sets the look, then installSkin receives
 * the phone and tablet skins as type arguments, and a change of form factor passes the same pair
 * to replaceSkin.
 */
#include "pelmora/views/products/ProductsScreen.h"

#include "pelmora/views/products/ProductsPhoneSkin.h"
#include "pelmora/views/products/ProductsTabletSkin.h"
#include "platform/GroundColor.h"

namespace pelmora {

ProductsScreen::ProductsScreen(QWidget* parent) : SectionScreen(QStringLiteral("Produtos"), parent) {
    setObjectName(QStringLiteral("ProductsScreen"));
    setActionBarVisible(false);
    platform::GroundColor::apply(this, Qt::white);
    installSkin<QWidget, ProductsPhoneSkin, ProductsTabletSkin>();
}

void ProductsScreen::followFormFactor() {
    replaceSkin<QWidget, ProductsPhoneSkin, ProductsTabletSkin>();
}

} // namespace pelmora
