#pragma once

#include "pelmora/model/BoundQuery.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pelmora {

// The SQL texts of every read of the content database. Each function returns UTF-8 SQL; rows are
// keyed by the aliases chosen here (`id`, `label`, `kcal`, `prot`) or by the plain column names of
// the detail queries. Ids are the only values ever written into the text, in decimal.
class Query {
public:
    Query() = delete;

    // Calculator: situations with calculator links, their products, every calculator product.
    static std::string getClinicSituationCalculator();
    static std::string getProductsCalculator(std::int32_t situationId);
    static std::string getAllProductsCalculator();

    // Catalogue: the values of each filter, the products of one value, one product's details.
    static std::string getClinicSituation();
    static std::string getProductBrand();
    static std::string getNutritionCategory();
    static std::string getAllProducts();
    static std::string getClinicSituationSelected(std::int32_t situationId);
    static std::string getProductBrandSelected(std::int32_t categoryId);
    static std::string getNutritionCategorySelected(std::int32_t topCategoryId);
    static std::string getProductSelected(std::int32_t productId);

    // Recipes: categories with active recipes, their types, the recipes of one type, one recipe.
    static std::string getRecipes();
    static std::string getBrandRecipeSelected(std::int32_t recipeCategoryId);
    static std::string getTypeRecipeSelected(std::int32_t recipeCategoryId, std::int32_t recipeTypeId);
    static std::string queryRecipeSelected(std::int32_t recipeId);

    // Searches, with the text as typed bound as "@text": the rows {id, label} of the last level
    // whose words include, at their start, every word of the text, ignoring case and accents.
    // Products are searched by name, indications and the clinical situations the catalogue lists
    // them under; recipes by name, category, type and the products their ingredients name.
    static BoundQuery searchProducts(const std::string& text);
    static BoundQuery searchRecipes(const std::string& text);

    // The tables these queries read; a content database without one of them is not used.
    static std::vector<std::string> contentTables();
};

} // namespace pelmora
