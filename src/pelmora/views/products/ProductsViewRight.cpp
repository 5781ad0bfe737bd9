/*
 * Loads one product and shows it a tab at a time. loadProduct runs the query, onLoadedData keeps
 * the first row in product_, and onViewChange copies the name and the current tab's column into
 * that tab's page. The same slot runs on each tab change, so product_ is the shared source for the
 * tabs and no further query is needed.
 */
#include "pelmora/views/products/ProductsViewRight.h"

#include "pelmora/control/GuardedQuery.h"
#include "pelmora/model/Query.h"
#include "pelmora/views/Products.h"
#include "pelmora/views/components/PaneBackground.h"
#include "pelmora/views/popups/PickerItems.h"
#include "pelmora/views/products/ProductDetails.h"
#include "pelmora/views/products/ProductsTabletSkin.h"
#include "platform/ScreenNavigator.h"
#include "platform/SplitView.h"
#include "platform/TabBar.h"
#include "platform/TabbedNavigator.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace pelmora {

namespace {
// Object names indexed by tab, so their order must match Products::sectionLabel and
// Products::tabColumn.
const char* const tabNames[Products::tabCount] = {"productDescription", "indicationDescription",
                                                  "conservationDescription", "infoDescription",
                                                  "modelDescription"};
} // namespace

ProductsViewRight::ProductsViewRight(QWidget* parent)
    : platform::Screen(parent), tabs_(new platform::TabbedNavigator(this)) {
    setObjectName(QStringLiteral("ProductsViewRight"));
    setTitle(QStringLiteral("Produtos"));
    new PaneBackground(this);
    tabs_->setObjectName(QStringLiteral("tabs"));
    for (int i = 0; i < Products::tabCount; ++i) {
        auto* nav = new platform::ScreenNavigator;
        nav->setObjectName(QString::fromLatin1(tabNames[i]));
        nav->pushScreen(new ProductDetails);
        tabs_->addTab(Products::sectionLabel(i), nav);
    }
    tabs_->tabBar()->setAccessibleName(QStringLiteral("Seções do produto"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_);
    // Connected after the tabs are added, so index changes during construction do not reach
    // onViewChange.
    connect(tabs_, &platform::TabbedNavigator::selectedIndexChanged, this, &ProductsViewRight::onViewChange);
}

// Null when the tab has no navigator or its active screen is not a ProductDetails, so callers must
// check.
ProductDetails* ProductsViewRight::viewAt(int tab) const {
    platform::ScreenNavigator* nav = tabs_->navigatorAt(tab);
    return nav ? qobject_cast<ProductDetails*>(nav->activeScreen()) : nullptr;
}

ProductDetails* ProductsViewRight::activeView() const {
    return viewAt(tabs_->selectedIndex());
}

void ProductsViewRight::loadProduct(std::int32_t id) {
    SplitViewSkin::closePopUpInPortrait(ProductsTabletSkin::SPLIT_VIEW);
    QPointer<ProductsViewRight> self(this);
    // If the pane is deleted before the rows arrive, self is null and they are dropped.
    GuardedQuery::run(this, Query::getProductSelected(id), [self](const trelix::Value& rows) {
        if (self)
            self->onLoadedData(PickerItems::fromRows(rows));
    });
}

void ProductsViewRight::onLoadedData(const QVariantList& rows) {
    // An empty result keeps the product loaded before.
    if (rows.isEmpty())
        return;
    product_ = rows.first().toMap();
    onViewChange();
    // A product without indication text sends the pane to tab 0, whichever tab is current. From
    // tab 3, the call above fills tab 3, then the index change runs onViewChange again and fills
    // tab 0; if tab 0 was already current, the call above has filled it.
    if (!Products::hasText(product_.value(QStringLiteral("dc_indicacao"))))
        tabs_->setSelectedIndex(0);
}

// Fills the visible tab only; another tab keeps its former content until it is selected.
void ProductsViewRight::onViewChange() {
    ProductDetails* view = activeView();
    if (product_.isEmpty() || !view)
        return;
    view->lbl()->setText(product_.value(QStringLiteral("nm_produto")).toString());
    view->setData(product_.value(Products::tabColumn(tabs_->selectedIndex())));
}

} // namespace pelmora
