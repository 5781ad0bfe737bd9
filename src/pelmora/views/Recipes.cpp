/*
 * Walks the recipe book by the level in each list's data: chooseRow turns a tapped row into the
 * next query or an opened recipe, and nextListData builds the following list's record one level
 * deeper.
 */
#include "pelmora/views/Recipes.h"

#include "pelmora/model/Query.h"

namespace pelmora {

std::int32_t Recipes::RecipeCategory = 0;

namespace {
QString key(const char* name) {
    return QString::fromLatin1(name);
}
int levelOf(const QVariant& listData) {
    // Missing data or a missing level reads as 0, so such a list is treated as the category list.
    return listData.toMap().value(key("level")).toInt();
}
} // namespace

QVariantMap Recipes::firstListData() {
    return {{key("level"), 0}};
}

LevelChoice Recipes::chooseRow(const QVariant& listData, const QVariant& row) {
    if (!row.isValid())
        return {};
    const std::int32_t id = LevelChoice::idOf(row);
    switch (levelOf(listData)) {
    case 0:
        // Kept because the level 1 query needs the category as well as the type, and the list
        // record carries only level and rows.
        RecipeCategory = id;
        return {LevelChoice::Kind::ListQuery, Query::getBrandRecipeSelected(id), {}};
    case 1:
        return {LevelChoice::Kind::ListQuery, Query::getTypeRecipeSelected(RecipeCategory, id), {}};
    case 2:
        return {LevelChoice::Kind::Open, {}, id};
    default:
        return {};
    }
}

QVariantMap Recipes::nextListData(const QVariant& listData, const QVariantList& rows) {
    return {{key("level"), levelOf(listData) + 1}, {key("dataProvider"), rows}};
}

QVariantMap Recipes::withRows(const QVariant& listData, const QVariantList& rows) {
    QVariantMap data = listData.toMap();
    data.insert(key("dataProvider"), rows);
    return data;
}

} // namespace pelmora
