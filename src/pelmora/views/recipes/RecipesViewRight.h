#pragma once

#include "pelmora/views/recipes/RecipePageView.h"

namespace pelmora {

// The tablet's right pane: the recipe chosen on the left, over the pane's background picture. Its
// page stays when it is deactivated, until the section is left.
class RecipesViewRight : public RecipePageView {
    Q_OBJECT
public:
    explicit RecipesViewRight(QWidget* parent = nullptr);

    // Queries the recipe, then closes the list pop-up in portrait.
    void loadData(std::int32_t id);
};

} // namespace pelmora
