#include "pelmora/views/recipes/RecipesViewRight.h"

#include "pelmora/views/components/PaneBackground.h"
#include "pelmora/views/recipes/RecipesTabletSkin.h"
#include "platform/SplitView.h"
#include "platform/Stage.h"

namespace pelmora {

RecipesViewRight::RecipesViewRight(QWidget* parent) : RecipePageView(parent) {
    setObjectName(QStringLiteral("RecipesViewRight"));
    new PaneBackground(this);
}

void RecipesViewRight::loadData(std::int32_t id) {
    queryRecipe(id);
    platform::SplitView* split = RecipesTabletSkin::SPLIT_VIEW;
    const QWidget* stage = platform::Stage::instance() ? platform::Stage::instance() : window();
    if (split && stage->width() < stage->height())
        split->hideNavigatorPopUp();
}

} // namespace pelmora
