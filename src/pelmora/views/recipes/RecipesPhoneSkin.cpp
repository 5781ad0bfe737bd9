/*
 * Fills the phone's recipe section with one navigator and pushes the searchable first list into
 * it; deeper levels are not built here.
 */
#include "pelmora/views/recipes/RecipesPhoneSkin.h"

#include "pelmora/views/ContentSearch.h"
#include "pelmora/views/components/BrowserBar.h"
#include "pelmora/views/recipes/RecipesViewPhone.h"
#include "platform/ScreenNavigator.h"

#include <QVBoxLayout>

namespace pelmora {

RecipesPhoneSkin::RecipesPhoneSkin(QWidget* parent)
    : QWidget(parent), leftNav_(new platform::ScreenNavigator(this)) {
    setObjectName(QStringLiteral("RecipesPhoneSkin"));
    leftNav_->setObjectName(QStringLiteral("leftNav"));
    BrowserBar::decorate(leftNav_, QStringLiteral("info"));
    auto* layout = new QVBoxLayout(this);
    // Layouts take default margins from the style; zero lets the navigator reach the skin's edges.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(leftNav_);
    auto* first = new RecipesViewPhone;
    first->enableSearch(ContentSearch::recipes(first));
    leftNav_->pushScreen(first);
}

} // namespace pelmora
