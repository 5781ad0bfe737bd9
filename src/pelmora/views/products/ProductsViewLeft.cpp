/*
 * Runs one list level of the tablet's left pane. Products decides what a chosen row means: a query
 * leads through onLoadedProdutcs to another list of this class, while a product goes straight to
 * the right pane.
 */
#include "pelmora/views/products/ProductsViewLeft.h"

#include "pelmora/views/Products.h"
#include "pelmora/views/products/ProductsTabletSkin.h"
#include "pelmora/views/products/ProductsViewRight.h"
#include "platform/ListView.h"
#include "platform/ScreenNavigator.h"
#include "platform/SplitView.h"

namespace pelmora {

ProductsViewLeft::ProductsViewLeft(QWidget* parent)
    : LevelListScreen(QStringLiteral("Produtos"), false, parent) {
    setObjectName(QStringLiteral("ProductsViewLeft"));
    list()->setObjectName(QStringLiteral("listProducts"));
    list()->setData(Products::filters());
}

void ProductsViewLeft::rowChosen(const QVariant& row) {
    // The phone list passes true here; this list handles only ListQuery and Open, and other kinds
    // do nothing.
    const LevelChoice choice = Products::chooseRow(choiceData(), row, false);
    if (choice.kind == LevelChoice::Kind::ListQuery) {
        runQuery(choice.sql, [this](const QVariantList& rows) { onLoadedProdutcs(rows); });
    } else if (choice.kind == LevelChoice::Kind::Open) {
        // Without a living split view, or with a different screen active on the right, right is
        // null and the choice is dropped.
        platform::SplitView* split = ProductsTabletSkin::SPLIT_VIEW;
        auto* right =
            split ? qobject_cast<ProductsViewRight*>(split->secondNavigator()->activeScreen()) : nullptr;
        if (right)
            right->loadProduct(choice.value.toInt());
    }
}

void ProductsViewLeft::onLoadedProdutcs(const QVariantList& rows) {
    auto* next = new ProductsViewLeft;
    next->setData(Products::nextListData(data(), rows));
    pushNext(next);
}

} // namespace pelmora
