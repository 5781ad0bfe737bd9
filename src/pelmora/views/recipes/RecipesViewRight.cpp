/*
 * Shows a chosen recipe in the right pane, leaving the query and display to RecipePageView and
 * adding the pane background and the closing of the pop-up.
 */
#include "pelmora/views/recipes/RecipesViewRight.h"

#include "pelmora/views/components/PaneBackground.h"
#include "pelmora/views/recipes/RecipesTabletSkin.h"
#include "platform/SplitView.h"

namespace pelmora {

RecipesViewRight::RecipesViewRight(QWidget* parent) : RecipePageView(parent) {
    setObjectName(QStringLiteral("RecipesViewRight"));
    new PaneBackground(this);
}

void RecipesViewRight::loadData(std::int32_t id) {
    queryRecipe(id);
    SplitViewSkin::closePopUpInPortrait(RecipesTabletSkin::SPLIT_VIEW);
}

} // namespace pelmora
