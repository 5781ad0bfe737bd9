/*
 * Supplies the phone's part of the RecipesList flow: further lists of this class, and a details
 * page that receives the recipe id before it is pushed.
 */
#include "pelmora/views/recipes/RecipesViewPhone.h"

#include "pelmora/views/recipes/RecipesViewDetailsPhone.h"

namespace pelmora {

RecipesViewPhone::RecipesViewPhone(QWidget* parent) : RecipesList(true, parent) {
    setObjectName(QStringLiteral("RecipesViewPhone"));
}

RecipesList* RecipesViewPhone::newList() const {
    return new RecipesViewPhone;
}

void RecipesViewPhone::openRecipe(std::int32_t id) {
    auto* page = new RecipesViewDetailsPhone;
    page->setData(id);
    pushNext(page);
}

} // namespace pelmora
