/*
 * Builds the tablet's recipe book with lists in the left navigator and one recipe pane in the
 * right. The constructor publishes its split view in the static SPLIT_VIEW, so the newest skin
 * made is the one found there.
 */
#include "pelmora/views/recipes/RecipesTabletSkin.h"

#include "pelmora/views/ContentSearch.h"
#include "pelmora/views/SectionScreen.h"
#include "pelmora/views/components/BrowserBar.h"
#include "pelmora/views/recipes/RecipesViewLeft.h"
#include "pelmora/views/recipes/RecipesViewRight.h"
#include "platform/ScreenNavigator.h"
#include "platform/SplitView.h"

namespace pelmora {

// Guarded pointer: null before the first skin is made and after the published split view is
// destroyed.
QPointer<platform::SplitView> RecipesTabletSkin::SPLIT_VIEW;

RecipesTabletSkin::RecipesTabletSkin(QWidget* parent)
    : SplitViewSkin(QStringLiteral("normal"), parent), right_(new RecipesViewRight) {
    setObjectName(QStringLiteral("RecipesTabletSkin"));
    SPLIT_VIEW = splitView();
    BrowserBar::decorate(leftNav(), QStringLiteral("info"));
    BrowserBar::decorate(rightNav(), QStringLiteral("right"));
    right_->setNavigationContent(listButtonHolder());
    right_->setActionContent(SectionScreen::createMenuButton());
    auto* first = new RecipesViewLeft;
    first->enableSearch(ContentSearch::recipes(first));
    leftNav()->pushScreen(first);
    rightNav()->pushScreen(right_);
    // Captured in place of the skin, so the provider yields nullptr after the pane is destroyed.
    QPointer<RecipesViewRight> right(right_);
    setPageAreaProvider([right]() -> PageArea* { return right ? right->pageArea() : nullptr; });
}

} // namespace pelmora
