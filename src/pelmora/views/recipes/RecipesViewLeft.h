#pragma once

#include "pelmora/views/recipes/RecipesList.h"

namespace pelmora {

// A list of the tablet's left pane: categories, recipe types, recipes; a recipe is loaded into the
// right pane.
class RecipesViewLeft : public RecipesList {
    Q_OBJECT
public:
    explicit RecipesViewLeft(QWidget* parent = nullptr);

protected:
    RecipesList* newList() const override;
    void openRecipe(std::int32_t id) override;
};

} // namespace pelmora
