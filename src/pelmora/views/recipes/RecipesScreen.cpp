#include "pelmora/views/recipes/RecipesScreen.h"

#include "pelmora/views/recipes/RecipesPhoneSkin.h"
#include "pelmora/views/recipes/RecipesTabletSkin.h"

#include <QPalette>

namespace pelmora {

RecipesScreen::RecipesScreen(QWidget* parent) : SectionScreen(QString(), parent) {
    setObjectName(QStringLiteral("RecipesScreen"));
    setActionBarVisible(false);
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, Qt::white);
    setPalette(look);
    installSkin<QWidget, RecipesPhoneSkin, RecipesTabletSkin>();
}

void RecipesScreen::followFormFactor() {
    replaceSkin<QWidget, RecipesPhoneSkin, RecipesTabletSkin>();
}

} // namespace pelmora
