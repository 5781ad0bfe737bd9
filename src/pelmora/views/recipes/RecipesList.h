#pragma once

#include "pelmora/views/components/LevelListScreen.h"

#include <cstdint>

namespace pelmora {

// What the recipe book's lists share on both layouts: a list opened without data is the first and
// loads the categories; a category or a recipe type chosen runs the next level's query and pushes a
// list of the same kind with its rows; a recipe chosen is opened by the layout's own list.
class RecipesList : public LevelListScreen {
    Q_OBJECT
public:
    void onFirstLoad(const QVariantList& rows);
    void onLoadedData(const QVariantList& rows);

protected:
    RecipesList(bool withMenuButton, QWidget* parent);

    void rowChosen(const QVariant& row) override;
    // A new list of the same kind, for the next level.
    virtual RecipesList* newList() const = 0;
    // A recipe of the last level was chosen.
    virtual void openRecipe(std::int32_t id) = 0;

private:
    void loadFirst();
};

} // namespace pelmora
