/*
 * Builds the tablet catalogue from two navigators that work side by side, lists on the left and a
 * single product pane on the right. The left lists hold no pointer to the pane: they find it
 * through the static SPLIT_VIEW, which the constructor points at its own split view.
 */
#include "pelmora/views/products/ProductsTabletSkin.h"

#include "pelmora/views/ContentSearch.h"
#include "pelmora/views/SectionScreen.h"
#include "pelmora/views/components/BrowserBar.h"
#include "pelmora/views/products/ProductDetails.h"
#include "pelmora/views/products/ProductsViewLeft.h"
#include "pelmora/views/products/ProductsViewRight.h"
#include "platform/ScreenNavigator.h"
#include "platform/SplitView.h"

#include <QPointer>
#include <QToolButton>

namespace pelmora {

// Becomes null by itself when the split view is destroyed, so users must test it.
QPointer<platform::SplitView> ProductsTabletSkin::SPLIT_VIEW;

ProductsTabletSkin::ProductsTabletSkin(QWidget* parent)
    : SplitViewSkin(QString(), parent), right_(new ProductsViewRight) {
    setObjectName(QStringLiteral("ProductsTabletSkin"));
    SPLIT_VIEW = splitView();
    BrowserBar::decorate(leftNav(), QStringLiteral("info"));
    BrowserBar::decorate(rightNav(), QStringLiteral("right"));
    right_->setNavigationContent(listButtonHolder());
    right_->setActionContent(SectionScreen::createMenuButton());
    auto* first = new ProductsViewLeft;
    first->enableSearch(ContentSearch::products(first));
    leftNav()->pushScreen(first);
    rightNav()->pushScreen(right_);
    // The lambda keeps a QPointer, not the skin, so it returns nullptr once the pane is gone.
    QPointer<ProductsViewRight> right(right_);
    setPageAreaProvider([right]() -> PageArea* {
        ProductDetails* view = right ? right->activeView() : nullptr;
        return view ? view->pageArea() : nullptr;
    });
}

} // namespace pelmora
