#include "pelmora/views/recipes/RecipesList.h"

#include "pelmora/model/Query.h"
#include "pelmora/views/Recipes.h"
#include "platform/ListView.h"
#include "trelix/util/RunLoop.h"

#include <QPointer>

namespace pelmora {

RecipesList::RecipesList(bool withMenuButton, QWidget* parent)
    : LevelListScreen(QStringLiteral("Receitas"), withMenuButton, parent) {
    list()->setObjectName(QStringLiteral("listRecipes"));
    // The first list loads its categories as soon as it exists (pushed lists have their data by
    // then): on a turned tablet it is hidden in the pop-up, and its rows must be there when it opens.
    QPointer<RecipesList> self(this);
    trelix::RunLoop::current().post([self] {
        if (self)
            self->loadFirst();
    });
    connect(this, &platform::Screen::viewActivate, this, &RecipesList::loadFirst);
}

void RecipesList::loadFirst() {
    // A list without data is the first: it loads the categories once.
    if (data().isValid())
        return;
    setData(Recipes::firstListData());
    runQuery(Query::getRecipes(), [this](const QVariantList& rows) { onFirstLoad(rows); });
}

void RecipesList::onFirstLoad(const QVariantList& rows) {
    showRows(rows);
}

void RecipesList::rowChosen(const QVariant& row) {
    const LevelChoice choice = Recipes::chooseRow(choiceData(), row);
    if (choice.kind == LevelChoice::Kind::ListQuery)
        runQuery(choice.sql, [this](const QVariantList& rows) { onLoadedData(rows); });
    else if (choice.kind == LevelChoice::Kind::Open)
        openRecipe(choice.value.toInt());
}

void RecipesList::onLoadedData(const QVariantList& rows) {
    RecipesList* next = newList();
    next->setData(Recipes::nextListData(data(), rows));
    pushNext(next);
}

} // namespace pelmora
