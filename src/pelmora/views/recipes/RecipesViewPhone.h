#pragma once

#include "pelmora/views/components/LevelListScreen.h"

namespace pelmora {

// A list of the phone's recipe book: categories (loaded when the first list opens), a category's
// recipe types, a type's recipes; a recipe opens its page.
class RecipesViewPhone : public LevelListScreen {
    Q_OBJECT
public:
    explicit RecipesViewPhone(QWidget* parent = nullptr);

    void onFirstLoad(const QVariantList& rows);
    void onLoadedData(const QVariantList& rows);

protected:
    void rowChosen(const QVariant& row) override;

private:
    void loadFirst();
};

} // namespace pelmora
