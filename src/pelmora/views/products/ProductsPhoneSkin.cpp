/*
 * Builds the phone's products area: a screen navigator that fills the whole widget and starts with
 * a searchable products view already pushed.
 */
#include "pelmora/views/products/ProductsPhoneSkin.h"

#include "pelmora/views/ContentSearch.h"
#include "pelmora/views/components/BrowserBar.h"
#include "pelmora/views/products/ProductsViewPhone.h"
#include "platform/ScreenNavigator.h"

#include <QVBoxLayout>

namespace pelmora {

ProductsPhoneSkin::ProductsPhoneSkin(QWidget* parent)
    : QWidget(parent), nav_(new platform::ScreenNavigator(this)) {
    setObjectName(QStringLiteral("ProductsPhoneSkin"));
    nav_->setObjectName(QStringLiteral("nav"));
    BrowserBar::decorate(nav_, QStringLiteral("info"));
    auto* layout = new QVBoxLayout(this);
    // Zero margins let the navigator reach the edges; a layout otherwise takes its margins from
    // the style.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(nav_);
    auto* first = new ProductsViewPhone;
    first->enableSearch(ContentSearch::products(first));
    nav_->pushScreen(first);
}

} // namespace pelmora
