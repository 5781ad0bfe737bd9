// The query texts run on a small fixture database whose rows each show one rule: calculator versus
// catalogue links, inactive rows, the category levels, repeated links and the recipe filters.
#include "pelmora/model/Query.h"

#include "SqlTestDatabase.h"

#include <climits>
#include <gtest/gtest.h>
#include <type_traits>

using pelmora::Query;

// This is checked while compiling, so giving Query a usable default constructor stops the test
// from building instead of failing at run time.
static_assert(!std::is_default_constructible_v<Query>, "Query holds only static functions");

namespace {

// GoogleTest builds a new fixture object for each test, so each one starts with its own in-memory
// database, loaded again from the schema and the fixture rows. Ids and labels expected below refer
// to those rows.
class QueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running, so no query is judged against
        // a half-loaded database. The order matters: first the connection, then the schema, then
        // the rows that need its tables.
        ASSERT_TRUE(db.isOpen());
        // runFile returns "" on success, so comparing with "" puts the engine's own message in the
        // failure output.
        ASSERT_EQ(db.runFile(PELMORA_SOURCE_DIR "/assets/db/schema.sql"), "");
        ASSERT_EQ(db.runFile(PELMORA_TEST_DATA_DIR "/pelmora/query/fixture.sql"), "");
    }

    // The given column of every row, as text, in result order.
    std::vector<std::string> column(const std::string& sql, const std::string& name) {
        std::vector<std::string> out;
        for (const auto& row : db.rows(sql)) {
            // ASSERT needs a function that returns void, so a missing column is recorded with
            // EXPECT and the loop goes on. The query text in the message tells which case it was.
            EXPECT_TRUE(row.has(name)) << "no column " << name << " in: " << sql;
            out.push_back(row.get(name).toText());
        }
        return out;
    }

    // With the default arguments this is an empty, writable ":memory:" database that disappears
    // with the fixture object.
    SqlTestDatabase db;
};

using Texts = std::vector<std::string>;

// Whole label lists are compared, so a missing, extra, repeated or misplaced row fails the case.
// Order carries meaning: situation 1 gives Eta, Delta, Alfa by the place of the links, while the
// full calculator list is alphabetical. An empty expected list means the query must run and match
// nothing.
TEST_F(QueryTest, ListQueriesSelectFilterAndOrderAsTheScreensExpect) {
    struct Case {
        const char* what;
        std::string sql;
        Texts labels;
    };
    // The SQL texts are built while this table is filled; the database is not asked until the loop
    // below.
    const Case cases[] = {
        // Calculator: 'C' links only, by id; products by the link's place, then the full list by name.
        {"calculator situations", Query::getClinicSituationCalculator(), {"Sepse", "Anemia"}},
        {"calculator products of a situation", Query::getProductsCalculator(1), {"Eta", "Delta", "Alfa"}},
        {"calculator products of a catalogue-only situation", Query::getProductsCalculator(2), {}},
        {"all calculator products",
         Query::getAllProductsCalculator(),
         {"Alfa", "Delta", "Eta", "Gama Sem Categoria", "Zeta Raiz"}},
        // Catalogue: 'P' links only, by name.
        {"catalogue situations", Query::getClinicSituation(), {"Anemia", "Queimadura"}},
        {"catalogue products of a situation", Query::getClinicSituationSelected(2), {"Beta", "Delta"}},
        {"catalogue products of a calculator-only situation", Query::getClinicSituationSelected(1), {}},
        // Brands: active, linked, once each; products once per link.
        {"brands", Query::getProductBrand(), {"Alta Marca", "Marca Ativa"}},
        {"products of a brand", Query::getProductBrandSelected(50), {"Capa", "Delta", "Delta", "Eta"}},
        // Nutrition categories: the seven ids, top level, active; products exactly two levels below.
        {"nutrition categories", Query::getNutritionCategory(), {"Dietas Especiais", "Enteral"}},
        {"products of a nutrition category",
         Query::getNutritionCategorySelected(1710),
         {"Capa", "Delta", "Eta"}},
        {"products of a second-level category", Query::getNutritionCategorySelected(20), {}},
        {"all products",
         Query::getAllProducts(),
         {"Alfa", "Beta", "Capa", "Delta", "Eta", "Gama Sem Categoria", "Zeta Raiz"}},
        // Recipes: categories with active recipes whatever their own flag; types with active recipes.
        {"recipe categories", Query::getRecipes(), {"Bebidas", "Sobremesas"}},
        {"recipe types of a category", Query::getBrandRecipeSelected(60), {"Doce"}},
        {"recipe types of an inactive category", Query::getBrandRecipeSelected(61), {"Bebida", "Salgada"}},
        {"recipe types of a category with only inactive recipes", Query::getBrandRecipeSelected(62), {}},
        {"recipes of a type", Query::getTypeRecipeSelected(60, 1), {"Bolo", "Pudim"}},
        {"recipes of a type with only inactive ones", Query::getTypeRecipeSelected(60, 2), {}},
    };
    // EXPECT lets the remaining cases run after a mismatch, and the text in `what` names the
    // failing one.
    for (const auto& c : cases) {
        EXPECT_EQ(column(c.sql, "label"), c.labels) << c.what;
    }
}

// Rows are read by column name, so a renamed alias would break a reader even though the SQL stays
// valid. The comparison also fixes the order of the columns: calculator products give label before
// id, while situations give id first.
TEST_F(QueryTest, ResultColumnsCarryTheNamesTheScreensRead) {
    const Texts situation{"id", "label"};
    const Texts calculatorProduct{"label", "id", "kcal", "prot"};
    const Texts catalogueProduct{"label", "id"};
    struct Case {
        std::string sql;
        Texts columns;
    };
    const Case cases[] = {
        {Query::getClinicSituationCalculator(), situation},
        {Query::getProductsCalculator(1), calculatorProduct},
        {Query::getAllProductsCalculator(), calculatorProduct},
        {Query::getClinicSituation(), situation},
        {Query::getProductBrand(), situation},
        {Query::getNutritionCategory(), situation},
        {Query::getAllProducts(), {"id", "label"}},
        {Query::getClinicSituationSelected(2), catalogueProduct},
        {Query::getProductBrandSelected(50), catalogueProduct},
        {Query::getNutritionCategorySelected(1710), catalogueProduct},
        {Query::getProductSelected(1),
         {"cd_produto", "nm_produto", "dc_produto", "dc_indicacao", "dc_conservacao", "dc_modo_uso",
          "dc_info_nutri", "qt_kcal_ml", "qt_prot_ml", "qt_ml_total", "nm_imagem"}},
        {Query::getRecipes(), {"id", "label", "nm_imagem"}},
        {Query::getBrandRecipeSelected(60), {"id", "label"}},
        {Query::getTypeRecipeSelected(60, 1), {"id", "label"}},
        {Query::queryRecipeSelected(1),
         {"cd_receita", "nm_receita", "dc_ingredientes", "dc_mododepreparo", "dc_infoadicional",
          "nm_imagem"}},
    };
    // columns() only prepares the statement and never steps it, so the names are checked whether
    // or not the query finds rows.
    for (const auto& c : cases) {
        EXPECT_EQ(db.columns(c.sql), c.columns) << c.sql;
    }
}

TEST_F(QueryTest, CalculatorRowsCarryNumericDensityAndProtein) {
    const auto rows = db.rows(Query::getProductsCalculator(1));
    // The size must be asserted before rows[1] is read, because indexing past the end of a vector
    // is undefined.
    ASSERT_EQ(rows.size(), 3u);
    // Row 1 is Delta, the second of Eta, Delta, Alfa in the order of the links. Its id must arrive
    // as an integer value, not as text.
    EXPECT_EQ(rows[1].get("id"), trelix::Value(std::int64_t{1}));
    // rows() makes a real value only from a column that SQLite reports as SQLITE_FLOAT, so this
    // checks the stored type and not just a number that converts.
    EXPECT_TRUE(rows[1].get("kcal").isReal());
    EXPECT_DOUBLE_EQ(rows[1].get("kcal").toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(rows[1].get("prot").toDouble(), 6.0);
    // An integral density still reads as a real, so the water table's exact tests see 2.0.
    const auto all = db.rows(Query::getAllProductsCalculator());
    ASSERT_FALSE(all.empty());
    // Row 0 is Alfa, the first by name. Its density is a whole number, and SQLite would report it
    // as an integer if the column or the query did not keep it real.
    EXPECT_TRUE(all[0].get("kcal").isReal());
    EXPECT_DOUBLE_EQ(all[0].get("kcal").toDouble(), 2.0);
}

// A detail query gives one row for an active id and none otherwise. An inactive row and an unknown
// id look the same to the caller: both come back empty.
TEST_F(QueryTest, DetailQueriesFindOnlyActiveRowsByTheirId) {
    const auto product = db.rows(Query::getProductSelected(1));
    ASSERT_EQ(product.size(), 1u);
    EXPECT_EQ(product[0].get("nm_produto").toText(), "Delta");
    // An SQL NULL must stay null instead of turning into empty text, so that an absent section can
    // be told from one that is present.
    EXPECT_TRUE(product[0].get("dc_indicacao").isNull());
    EXPECT_EQ(product[0].get("nm_imagem").toText(), "delta.jpg");

    const auto recipe = db.rows(Query::queryRecipeSelected(1));
    ASSERT_EQ(recipe.size(), 1u);
    EXPECT_EQ(recipe[0].get("nm_receita").toText(), "Pudim");
    // The line break inside the stored text must come through the query unchanged.
    EXPECT_EQ(recipe[0].get("dc_mododepreparo").toText(), "Misture.\nLeve ao forno.");

    EXPECT_TRUE(db.rows(Query::getProductSelected(4)).empty()) << "inactive product";
    EXPECT_TRUE(db.rows(Query::queryRecipeSelected(3)).empty()) << "inactive recipe";
    EXPECT_TRUE(db.rows(Query::getProductSelected(404)).empty()) << "unknown product";
}

// The ids are written into the SQL as decimal text, so the ends of the 32-bit range show that
// neither the minus sign nor the ten digits break a statement. INT32_MIN, for example, must appear
// as -2147483648.
TEST_F(QueryTest, ExtremeIdsStayValidSqlAndFindNothing) {
    for (const std::int32_t value : {INT32_MIN, -1, 0, INT32_MAX}) {
        const std::string ids = std::to_string(value);
        const std::string texts[] = {
            Query::getProductsCalculator(value),        Query::getClinicSituationSelected(value),
            Query::getProductBrandSelected(value),      Query::getNutritionCategorySelected(value),
            Query::getProductSelected(value),           Query::getBrandRecipeSelected(value),
            Query::getTypeRecipeSelected(value, value), Query::queryRecipeSelected(value),
        };
        for (const auto& sql : texts) {
            // Finding the digits shows that the id went into the text whole, neither shortened nor
            // wrapped to another number.
            EXPECT_NE(sql.find(ids), std::string::npos) << sql;
            // rows() also returns nothing when the SQL is invalid, but it then records a test
            // failure itself. An empty result without such a failure therefore means a valid
            // statement that matched no row.
            EXPECT_TRUE(db.rows(sql).empty()) << sql;
        }
    }
}

} // namespace
