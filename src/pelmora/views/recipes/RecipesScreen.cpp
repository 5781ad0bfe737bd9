/*
 * Sets the look of the recipe section and leaves its content to one of two skins, named in the
 * same phone and tablet order for installing and replacing.
 */
#include "pelmora/views/recipes/RecipesScreen.h"

#include "pelmora/views/recipes/RecipesPhoneSkin.h"
#include "pelmora/views/recipes/RecipesTabletSkin.h"
#include "platform/GroundColor.h"

namespace pelmora {

RecipesScreen::RecipesScreen(QWidget* parent) : SectionScreen(QString(), parent) {
    setObjectName(QStringLiteral("RecipesScreen"));
    setActionBarVisible(false);
    platform::GroundColor::apply(this, Qt::white);
    installSkin<QWidget, RecipesPhoneSkin, RecipesTabletSkin>();
}

void RecipesScreen::followFormFactor() {
    replaceSkin<QWidget, RecipesPhoneSkin, RecipesTabletSkin>();
}

} // namespace pelmora
