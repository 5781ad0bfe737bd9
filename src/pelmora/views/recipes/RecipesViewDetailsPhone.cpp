/*
 * Waits for a recipe id as screen data, then after a short delay starts the query inherited from
 * RecipePageView, which shows the result.
 */
#include "pelmora/views/recipes/RecipesViewDetailsPhone.h"

#include "pelmora/views/SectionScreen.h"
#include "pelmora/views/components/BackButton.h"
#include "pelmora/views/components/PageArea.h"

#include <QPointer>

namespace pelmora {

RecipesViewDetailsPhone::RecipesViewDetailsPhone(QWidget* parent) : RecipePageView(parent) {
    setObjectName(QStringLiteral("RecipesViewDetailsPhone"));
    setActionContent(SectionScreen::createMenuButton());
    pageArea()->setUnloadOnDeactivate(true);
    connect(this, &platform::Screen::dataChanged, this, &RecipesViewDetailsPhone::onData);
    connect(this, &platform::Screen::viewActivate, this, &RecipesViewDetailsPhone::addBarButtons);
}

// Runs on activation, when the navigator that the back button needs is there. A button already
// present is kept, so coming back to the page adds no second one.
void RecipesViewDetailsPhone::addBarButtons() {
    if (!navigationContent() && navigator())
        setNavigationContent(new BackButton(navigator()));
}

void RecipesViewDetailsPhone::onData() {
    bool ok = false;
    const qlonglong id = data().toLongLong(&ok);
    // Data that does not convert to an integer starts no query.
    if (!ok)
        return;
    QPointer<RecipesViewDetailsPhone> self(this);
    pageArea()->later(
        [self, id] {
            if (self)
                self->queryRecipe(static_cast<std::int32_t>(id));
        },
        queryDelayMs);
}

} // namespace pelmora
