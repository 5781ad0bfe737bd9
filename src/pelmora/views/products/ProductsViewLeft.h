#pragma once

#include "pelmora/views/components/LevelListScreen.h"

namespace pelmora {

// A list of the tablet's left pane: the filters, a filter's values or a value's products; a
// product is loaded into the right pane.
class ProductsViewLeft : public LevelListScreen {
    Q_OBJECT
public:
    explicit ProductsViewLeft(QWidget* parent = nullptr);

    void onLoadedProdutcs(const QVariantList& rows);

protected:
    void rowChosen(const QVariant& row) override;
};

} // namespace pelmora
