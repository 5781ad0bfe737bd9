// The catalogue's rules on the shipped content: every filter leads to the products it should, and a
// product's sections follow its texts.
#include "pelmora/views/Products.h"

#include "ContentDbRunner.h"
#include "pelmora/model/Query.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <set>

using pelmora::LevelChoice;
using pelmora::Products;
using pelmora::Query;
using pelmora::test::ContentDbRunner;

namespace {

QString s(const char* text) {
    return QString::fromUtf8(text);
}

QStringList labelsOf(const QVariantList& items) {
    QStringList out;
    for (const QVariant& item : items)
        out << item.toMap().value(s("label")).toString();
    return out;
}

// Collects ids into a set, so order and repeated rows do not count: the comparisons ask which
// products are reached, not how often or in what order.
std::set<std::int32_t> idsOf(ContentDbRunner& db, const std::string& sql) {
    std::set<std::int32_t> out;
    for (const QVariant& row : db.items(sql))
        out.insert(LevelChoice::idOf(row));
    return out;
}

class ProductRules : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(db.isOpen()) << "build the content database first";
        // This node is static and keeps the filter chosen last, so without clearing it a test
        // would start with the choice of the one before.
        Products::actualMainNode.clear();
    }

    // Walks a list's rows as a user would: every row chosen in turn, its query's rows listed next,
    // until rows lead to products; returns the products reached and checks each one's details.
    std::set<std::int32_t> productsUnder(const QVariantMap& listData, bool phone) {
        // Calls itself for each row that leads to another list. From the brands, say, a row gives
        // a list query, its products form a list without an action, and there each row ends the
        // walk: with a detail query on the phone, with an id to open on the tablet. A value
        // without products adds nothing.
        std::set<std::int32_t> found;
        for (const QVariant& row : listData.value(s("dataProvider")).toList()) {
            const LevelChoice choice = Products::chooseRow(listData, row, phone);
            if (choice.kind == LevelChoice::Kind::ListQuery) {
                EXPECT_FALSE(choice.sql.empty());
                const QVariantMap next = Products::nextListData(listData, db.items(choice.sql));
                const auto below = productsUnder(next, phone);
                found.insert(below.begin(), below.end());
            } else if (phone) {
                EXPECT_EQ(choice.kind, LevelChoice::Kind::DetailQuery);
                EXPECT_EQ(choice.sql, Query::getProductSelected(LevelChoice::idOf(row)));
                // The phone fetches the product before it can list its sections, so the query must
                // find exactly one record.
                const QVariantList product = db.items(choice.sql);
                EXPECT_EQ(product.size(), 1) << choice.sql;
                found.insert(LevelChoice::idOf(row));
            } else {
                EXPECT_EQ(choice.kind, LevelChoice::Kind::Open);
                found.insert(choice.value.toInt());
            }
        }
        return found;
    }

    ContentDbRunner db;
};

TEST_F(ProductRules, TheFirstListShowsTheFourFiltersInOrder) {
    EXPECT_EQ(labelsOf(Products::filters()),
              (QStringList{s("Situação Clínica"), s("Marca de Produto"), s("Categoria de Nutrição"),
                           s("Todos os Produtos")}));
}

TEST_F(ProductRules, EveryFilterReachesTheProductsOfItsOwnQueriesOnBothFormFactors) {
    // What each filter must reach, from its queries alone.
    auto unionOf = [this](const std::string& values, std::string (*selected)(std::int32_t)) {
        // A product found under several values counts once: if value 1 gives 10 and 11 and value 2
        // gives 11 and 12, the union is 10, 11 and 12.
        std::set<std::int32_t> all;
        for (const std::int32_t value : idsOf(db, values)) {
            const auto products = idsOf(db, selected(value));
            all.insert(products.begin(), products.end());
        }
        return all;
    };
    // The order must be that of Products::filters(), because the loop below pairs the two by
    // index.
    const std::vector<std::set<std::int32_t>> expected = {
        unionOf(Query::getClinicSituation(), &Query::getClinicSituationSelected),
        unionOf(Query::getProductBrand(), &Query::getProductBrandSelected),
        unionOf(Query::getNutritionCategory(), &Query::getNutritionCategorySelected),
        idsOf(db, Query::getAllProducts()),
    };
    // Checks the all-products query against plain SQL: it must list exactly the products whose
    // fg_ativo is 'S'.
    ASSERT_EQ(expected[3], idsOf(db, "SELECT cd_produto AS id FROM tbProduto WHERE fg_ativo = 'S'"));
    for (const bool phone : {true, false}) {
        const QVariantList filters = Products::filters();
        for (int i = 0; i < filters.size(); ++i) {
            SCOPED_TRACE(labelsOf({filters[i]}).join(QString()).toStdString() +
                         (phone ? " phone" : " tablet"));
            // Empty list data stands for the first list. This call must come before
            // nextListData(), because it records the chosen filter in Products::actualMainNode,
            // and the empty list data passed there names none.
            const LevelChoice first = Products::chooseRow({}, filters[i], phone);
            ASSERT_EQ(first.kind, LevelChoice::Kind::ListQuery);
            EXPECT_EQ(Products::actualMainNode, filters[i].toMap());
            const QVariantMap level2 = Products::nextListData({}, db.items(first.sql));
            EXPECT_EQ(level2.value(s("level")).toInt(), 2);
            // Two empty sets would compare equal, so a filter that reaches nothing has to fail
            // here.
            EXPECT_FALSE(expected[i].empty());
            EXPECT_EQ(productsUnder(level2, phone), expected[i]);
        }
    }
}

TEST_F(ProductRules, AllProductsSkipsTheValuesAndTheLevelsCarryTheirFiltersQueries) {
    const QVariantList filters = Products::filters();
    const LevelChoice all = Products::chooseRow({}, filters[3], true);
    EXPECT_EQ(all.sql, Query::getAllProducts());
    const QVariantMap products = Products::nextListData({}, db.items(all.sql));
    EXPECT_FALSE(products.value(s("action")).isValid()) << "no query under all products";
    const QVariant first = products.value(s("dataProvider")).toList().value(0);
    EXPECT_EQ(Products::chooseRow(products, first, true).kind, LevelChoice::Kind::DetailQuery);
    // The same row leads to different steps: the phone needs the record to build its sections
    // list, while the tablet opens the product by its id.
    const LevelChoice onTablet = Products::chooseRow(products, first, false);
    EXPECT_EQ(onTablet.kind, LevelChoice::Kind::Open);
    EXPECT_EQ(onTablet.value.toInt(), LevelChoice::idOf(first));

    // Called only for its effect on Products::actualMainNode; the list data built next takes its
    // action from the brand filter.
    Products::chooseRow({}, filters[1], true);
    const QVariantMap brands = Products::nextListData({}, db.items(Query::getProductBrand()));
    EXPECT_EQ(brands.value(s("action")).toString(), s("getProductBrandSelected"));
    // No rows are needed, since the level and the missing action do not depend on them.
    const QVariantMap brandProducts = Products::nextListData(brands, {});
    EXPECT_EQ(brandProducts.value(s("level")).toInt(), 3);
    EXPECT_FALSE(brandProducts.value(s("action")).isValid());
}

TEST_F(ProductRules, NothingChosenOrAnUnknownQueryNameLeadsNowhere) {
    EXPECT_EQ(Products::chooseRow({}, QVariant(), true).kind, LevelChoice::Kind::Nothing);
    // Query names travel in list data as text, so a name that is not known must give empty SQL and
    // not a statement.
    EXPECT_TRUE(Products::query(s("dropTable"), 1).empty());
    EXPECT_EQ(Products::query(s("getProductBrandSelected"), 1711), Query::getProductBrandSelected(1711));
}

TEST_F(ProductRules, SectionEntriesFollowTheTextsOfTheProduct) {
    // The test relies on this shipped product having text in all five sections.
    const QVariantMap shipped = db.items(Query::getProductSelected(101)).value(0).toMap();
    ASSERT_FALSE(shipped.isEmpty());
    const QVariantList entries = Products::sectionEntries(shipped);
    EXPECT_EQ(labelsOf(entries), (QStringList{s("Produto"), s("Indicações"), s("Conservação"),
                                              s("Informações Nutricionais"), s("Modo de Uso")}));
    // A section entry opens its own text with the product's name.
    const LevelChoice open = Products::chooseRow(Products::sectionListData(shipped), entries[3], true);
    ASSERT_EQ(open.kind, LevelChoice::Kind::Open);
    EXPECT_EQ(open.value.toMap().value(s("phoneData")), shipped.value(s("dc_info_nutri")));
    EXPECT_EQ(open.value.toMap().value(s("productName")), shipped.value(s("nm_produto")));

    QVariantMap noIndications = shipped;
    // One section is null and another holds only blanks and a line break, so three of the five
    // entries remain, still in their order.
    noIndications.insert(s("dc_indicacao"), QVariant());
    noIndications.insert(s("dc_modo_uso"), s("  \n "));
    EXPECT_EQ(labelsOf(Products::sectionEntries(noIndications)),
              (QStringList{s("Produto"), s("Conservação"), s("Informações Nutricionais")}))
        << "null and blank sections are left out";

    QVariantMap none = shipped;
    for (int i = 0; i < Products::tabCount; ++i)
        none.insert(Products::tabColumn(i), QVariant());
    EXPECT_TRUE(Products::sectionEntries(none).isEmpty());
    // Valid indexes run from 0 to tabCount - 1; the first one past the end gives an empty column
    // name.
    EXPECT_TRUE(Products::tabColumn(Products::tabCount).isEmpty());
}

} // namespace
