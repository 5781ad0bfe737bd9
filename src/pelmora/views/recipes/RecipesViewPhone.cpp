#include "pelmora/views/recipes/RecipesViewPhone.h"

#include "pelmora/model/Query.h"
#include "pelmora/views/Recipes.h"
#include "pelmora/views/recipes/RecipesViewDetailsPhone.h"
#include "platform/ListView.h"
#include "trelix/util/RunLoop.h"

#include <QPointer>

namespace pelmora {

RecipesViewPhone::RecipesViewPhone(QWidget* parent)
    : LevelListScreen(QStringLiteral("Receitas"), true, parent) {
    setObjectName(QStringLiteral("RecipesViewPhone"));
    list()->setObjectName(QStringLiteral("listRecipes"));
    // The first list loads its categories once it exists (pushed lists have their data by then).
    QPointer<RecipesViewPhone> self(this);
    trelix::RunLoop::current().post([self] {
        if (self)
            self->loadFirst();
    });
}

void RecipesViewPhone::loadFirst() {
    // A list opened without data is the first: it loads the categories once.
    if (data().isValid())
        return;
    setData(Recipes::firstListData());
    runQuery(Query::getRecipes(), [this](const QVariantList& rows) { onFirstLoad(rows); });
}

void RecipesViewPhone::onFirstLoad(const QVariantList& rows) {
    showRows(rows);
}

void RecipesViewPhone::rowChosen(const QVariant& row) {
    const LevelChoice choice = Recipes::chooseRow(data(), row);
    if (choice.kind == LevelChoice::Kind::ListQuery) {
        runQuery(choice.sql, [this](const QVariantList& rows) { onLoadedData(rows); });
    } else if (choice.kind == LevelChoice::Kind::Open) {
        auto* page = new RecipesViewDetailsPhone;
        page->setData(choice.value);
        pushNext(page);
    }
}

void RecipesViewPhone::onLoadedData(const QVariantList& rows) {
    auto* next = new RecipesViewPhone;
    next->setData(Recipes::nextListData(data(), rows));
    pushNext(next);
}

} // namespace pelmora
