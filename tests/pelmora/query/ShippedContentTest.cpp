// The content database as the build ships it: every list a screen can reach has rows, every
// picture it names exists and decodes, and every product carries what the calculator reads.
#include "SqlTestDatabase.h"
#include "pelmora/model/Query.h"

#include <QImage>
#include <QString>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <set>

using pelmora::Query;

namespace {

const std::string assetsDir = PELMORA_BUILD_DIR "/assets";

std::int32_t idOf(const trelix::Object& row, const char* column = "id") {
    return static_cast<std::int32_t>(row.get(column).toInt());
}

// The number in the row of a nutrition table whose first cell is the given label (decimal comma),
// or -1 when the row is missing.
double tableCell(const std::string& table, const std::string& label) {
    const std::string head = "<td>" + label + "</td><td align=\"right\">";
    const std::size_t at = table.find(head);
    if (at == std::string::npos) {
        return -1;
    }
    std::string number = table.substr(at + head.size(), table.find('<', at + head.size()) - at - head.size());
    std::replace(number.begin(), number.end(), ',', '.');
    double value = -1; // from_chars reads the point whatever the process locale
    const auto end = number.data() + number.size();
    return std::from_chars(number.data(), end, value).ptr == end ? value : -1;
}

class ShippedContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(assetsDir + "/vrk.sqlite")) << "build the content database first";
        ASSERT_TRUE(db.isOpen());
    }

    // Every list reached from the given rows through the next query must itself have rows.
    template <typename Next>
    void expectEachLeadsToRows(const std::vector<trelix::Object>& rows, Next next, const char* what) {
        ASSERT_FALSE(rows.empty()) << what;
        for (const auto& row : rows) {
            EXPECT_FALSE(db.rows(next(idOf(row))).empty()) << what << ": " << row.get("label").toText();
        }
    }

    SqlTestDatabase db{assetsDir + "/vrk.sqlite", true};
};

TEST_F(ShippedContentTest, EveryListAScreenCanReachHasRows) {
    expectEachLeadsToRows(db.rows(Query::getClinicSituationCalculator()), Query::getProductsCalculator,
                          "calculator situation");
    EXPECT_FALSE(db.rows(Query::getAllProductsCalculator()).empty());
    expectEachLeadsToRows(db.rows(Query::getClinicSituation()), Query::getClinicSituationSelected,
                          "catalogue situation");
    expectEachLeadsToRows(db.rows(Query::getProductBrand()), Query::getProductBrandSelected, "brand");
    const auto categories = db.rows(Query::getNutritionCategory());
    EXPECT_EQ(categories.size(), 7u) << "all seven nutrition categories are shipped";
    expectEachLeadsToRows(categories, Query::getNutritionCategorySelected, "nutrition category");

    const auto products = db.rows(Query::getAllProducts());
    EXPECT_GE(products.size(), 24u);
    expectEachLeadsToRows(products, Query::getProductSelected, "product");

    const auto recipeCategories = db.rows(Query::getRecipes());
    EXPECT_GE(recipeCategories.size(), 4u);
    std::size_t recipes = 0;
    for (const auto& category : recipeCategories) {
        const auto types = db.rows(Query::getBrandRecipeSelected(idOf(category)));
        EXPECT_FALSE(types.empty()) << category.get("label").toText();
        for (const auto& type : types) {
            const auto list = db.rows(Query::getTypeRecipeSelected(idOf(category), idOf(type)));
            EXPECT_FALSE(list.empty())
                << category.get("label").toText() << " / " << type.get("label").toText();
            recipes += list.size();
            expectEachLeadsToRows(list, Query::queryRecipeSelected, "recipe");
        }
    }
    EXPECT_GE(recipes, 16u);
}

TEST_F(ShippedContentTest, EveryPictureReferenceResolvesToAJpeg) {
    const std::regex src(R"(src\s*=\s*["']([^"']+)["'])");
    std::set<std::string> checked;
    auto expectPicture = [&](const std::string& folder, const std::string& name, const std::string& where) {
        ASSERT_FALSE(name.empty()) << where;
        const std::string path = assetsDir + "/images_site/" + folder + "/" + name;
        if (!checked.insert(path).second) {
            return;
        }
        QImage image;
        EXPECT_TRUE(image.load(QString::fromStdString(path), "JPG")) << where << ": " << path;
        EXPECT_GE(image.width(), 160) << path;
    };
    auto expectSources = [&](const std::string& folder, const trelix::Value& html, const std::string& where) {
        const std::string text = html.toText();
        for (std::sregex_iterator it(text.begin(), text.end(), src), end; it != end; ++it) {
            expectPicture(folder, (*it)[1].str(), where);
        }
    };

    for (const auto& p : db.rows("SELECT * FROM tbProduto")) {
        const std::string name = p.get("nm_produto").toText();
        expectPicture("produtos", p.get("nm_imagem").toText(), name);
        // The page copies only the description's first picture, so that is where the product's own is.
        const std::string description = p.get("dc_produto").toText();
        std::smatch first;
        ASSERT_TRUE(std::regex_search(description, first, src)) << name;
        EXPECT_EQ(first[1].str(), p.get("nm_imagem").toText()) << name;
        for (const char* section : {"dc_indicacao", "dc_conservacao", "dc_info_nutri", "dc_modo_uso"}) {
            expectSources("produtos", p.get(section), name);
        }
    }
    for (const auto& r : db.rows("SELECT * FROM tbReceita")) {
        expectPicture("receitas", r.get("nm_imagem").toText(), r.get("nm_receita").toText());
        expectSources("receitas", r.get("dc_ingredientes"), r.get("nm_receita").toText());
    }
    for (const auto& c : db.rows(Query::getRecipes())) {
        expectPicture("receitas", c.get("nm_imagem").toText(), c.get("label").toText());
    }
    EXPECT_GE(checked.size(), 40u);
}

TEST_F(ShippedContentTest, EveryProductCarriesItsDensityProteinAndSections) {
    std::set<double> densities;
    for (const auto& p : db.rows("SELECT * FROM tbProduto")) {
        const std::string name = p.get("nm_produto").toText();
        const double kcal = p.get("qt_kcal_ml").toDouble(-1);
        const double prot = p.get("qt_prot_ml").toDouble(-1);
        EXPECT_TRUE(p.get("qt_kcal_ml").isReal() && std::isfinite(kcal) && kcal >= 0.5 && kcal <= 2.5)
            << name;
        // Protein in grams per 100 mL: between 2% and 35% of the energy.
        EXPECT_TRUE(std::isfinite(prot) && prot * 4 >= kcal * 100 * 0.02 && prot * 4 <= kcal * 100 * 0.35)
            << name;
        if (p.get("fg_ativo").toText() != "S") {
            continue;
        }
        densities.insert(kcal);
        for (const char* section : {"dc_produto", "dc_info_nutri"}) {
            EXPECT_FALSE(p.get(section).toText().empty()) << name << " " << section;
        }
        // The phone lists every section that is not null, so a present section must have text.
        for (const char* section : {"dc_indicacao", "dc_conservacao", "dc_modo_uso"}) {
            EXPECT_TRUE(p.get(section).isNull() || !p.get(section).toText().empty())
                << name << " " << section;
        }
        // The page's table per 100 mL must show the energy and protein that the calculator uses.
        const std::string table = p.get("dc_info_nutri").toText();
        EXPECT_DOUBLE_EQ(tableCell(table, "Valor energético (kcal)"), kcal * 100) << name;
        EXPECT_DOUBLE_EQ(tableCell(table, "Proteínas (g)"), prot) << name;
    }
    for (double d : {1.0, 1.2, 1.3, 1.5, 2.0}) {
        EXPECT_EQ(densities.count(d), 1u) << "no active product of " << d << " kcal/mL";
    }
    // At least one density outside the calculator's water table (1 to 1.2, 1.3, 1.5, 2).
    EXPECT_TRUE(std::any_of(densities.begin(), densities.end(), [](double d) {
        return (d < 1.0 || d > 1.2) && d != 1.3 && d != 1.5 && d != 2.0;
    }));
}

} // namespace
