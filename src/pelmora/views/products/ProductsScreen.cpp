#include "pelmora/views/products/ProductsScreen.h"

#include "pelmora/views/products/ProductsPhoneSkin.h"
#include "pelmora/views/products/ProductsTabletSkin.h"

#include <QPalette>

namespace pelmora {

ProductsScreen::ProductsScreen(QWidget* parent) : SectionScreen(QStringLiteral("Produtos"), parent) {
    setObjectName(QStringLiteral("ProductsScreen"));
    setActionBarVisible(false);
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, Qt::white);
    setPalette(look);
    installSkin<QWidget, ProductsPhoneSkin, ProductsTabletSkin>();
}

void ProductsScreen::followFormFactor() {
    replaceSkin<QWidget, ProductsPhoneSkin, ProductsTabletSkin>();
}

} // namespace pelmora
