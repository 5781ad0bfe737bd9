#pragma once

#include "pelmora/views/recipes/RecipePageView.h"

namespace pelmora {

// The phone's recipe page, pushed with a recipe id: 300 ms later the recipe is queried (once per
// id received). Leaving the page unloads it.
class RecipesViewDetailsPhone : public RecipePageView {
    Q_OBJECT
public:
    static constexpr int queryDelayMs = 300;

    explicit RecipesViewDetailsPhone(QWidget* parent = nullptr);

private:
    void onData();
    void addBarButtons();
};

} // namespace pelmora
