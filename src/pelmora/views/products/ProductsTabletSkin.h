#pragma once

#include "pelmora/views/components/SplitViewSkin.h"

#include <QPointer>

namespace pelmora {

class ProductsViewRight;

// The tablet's catalogue: `splitView` with `leftNav` of ProductsViewLeft lists and `rightNav`
// holding one ProductsViewRight, whose bar has the decoration "right", `listButton` and the menu.
class ProductsTabletSkin : public SplitViewSkin {
    Q_OBJECT
public:
    explicit ProductsTabletSkin(QWidget* parent = nullptr);

    // The split view of the catalogue now shown, which the right pane closes the pop-up of.
    static QPointer<platform::SplitView> SPLIT_VIEW;

    ProductsViewRight* rightPane() const { return right_; }

private:
    ProductsViewRight* right_;
};

} // namespace pelmora
