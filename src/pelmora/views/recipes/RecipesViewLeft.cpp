/*
 * Supplies the tablet's part of the RecipesList flow: deeper levels are lists of this class, and a
 * recipe goes to the right pane.
 */
#include "pelmora/views/recipes/RecipesViewLeft.h"

#include "pelmora/views/recipes/RecipesTabletSkin.h"
#include "pelmora/views/recipes/RecipesViewRight.h"
#include "platform/ScreenNavigator.h"
#include "platform/SplitView.h"

namespace pelmora {

RecipesViewLeft::RecipesViewLeft(QWidget* parent) : RecipesList(false, parent) {
    setObjectName(QStringLiteral("RecipesViewLeft"));
}

RecipesList* RecipesViewLeft::newList() const {
    return new RecipesViewLeft;
}

void RecipesViewLeft::openRecipe(std::int32_t id) {
    platform::SplitView* split = RecipesTabletSkin::SPLIT_VIEW;
    // The recipe is ignored when there is no split view or its right side shows another kind of
    // screen.
    auto* right = split ? qobject_cast<RecipesViewRight*>(split->secondNavigator()->activeScreen()) : nullptr;
    if (right)
        right->loadData(id);
}

} // namespace pelmora
