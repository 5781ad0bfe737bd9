#include "pelmora/views/recipes/RecipesViewLeft.h"

#include "pelmora/model/Query.h"
#include "pelmora/views/Recipes.h"
#include "pelmora/views/recipes/RecipesTabletSkin.h"
#include "pelmora/views/recipes/RecipesViewRight.h"
#include "platform/ListView.h"
#include "platform/ScreenNavigator.h"
#include "platform/SplitView.h"
#include "trelix/util/RunLoop.h"

#include <QPointer>

namespace pelmora {

RecipesViewLeft::RecipesViewLeft(QWidget* parent)
    : LevelListScreen(QStringLiteral("Receitas"), false, parent) {
    setObjectName(QStringLiteral("RecipesViewLeft"));
    list()->setObjectName(QStringLiteral("listRecipes"));
    // The first list loads its categories as soon as it exists: in portrait it is hidden in the
    // pop-up, and its rows must be there when the pop-up opens.
    QPointer<RecipesViewLeft> self(this);
    trelix::RunLoop::current().post([self] {
        if (self)
            self->loadFirst();
    });
    connect(this, &platform::Screen::viewActivate, this, &RecipesViewLeft::loadFirst);
}

void RecipesViewLeft::loadFirst() {
    if (data().isValid())
        return;
    setData(Recipes::firstListData());
    runQuery(Query::getRecipes(), [this](const QVariantList& rows) { onFirstLoad(rows); });
}

void RecipesViewLeft::onFirstLoad(const QVariantList& rows) {
    showRows(rows);
}

void RecipesViewLeft::rowChosen(const QVariant& row) {
    const LevelChoice choice = Recipes::chooseRow(data(), row);
    if (choice.kind == LevelChoice::Kind::ListQuery) {
        runQuery(choice.sql, [this](const QVariantList& rows) { onLoadedData(rows); });
    } else if (choice.kind == LevelChoice::Kind::Open) {
        platform::SplitView* split = RecipesTabletSkin::SPLIT_VIEW;
        auto* right =
            split ? qobject_cast<RecipesViewRight*>(split->secondNavigator()->activeScreen()) : nullptr;
        if (right)
            right->loadData(choice.value.toInt());
    }
}

void RecipesViewLeft::onLoadedData(const QVariantList& rows) {
    auto* next = new RecipesViewLeft;
    next->setData(Recipes::nextListData(data(), rows));
    pushNext(next);
}

} // namespace pelmora
