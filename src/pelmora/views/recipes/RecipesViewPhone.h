#pragma once

#include "pelmora/views/recipes/RecipesList.h"

namespace pelmora {

// A list of the phone's recipe book: categories (loaded when the first list opens), a category's
// recipe types, a type's recipes; a recipe opens its page.
class RecipesViewPhone : public RecipesList {
    Q_OBJECT
public:
    explicit RecipesViewPhone(QWidget* parent = nullptr);

protected:
    RecipesList* newList() const override;
    void openRecipe(std::int32_t id) override;
};

} // namespace pelmora
