#pragma once

#include "pelmora/views/LevelChoice.h"

#include <QVariantList>
#include <QVariantMap>
#include <cstdint>

namespace pelmora {

// The recipe book's rules, apart from its screens: categories (level 0), the recipe types of a
// category (level 1), the recipes of a type (level 2), then one recipe. A list's data is a record
// {level, dataProvider}.
class Recipes {
public:
    Recipes() = delete;

    // The category chosen last on a first-level list.
    static std::int32_t RecipeCategory;

    // The data a list without data takes before it loads the categories.
    static QVariantMap firstListData();
    // What a row tapped on a list with the given data asks for: the next level's query, or, on
    // level 2, opening the recipe with its id. Choosing a category makes it the RecipeCategory.
    static LevelChoice chooseRow(const QVariant& listData, const QVariant& row);
    // The data of the list pushed with rows by a list that has listData.
    static QVariantMap nextListData(const QVariant& listData, const QVariantList& rows);
    // listData with its rows set (the first list keeps the categories it loaded).
    static QVariantMap withRows(const QVariant& listData, const QVariantList& rows);
};

} // namespace pelmora
