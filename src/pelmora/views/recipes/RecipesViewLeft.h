#pragma once

#include "pelmora/views/components/LevelListScreen.h"

namespace pelmora {

// A list of the tablet's left pane: categories, recipe types, recipes; a recipe is loaded into the
// right pane.
class RecipesViewLeft : public LevelListScreen {
    Q_OBJECT
public:
    explicit RecipesViewLeft(QWidget* parent = nullptr);

    void onFirstLoad(const QVariantList& rows);
    void onLoadedData(const QVariantList& rows);

protected:
    void rowChosen(const QVariant& row) override;

private:
    void loadFirst();
};

} // namespace pelmora
