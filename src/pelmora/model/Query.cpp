#include "pelmora/model/Query.h"

namespace pelmora {

namespace {

std::string id(std::int32_t value) {
    return std::to_string(value);
}

// Situations that have at least one link of the given kind ('C' calculator, 'P' catalogue).
std::string situationsLinkedAs(const char* kind, const char* orderBy) {
    return std::string("SELECT DISTINCT s.cd_situacao_clinica AS id, s.dc_situacao_clinica AS label"
                       " FROM tbSituacaoClinica s"
                       " INNER JOIN tbProdutoSituacao ps ON ps.cd_situacao_clinica = s.cd_situacao_clinica"
                       " WHERE ps.fg_tipo = '") +
           kind + "' ORDER BY " + orderBy;
}

// Products reached from a situation through its links; callers add the filters and the order.
const char* const calculatorProductsFrom =
    "SELECT DISTINCT p.nm_produto AS label, p.cd_produto AS id, p.qt_kcal_ml AS kcal, p.qt_prot_ml AS prot"
    " FROM tbSituacaoClinica s"
    " INNER JOIN tbProdutoSituacao ps ON ps.cd_situacao_clinica = s.cd_situacao_clinica"
    " INNER JOIN tbProduto p ON p.cd_produto = ps.cd_produto";

} // namespace

std::string Query::getClinicSituationCalculator() {
    return situationsLinkedAs("C", "s.cd_situacao_clinica");
}

std::string Query::getProductsCalculator(std::int32_t situationId) {
    // The two category joins select nothing: they keep out products without a category or whose
    // category has no parent. Equal places fall back to the name so the list order is stable.
    return std::string(calculatorProductsFrom) +
           " INNER JOIN tbCategoria c ON c.cd_categoria = p.cd_categoria"
           " INNER JOIN tbCategoria cs ON cs.cd_categoria = c.cd_categoria_superior"
           " WHERE ps.fg_tipo = 'C' AND p.fg_ativo = 'S' AND s.cd_situacao_clinica = " +
           id(situationId) + " ORDER BY ps.nu_ordem, p.nm_produto";
}

std::string Query::getAllProductsCalculator() {
    return std::string(calculatorProductsFrom) +
           " WHERE ps.fg_tipo = 'C' AND p.fg_ativo = 'S' ORDER BY p.nm_produto";
}

std::string Query::getClinicSituation() {
    return situationsLinkedAs("P", "s.dc_situacao_clinica");
}

std::string Query::getProductBrand() {
    return "SELECT DISTINCT c.cd_categoria AS id, c.dc_categoria AS label"
           " FROM tbCategoria c"
           " INNER JOIN tbCategoriaProduto cp ON cp.cd_categoria = c.cd_categoria"
           " WHERE c.fg_ativo = 'S' ORDER BY c.dc_categoria";
}

std::string Query::getNutritionCategory() {
    // Only these seven top-level categories are offered as nutrition categories.
    return "SELECT c.cd_categoria AS id, c.dc_categoria AS label"
           " FROM tbCategoria c"
           " WHERE c.cd_categoria_superior IS NULL AND c.fg_ativo = 'S'"
           " AND c.cd_categoria IN (1812, 1711, 1713, 1716, 1712, 1710, 1797)"
           " ORDER BY c.dc_categoria";
}

std::string Query::getAllProducts() {
    return "SELECT cd_produto AS id, nm_produto AS label FROM tbProduto WHERE fg_ativo = 'S' ORDER BY "
           "nm_produto";
}

std::string Query::getClinicSituationSelected(std::int32_t situationId) {
    return "SELECT DISTINCT p.nm_produto AS label, p.cd_produto AS id"
           " FROM tbProduto p"
           " INNER JOIN tbProdutoSituacao ps ON ps.cd_produto = p.cd_produto"
           " LEFT JOIN tbSituacaoClinica s ON s.cd_situacao_clinica = ps.cd_situacao_clinica"
           " WHERE ps.cd_situacao_clinica = " +
           id(situationId) + " AND ps.fg_tipo = 'P' AND p.fg_ativo = 'S' ORDER BY p.nm_produto";
}

std::string Query::getProductBrandSelected(std::int32_t categoryId) {
    // One row per link: a product linked twice to the brand is listed twice.
    return "SELECT p.nm_produto AS label, p.cd_produto AS id"
           " FROM tbProduto p"
           " INNER JOIN tbCategoriaProduto cp ON cp.cd_produto = p.cd_produto"
           " WHERE cp.cd_categoria = " +
           id(categoryId) + " AND p.fg_ativo = 'S' ORDER BY p.nm_produto";
}

std::string Query::getNutritionCategorySelected(std::int32_t topCategoryId) {
    // Products sit exactly two levels below the chosen top-level category.
    return "SELECT p.nm_produto AS label, p.cd_produto AS id"
           " FROM tbProduto p"
           " INNER JOIN tbCategoria c3 ON c3.cd_categoria = p.cd_categoria"
           " INNER JOIN tbCategoria c2 ON c2.cd_categoria = c3.cd_categoria_superior"
           " INNER JOIN tbCategoria c1 ON c1.cd_categoria = c2.cd_categoria_superior"
           " WHERE c1.cd_categoria_superior IS NULL AND c1.cd_categoria = " +
           id(topCategoryId) + " AND p.fg_ativo = 'S' ORDER BY p.nm_produto";
}

std::string Query::getProductSelected(std::int32_t productId) {
    return "SELECT cd_produto, nm_produto, dc_produto, dc_indicacao, dc_conservacao, dc_modo_uso,"
           " dc_info_nutri, qt_kcal_ml, qt_prot_ml, qt_ml_total, nm_imagem"
           " FROM tbProduto WHERE cd_produto = " +
           id(productId) + " AND fg_ativo = 'S' ORDER BY nm_produto";
}

std::string Query::getRecipes() {
    // The category's own flag is not tested: a category is offered while it has active recipes.
    return "SELECT c.cd_categoria AS id, c.dc_categoria AS label, c.nm_imagem AS nm_imagem"
           " FROM tbCategoria c"
           " WHERE c.cd_categoria IN (SELECT r.cd_categoria FROM tbReceita r WHERE r.fg_ativo = 'S')"
           " ORDER BY c.dc_categoria";
}

std::string Query::getBrandRecipeSelected(std::int32_t recipeCategoryId) {
    // The filter on the recipe turns the left join into an inner one: only types with an active
    // recipe in the category are listed.
    return "SELECT DISTINCT t.cd_tipo_receita AS id, t.nm_tipo_receita AS label"
           " FROM tbTipoReceita t"
           " LEFT JOIN tbReceita r ON r.cd_tipo_receita = t.cd_tipo_receita"
           " WHERE r.cd_categoria = " +
           id(recipeCategoryId) + " AND r.fg_ativo = 'S' ORDER BY t.nm_tipo_receita";
}

std::string Query::getTypeRecipeSelected(std::int32_t recipeCategoryId, std::int32_t recipeTypeId) {
    return "SELECT cd_receita AS id, nm_receita AS label FROM tbReceita WHERE cd_categoria = " +
           id(recipeCategoryId) + " AND cd_tipo_receita = " + id(recipeTypeId) +
           " AND fg_ativo = 'S' ORDER BY nm_receita";
}

std::string Query::queryRecipeSelected(std::int32_t recipeId) {
    return "SELECT cd_receita, nm_receita, dc_ingredientes, dc_mododepreparo, dc_infoadicional, nm_imagem"
           " FROM tbReceita WHERE cd_receita = " +
           id(recipeId) + " AND fg_ativo = 'S' ORDER BY nm_receita";
}

BoundQuery Query::searchProducts(const std::string& text) {
    // fold_match (added by the database layer) folds the typed words once a statement, and each
    // product's texts once a row.
    std::string sql = "SELECT p.cd_produto AS id, p.nm_produto AS label"
                      " FROM tbProduto p"
                      " WHERE p.fg_ativo = 'S' AND fold_match(@text, p.nm_produto, p.dc_indicacao,"
                      " (SELECT group_concat(s.dc_situacao_clinica, ' ') FROM tbProdutoSituacao ps"
                      " INNER JOIN tbSituacaoClinica s ON s.cd_situacao_clinica = ps.cd_situacao_clinica"
                      " WHERE ps.cd_produto = p.cd_produto AND ps.fg_tipo = 'P'))"
                      " ORDER BY p.nm_produto, p.cd_produto";
    return {std::move(sql), {{"@text", text}}};
}

BoundQuery Query::searchRecipes(const std::string& text) {
    // A recipe uses a product when its ingredients hold the product's whole name, word for word.
    // Names and ingredients are folded once a statement (MATERIALIZED), not once a pair. Only
    // recipes whose category and type exist are listed, as the level lists reach no others.
    std::string sql =
        "WITH product(name) AS MATERIALIZED (SELECT ' ' || fold_text(nm_produto) || ' ' FROM tbProduto),"
        " recipe(id, label, category, type, ingredients) AS MATERIALIZED ("
        "SELECT r.cd_receita, r.nm_receita, c.dc_categoria, t.nm_tipo_receita,"
        " ' ' || fold_text(r.dc_ingredientes) || ' '"
        " FROM tbReceita r"
        " INNER JOIN tbCategoria c ON c.cd_categoria = r.cd_categoria"
        " INNER JOIN tbTipoReceita t ON t.cd_tipo_receita = r.cd_tipo_receita"
        " WHERE r.fg_ativo = 'S')"
        " SELECT recipe.id AS id, recipe.label AS label FROM recipe"
        " WHERE fold_match(@text, recipe.label, recipe.category, recipe.type,"
        " (SELECT group_concat(p.name, ' ') FROM product p WHERE instr(recipe.ingredients, p.name) > 0))"
        " ORDER BY recipe.label, recipe.id";
    return {std::move(sql), {{"@text", text}}};
}

std::vector<std::string> Query::contentTables() {
    return {"tbCategoria",       "tbProduto",     "tbCategoriaProduto", "tbSituacaoClinica",
            "tbProdutoSituacao", "tbTipoReceita", "tbReceita"};
}

} // namespace pelmora
