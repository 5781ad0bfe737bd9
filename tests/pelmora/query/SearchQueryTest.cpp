// The two searches run on the shipped content and on the fixture: words matched at their start
// whatever their case and accents, every word of the text needed, and the text only ever bound.
#include "SqlTestDatabase.h"
#include "pelmora/model/Query.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using pelmora::BoundQuery;
using pelmora::Query;

namespace {

using Labels = std::vector<std::string>;

// Returns the labels in the order the rows arrive, so comparing with an expected list checks the
// sorting as well as the content. An id that is not an integer fails the test but does not stop
// the collecting.
Labels labelsOf(SqlTestDatabase& db, const BoundQuery& query) {
    Labels out;
    for (const auto& row : db.rows(query.sql, query.parameters)) {
        EXPECT_TRUE(row.get("id").isInt()) << query.sql;
        out.push_back(row.get("label").toText());
    }
    return out;
}

// One line of a case table: what describes the case in a failure message, text is what the user
// types, and labels is the complete expected result in order.
struct Search {
    const char* what;
    const char* text;
    Labels labels;
};

TEST(SearchQuery, TheTextIsBoundAndNeverPartOfTheStatement) {
    const std::string text = "'; DROP TABLE tbProduto; --";
    for (const BoundQuery& query : {Query::searchProducts(text), Query::searchRecipes(text)}) {
        EXPECT_EQ(query.sql.find("DROP"), std::string::npos);
        // The single parameter holds the text exactly as typed. Together with the statement being
        // the same for different texts, this means that splitting into words and folding of case
        // and accents happen while the statement runs.
        ASSERT_EQ(query.parameters.size(), 1u);
        EXPECT_EQ(query.parameters.get("@text").toText(), text);
    }
    EXPECT_EQ(Query::searchProducts("renal").sql, Query::searchProducts("diabetico").sql)
        << "one statement for every text";
}

class ShippedSearch : public ::testing::Test {
protected:
    // Opened read-only, so no test can alter the built database. googletest makes a new fixture,
    // and with it a new connection, for each test.
    SqlTestDatabase db{PELMORA_BUILD_DIR "/assets/vrk.sqlite", true};
};

TEST_F(ShippedSearch, ProductsByNameIndicationAndClinicalSituation) {
    // Several cases only make sense in pairs. "RENAL" finds both Renavez products, and "renavez
    // hemo" narrows them to one because the second word must match too. "diálise" also finds
    // Renavez Conservador, whose name lacks the word, through its indication. "%" would match
    // everything as a LIKE wildcard, yet must find nothing, just like a text of blanks.
    const Search cases[] = {
        {"name", "Renavez", {"Renavez Conservador 2.0", "Renavez Diálise 2.0"}},
        {"situation and indication, any case", "RENAL", {"Renavez Conservador 2.0", "Renavez Diálise 2.0"}},
        {"accent in the indication, none typed", "hemodialise", {"Renavez Diálise 2.0"}},
        {"accent typed where the text has one, in a name and an indication",
         "diálise",
         {"Renavez Conservador 2.0", "Renavez Diálise 2.0"}},
        {"two words, one of them a start", "renavez hemo", {"Renavez Diálise 2.0"}},
        {"two words from name and indication", "glicovez oral", {"Glicovez Oral Baunilha"}},
        {"a number with its point", "vitavez 2.0", {"Vitavez Compacto 2.0"}},
        {"a decimal comma reads as the point", "vitavez 2,0", {"Vitavez Compacto 2.0"}},
        {"situation and indication",
         "sarcopenia",
         {"Vezoprot Bebida 1.5", "Vezoprot HP 1.25", "Vitavez Mais 1.5", "Vitavez Sênior 1.2"}},
        {"situation alone", "lesao", {"Vezoprot Bebida 1.5", "Vezoprot Cicatriz 1.0", "Vezoprot HP 1.25"}},
        {"inside a word is not a start", "enavez", {}},
        {"inactive products are not found", "clássico", {}},
        {"markup is not searched", "img", {}},
        {"no such word", "xarope", {}},
        {"SQL", "'; DROP TABLE tbProduto; --", {}},
        {"SQL wildcards are punctuation", "%", {}},
        {"no words", "  ", {}},
    };
    for (const Search& c : cases)
        EXPECT_EQ(labelsOf(db, Query::searchProducts(c.text)), c.labels) << c.what << ": " << c.text;
    EXPECT_FALSE(db.rows(Query::getAllProducts()).empty()) << "the products are still there";
}

TEST_F(ShippedSearch, EveryWordOfADiabeticSearchIsFoundInItsProducts) {
    // "diabetico" finds "diabético" and "diabéticos"; each product found says so in its indications.
    const Labels found = labelsOf(db, Query::searchProducts("diabetico"));
    // Without this check an empty result would pass, as the loop below would have nothing to test.
    ASSERT_FALSE(found.empty());
    for (const std::string& label : found) {
        // The find compares bytes, so it needs the accented lower-case spelling, and it accepts
        // "diabéticos" because that begins with "diabético".
        bool said = false;
        for (const auto& row :
             db.rows("SELECT dc_indicacao FROM tbProduto WHERE nm_produto = @name", {{"@name", label}}))
            said = row.get("dc_indicacao").toText().find("diabético") != std::string::npos;
        EXPECT_TRUE(said) << label;
    }
}

TEST_F(ShippedSearch, RecipesByNameCategoryTypeAndTheProductsTheyUse) {
    // The words of one search may match in different places: in "bebidas oncologico" the first is
    // the recipe type and the second the category. Of the ingredients only product names count, so
    // "glicovez" finds recipes while "leite" finds none. The SQL case would list every recipe if
    // its always-true condition became part of the statement.
    const Search cases[] = {
        {"name with an accent, none typed", "acucar", {"Pudim de Baunilha sem Açúcar"}},
        {"a product named in the ingredients",
         "glicovez",
         {"Panqueca de Aveia com Frango", "Pudim de Baunilha sem Açúcar", "Smoothie de Morango e Chia"}},
        {"two words of one product's name",
         "VITAVEZ NÉCTAR",
         {"Creme de Mamão com Laranja", "Suco de Manga Espessado"}},
        {"category",
         "disfagia",
         {"Caldo de Feijão Peneirado", "Creme de Mamão com Laranja", "Escondidinho Pastoso de Carne",
          "Suco de Manga Espessado"}},
        {"type and category together", "bebidas oncologico", {"Chá Gelado de Gengibre com Maçã"}},
        {"other ingredients are not searched", "leite", {}},
        {"inactive recipes are not found", "sorvete", {}},
        {"SQL", "x' OR '1'='1", {}},
    };
    for (const Search& c : cases)
        EXPECT_EQ(labelsOf(db, Query::searchRecipes(c.text)), c.labels) << c.what << ": " << c.text;
}

// The fixture's rows show the rules the shipped content cannot: links of the calculator, recipes
// whose category is missing, products named inside another product's name.
class FixtureSearch : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp makes googletest skip the test body, so no search runs on a
        // half-built database.
        ASSERT_TRUE(db.isOpen());
        // The schema goes first because the later steps insert into its tables. runFile returns an
        // empty string on success, so a failure prints the engine's message.
        ASSERT_EQ(db.runFile(PELMORA_SOURCE_DIR "/assets/db/schema.sql"), "");
        ASSERT_EQ(db.runFile(PELMORA_TEST_DATA_DIR "/pelmora/query/fixture.sql"), "");
        // "Delta Plus" contains the whole name of another product, Delta. The INSERT goes through
        // rows, which records a test failure if SQLite rejects it.
        db.rows("INSERT INTO tbProduto (cd_produto, nm_produto, qt_kcal_ml, qt_prot_ml, fg_ativo)"
                " VALUES (9, 'Delta Plus', 1, 1, 'S')");
        // "Betarraba" begins with the product name Beta without naming that product.
        db.rows(
            "INSERT INTO tbReceita (cd_receita, nm_receita, dc_ingredientes, cd_categoria, cd_tipo_receita)"
            " VALUES (8, 'Creme', '<li>1 copo de Delta Plus</li><li>Betarraba</li>', 60, 2)");
    }
    // Lives in memory by default, so each test starts empty and fills it in SetUp.
    SqlTestDatabase db;
};

TEST_F(FixtureSearch, OnlyTheCataloguesLinksAndWholeProductNamesCount) {
    // A situation counts only through its catalogue link: "sepse" has just a calculator link and
    // finds nothing, and "anemia", linked both ways, gives Alfa alone.
    const Search products[] = {
        {"a catalogue situation", "queimadura", {"Beta", "Delta"}},
        {"a calculator-only situation", "sepse", {}},
        {"a situation linked both ways, only the catalogue's link", "anemia", {"Alfa"}},
        {"an inactive product of a catalogue situation", "inativo", {}},
    };
    for (const Search& c : products)
        EXPECT_EQ(labelsOf(db, Query::searchProducts(c.text)), c.labels) << c.what;
    // Creme's ingredients name "Delta Plus". Settling for the shorter name Delta there would lose
    // the word "plus", so the first case needs the longest name. "beta" must stay empty although
    // Betarraba starts with it.
    const Search recipes[] = {
        {"the longest name found word for word", "plus", {"Creme"}},
        {"a product whose name only begins another word", "beta", {}},
        {"a product whose name is part of another's", "delta", {"Creme"}},
        {"a category whose flag is off still lists its recipes", "bebidas", {"Caldo", "Vitamina"}},
        {"type", "salgada", {"Caldo", "Creme"}},
    };
    for (const Search& c : recipes)
        EXPECT_EQ(labelsOf(db, Query::searchRecipes(c.text)), c.labels) << c.what;
}

} // namespace
