/*
 * Runs one list level of the phone's catalogue, where every step deeper is a new screen pushed by
 * pushNext. A chosen row either runs a query, whose rows fill another list of this class, or
 * carries the data of a details page, which opens without a query.
 */
#include "pelmora/views/products/ProductsViewPhone.h"

#include "pelmora/views/Products.h"
#include "pelmora/views/products/ProductDetails.h"
#include "platform/ListView.h"

namespace pelmora {

ProductsViewPhone::ProductsViewPhone(QWidget* parent)
    : LevelListScreen(QStringLiteral("Produtos"), true, parent) {
    setObjectName(QStringLiteral("ProductsViewPhone"));
    list()->setObjectName(QStringLiteral("listProducts"));
    list()->setData(Products::filters());
}

void ProductsViewPhone::rowChosen(const QVariant& row) {
    const LevelChoice choice = Products::chooseRow(choiceData(), row, true);
    switch (choice.kind) {
    case LevelChoice::Kind::ListQuery:
        runQuery(choice.sql, [this](const QVariantList& rows) { onLoadedProdutcs(rows); });
        break;
    // The extra step that the tablet list does not handle: the product's row is fetched first, and
    // its sections become one more list.
    case LevelChoice::Kind::DetailQuery:
        runQuery(choice.sql, [this](const QVariantList& rows) { onLoadedProduct(rows); });
        break;
    case LevelChoice::Kind::Open: {
        auto* page = new ProductDetails;
        page->setData(choice.value);
        pushNext(page);
        break;
    }
    case LevelChoice::Kind::Nothing:
        break;
    }
}

void ProductsViewPhone::onLoadedProdutcs(const QVariantList& rows) {
    auto* next = new ProductsViewPhone;
    next->setData(Products::nextListData(data(), rows));
    pushNext(next);
}

void ProductsViewPhone::onLoadedProduct(const QVariantList& rows) {
    // first() needs at least one row, so an empty result pushes nothing and the current list
    // stays.
    if (rows.isEmpty())
        return;
    auto* next = new ProductsViewPhone;
    next->setData(Products::sectionListData(rows.first().toMap()));
    pushNext(next);
}

} // namespace pelmora
