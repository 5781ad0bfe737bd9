/*
 * Decides what a tap in the product lists leads to and builds the data of the next list; it
 * returns SQL text and runs none of it. A tap on an entry from filters() is remembered in the
 * static actualMainNode, and nextListData() reads the following action from there, so chooseRow()
 * must come first. Once no action is left, a row stands for a product, which a phone queries and a
 * tablet opens by id.
 */
#include "pelmora/views/Products.h"

#include "pelmora/model/Query.h"

#include <functional>
#include <map>

namespace pelmora {

QVariantMap Products::actualMainNode;

namespace {

// For plain ASCII names only; the labels have accents and go through fromUtf8() instead.
QString key(const char* name) {
    return QString::fromLatin1(name);
}

struct Section {
    const char* label;
    const char* column;
    // chooseRow() asks only whether a row has this key, not what it holds.
    const char* lastAction;
};

// The product sections in the order of the phone's list and of the tablet's tabs.
const Section sections[Products::tabCount] = {
    {"Produto", "dc_produto", "showProduct"},
    {"Indicações", "dc_indicacao", "showIndications"},
    {"Conservação", "dc_conservacao", "showConservation"},
    {"Informações Nutricionais", "dc_info_nutri", "showNutri"},
    {"Modo de Uso", "dc_modo_uso", "showUse"},
};

} // namespace

QVariantList Products::filters() {
    auto entry = [](const char* label, const char* action1, const char* action2) {
        QVariantMap m{{key("label"), QString::fromUtf8(label)}, {key("action1"), key(action1)}};
        if (action2)
            m.insert(key("action2"), key(action2));
        return m;
    };
    return {entry("Situação Clínica", "getClinicSituation", "getClinicSituationSelected"),
            entry("Marca de Produto", "getProductBrand", "getProductBrandSelected"),
            entry("Categoria de Nutrição", "getNutritionCategory", "getNutritionCategorySelected"),
            entry("Todos os Produtos", "getAllProducts", nullptr)};
}

// The id is ignored by the four entries that list everything, and an unknown name gives an empty
// string.
std::string Products::query(const QString& name, std::int32_t id) {
    using Make = std::function<std::string(std::int32_t)>;
    static const std::map<QString, Make> table = {
        {key("getClinicSituation"), [](std::int32_t) { return Query::getClinicSituation(); }},
        {key("getProductBrand"), [](std::int32_t) { return Query::getProductBrand(); }},
        {key("getNutritionCategory"), [](std::int32_t) { return Query::getNutritionCategory(); }},
        {key("getAllProducts"), [](std::int32_t) { return Query::getAllProducts(); }},
        {key("getClinicSituationSelected"), &Query::getClinicSituationSelected},
        {key("getProductBrandSelected"), &Query::getProductBrandSelected},
        {key("getNutritionCategorySelected"), &Query::getNutritionCategorySelected},
        {key("getProductSelected"), &Query::getProductSelected},
    };
    const auto it = table.find(name);
    return it == table.end() ? std::string() : it->second(id);
}

// The tests run from the first level down. A tap on "Marca de Produto" lists the brands; a brand
// with id 7 then runs getProductBrandSelected with 7; in the list after that no action remains, so
// a tap gives a detail query on a phone and Open with the id on a tablet.
LevelChoice Products::chooseRow(const QVariant& listData, const QVariant& row, bool phone) {
    const QVariantMap item = row.toMap();
    if (!row.isValid())
        return {};
    if (item.contains(key("action1"))) {
        actualMainNode = item;
        return {LevelChoice::Kind::ListQuery, query(item.value(key("action1")).toString()), {}};
    }
    const QString action = listData.toMap().value(key("action")).toString();
    if (!action.isEmpty())
        return {LevelChoice::Kind::ListQuery, query(action, LevelChoice::idOf(row)), {}};
    if (phone && item.contains(key("lastAction"))) {
        // A row made by sectionEntries() carries its whole product, so the section's text and the
        // product's name are read without another query.
        const QVariantMap product = item.value(key("data")).toMap();
        return {LevelChoice::Kind::Open,
                {},
                QVariantMap{{key("phoneData"), product.value(item.value(key("column")).toString())},
                            {key("productName"), product.value(key("nm_produto"))}}};
    }
    if (phone)
        return {LevelChoice::Kind::DetailQuery, Query::getProductSelected(LevelChoice::idOf(row)), {}};
    return {LevelChoice::Kind::Open, {}, LevelChoice::idOf(row)};
}

QVariantMap Products::nextListData(const QVariant& listData, const QVariantList& rows) {
    const QVariantMap current = listData.toMap();
    // A list without a level counts as the first, so its successor is level 2 and looks up
    // "action2". At level 3 the key is absent, and the invalid value reads as an empty string in
    // chooseRow().
    const int level = current.contains(key("level")) ? current.value(key("level")).toInt() + 1 : 2;
    const QVariant action = actualMainNode.value(key("action") + QString::number(level));
    return {{key("level"), level}, {key("action"), action}, {key("dataProvider"), rows}};
}

// NULL columns and text of nothing but white space count as empty.
bool Products::hasText(const QVariant& section) {
    return section.isValid() && !section.isNull() && !section.toString().trimmed().isEmpty();
}

QVariantList Products::sectionEntries(const QVariantMap& product) {
    QVariantList entries;
    for (const Section& s : sections) {
        if (!hasText(product.value(key(s.column))))
            continue;
        entries << QVariantMap{{key("label"), QString::fromUtf8(s.label)},
                               {key("lastAction"), key(s.lastAction)},
                               {key("column"), key(s.column)},
                               {key("data"), product}};
    }
    return entries;
}

QVariantMap Products::sectionListData(const QVariantMap& product) {
    return {{key("dataProvider"), sectionEntries(product)}};
}

// The index counts the full table, not the rows of sectionEntries(), which leaves out empty
// sections. Outside 0 to tabCount - 1 the result is an empty string.
QString Products::tabColumn(int index) {
    return index >= 0 && index < tabCount ? key(sections[index].column) : QString();
}

QString Products::sectionLabel(int index) {
    return index >= 0 && index < tabCount ? QString::fromUtf8(sections[index].label) : QString();
}

} // namespace pelmora
