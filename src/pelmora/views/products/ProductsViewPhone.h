#pragma once

#include "pelmora/views/components/LevelListScreen.h"

namespace pelmora {

// A list of the phone's catalogue: the filters (no data), a filter's values, a value's products,
// or a product's sections; a section opens its page.
class ProductsViewPhone : public LevelListScreen {
    Q_OBJECT
public:
    explicit ProductsViewPhone(QWidget* parent = nullptr);

    void onLoadedProdutcs(const QVariantList& rows);
    void onLoadedProduct(const QVariantList& rows);

protected:
    void rowChosen(const QVariant& row) override;
};

} // namespace pelmora
