#pragma once

#include "pelmora/views/components/SplitViewSkin.h"

#include <QPointer>

namespace pelmora {

class RecipesViewRight;

// The tablet's recipe book: `splitView` with `leftNav` of RecipesViewLeft lists and `rightNav`
// holding one RecipesViewRight; state "normal" until the first resize.
class RecipesTabletSkin : public SplitViewSkin {
    Q_OBJECT
public:
    explicit RecipesTabletSkin(QWidget* parent = nullptr);

    // The split view of the recipe book now shown, which the right pane closes the pop-up of.
    static QPointer<platform::SplitView> SPLIT_VIEW;

    RecipesViewRight* rightPane() const { return right_; }

private:
    RecipesViewRight* right_;
};

} // namespace pelmora
