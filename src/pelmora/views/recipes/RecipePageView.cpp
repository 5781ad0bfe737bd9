/*
 * Takes a recipe from id to page: queryRecipe fetches the rows, and onLoadedData keeps the first,
 * sets the heading, has RecipePageWriter prepare the page and hands its path to the page area for
 * a delayed load. The path is static, so it is shared by the recipe pages.
 */
#include "pelmora/views/recipes/RecipePageView.h"

#include "pelmora/control/GuardedQuery.h"
#include "pelmora/control/RecipePageWriter.h"
#include "pelmora/control/WebView.h"
#include "pelmora/model/Query.h"
#include "pelmora/views/components/PageArea.h"
#include "pelmora/views/popups/PickerItems.h"

#include <QLabel>
#include <QPointer>

namespace pelmora {

QString RecipePageView::RecipeHTML;

RecipePageView::RecipePageView(QWidget* parent) : platform::Screen(parent), page_(this, "recipeName") {
    setTitle(QStringLiteral("Receitas"));
}

RecipePageView::~RecipePageView() = default;

void RecipePageView::queryRecipe(std::int32_t id) {
    QPointer<RecipePageView> self(this);
    GuardedQuery::run(this, Query::queryRecipeSelected(id), [self](const trelix::Value& rows) {
        if (self)
            self->onLoadedData(PickerItems::fromRows(rows));
    });
}

void RecipePageView::onLoadedData(const QVariantList& rows) {
    if (rows.isEmpty())
        return;
    recipe_ = rows.first().toMap();
    recipeName()->setText(recipe_.value(QStringLiteral("nm_receita")).toString());
    // The page is prepared for the stage's width; while there is no stage, this screen's top-level
    // window supplies it.
    const QWidget* stage = WebView::stage() ? WebView::stage() : window();
    RecipeHTML = RecipePageWriter::prepareHTML(recipe_, stage->width());
    // With an empty path nothing is loaded, though the name and recipe_ have already changed.
    if (!RecipeHTML.isEmpty())
        pageArea()->loadLater(RecipeHTML, showDelayMs);
}

} // namespace pelmora
