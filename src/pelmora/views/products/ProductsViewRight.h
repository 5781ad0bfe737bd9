#pragma once

#include "platform/Screen.h"

#include <QVariantMap>
#include <cstdint>

namespace platform {
class TabbedNavigator;
}

namespace pelmora {

class ProductDetails;

// The tablet's right pane: one product in five section tabs (productDescription,
// indicationDescription, conservationDescription, infoDescription, modelDescription), each a
// navigator holding one ProductDetails. The current tab shows the product's name and its section.
class ProductsViewRight : public platform::Screen {
    Q_OBJECT
public:
    explicit ProductsViewRight(QWidget* parent = nullptr);

    // Closes the list pop-up in portrait, then loads the product.
    void loadProduct(std::int32_t id);
    void onLoadedData(const QVariantList& rows);
    // Fills the current tab with the loaded product (nothing before one is loaded).
    void onViewChange();

    // The ProductDetails of the current tab.
    ProductDetails* activeView() const;
    ProductDetails* viewAt(int tab) const;
    platform::TabbedNavigator* tabs() const { return tabs_; }
    QVariantMap product() const { return product_; }

private:
    platform::TabbedNavigator* tabs_;
    QVariantMap product_;
};

} // namespace pelmora
