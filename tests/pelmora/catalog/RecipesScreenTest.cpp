// The recipe book on real widgets: category, type and recipe on the phone and on the tablet in both
// orientations, the page written and shown on virtual time.
#include "pelmora/views/recipes/RecipesScreen.h"

#include "CatalogFixture.h"
#include "pelmora/control/RecipePageWriter.h"
#include "pelmora/model/Query.h"
#include "pelmora/views/Recipes.h"
#include "pelmora/views/components/PageArea.h"
#include "pelmora/views/recipes/RecipesPhoneSkin.h"
#include "pelmora/views/recipes/RecipesTabletSkin.h"
#include "pelmora/views/recipes/RecipesViewDetailsPhone.h"
#include "pelmora/views/recipes/RecipesViewRight.h"
#include "platform/SplitView.h"

#include <QFile>
#include <QLabel>
#include <QUrl>

using namespace pelmora;
using pelmora::test::CatalogFixture;

namespace {

// Literals are decoded as UTF-8, so that text typed in this source compares equal to the QString
// text of the widgets.
QString s(const char* text) {
    return QString::fromUtf8(text);
}

// The shipped road walked in every test: the first category, its first type, its first recipe.
struct Road {
    // Whole rows are kept, because the tests need both their ids for the queries and their labels
    // for the taps.
    QVariantMap category, type, recipe;
};

// Each query takes the ids of the rows picked before it, so the three must run in this order. An
// empty result makes value(0) an invalid variant and the row an empty map, which gives an empty
// label instead of a crash. The rows come straight from items(), and the later check that queued
// is 4 relies on these reads not being counted.
Road firstRoad(pelmora::test::ContentDbRunner& db) {
    Road r;
    r.category = db.items(Query::getRecipes()).value(0).toMap();
    r.type = db.items(Query::getBrandRecipeSelected(LevelChoice::idOf(r.category))).value(0).toMap();
    r.recipe =
        db.items(Query::getTypeRecipeSelected(LevelChoice::idOf(r.category), LevelChoice::idOf(r.type)))
            .value(0)
            .toMap();
    return r;
}

QString label(const QVariantMap& row) {
    return row.value(s("label")).toString();
}

TEST(PhoneRecipes, CategoryTypeRecipeThenThePageAndBackWithoutAQuery) {
    CatalogFixture fx(QSize(480, 800), 240.0);
    auto* screen = fx.open<RecipesScreen>();
    // The screen shows no title or bar of its own, as the navigator inside the skin brings the bar
    // whose title is checked below.
    EXPECT_TRUE(screen->title().isEmpty());
    EXPECT_FALSE(screen->actionBarVisible());
    platform::ScreenNavigator* nav = screen->findChild<RecipesPhoneSkin*>()->leftNav();
    // The list is filled by a query, so the held answer has to be delivered before its labels are
    // read.
    fx.answer();
    const Road road = firstRoad(*fx.runner);
    EXPECT_EQ(CatalogFixture::labels(CatalogFixture::listOf(nav)),
              CatalogFixture::labels(fx.runner->items(Query::getRecipes())));
    EXPECT_EQ(nav->actionBar()->title(), s("Receitas"));

    CatalogFixture::tap(CatalogFixture::listOf(nav), label(road.category));
    fx.answer();
    // The tap leaves the category id in a static member. The recipe query one level further down
    // needs that id as well as the id of the type.
    EXPECT_EQ(Recipes::RecipeCategory, LevelChoice::idOf(road.category));
    CatalogFixture::tap(CatalogFixture::listOf(nav), label(road.type));
    // The second tap lands while the query of the first is still waiting. Were it accepted, a
    // second recipe list would be pushed and the length would be 4, not the 3 of categories, types
    // and recipes.
    CatalogFixture::tap(CatalogFixture::listOf(nav), label(road.type));
    fx.answer();
    ASSERT_EQ(nav->length(), 3) << "a double tap pushes one list";
    CatalogFixture::tap(CatalogFixture::listOf(nav), label(road.recipe));
    fx.settle();
    auto* page = qobject_cast<RecipesViewDetailsPhone*>(nav->activeScreen());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title(), s("Receitas"));

    // One millisecond short of the delay and then exactly on it, which pins the moment of the
    // query from both sides.
    fx.advance(RecipesViewDetailsPhone::queryDelayMs - 1);
    EXPECT_EQ(fx.runner->waiting(), 0u) << "the recipe is asked for 300 ms after the page opens";
    fx.advance(1);
    EXPECT_EQ(fx.runner->waiting(), 1u);
    fx.answer();
    EXPECT_EQ(page->recipeName()->text(), label(road.recipe));
    // The picture is stored beside the page, so a relative image name in the page finds it.
    EXPECT_EQ(RecipePageView::RecipeHTML, fx.storageFile(s("recipe.html")));
    EXPECT_TRUE(QFile::exists(fx.storageFile(s("img.jpg"))));
    // Writing and showing are two steps: the files are already there, but the web view stays empty
    // until showDelayMs has passed.
    EXPECT_FALSE(WebView::hasContent());
    fx.advance(RecipePageView::showDelayMs);
    ASSERT_NE(fx.view(), nullptr);
    // Comparing the whole list of loads also proves that the page was loaded just once.
    EXPECT_EQ(fx.view()->loads, QStringList{QUrl::fromLocalFile(RecipePageView::RecipeHTML).toString()});
    EXPECT_EQ(fx.view()->viewport(), page->pageArea()->pageRect());
    // Another second of virtual time would bring out a timer that asks for the recipe again.
    fx.advance(1000);
    EXPECT_EQ(fx.runner->queued, 4) << "categories, types, recipes and the recipe once";

    auto* back = nav->actionBar()->findChild<QAbstractButton*>(s("btnBack"));
    ASSERT_NE(back, nullptr);
    // Going back uncovers the recipe list with the rows it already holds, so the query count must
    // stay at 4.
    QTest::mouseClick(back, Qt::LeftButton);
    fx.settle();
    EXPECT_FALSE(WebView::hasContent()) << "leaving the page unloads it";
    EXPECT_EQ(nav->length(), 3);
    EXPECT_EQ(fx.runner->queued, 4);
}

// The parameter is true for portrait and false for landscape.
class TabletRecipes : public ::testing::TestWithParam<bool> {};

TEST_P(TabletRecipes, TheRoadLoadsTheRightPaneAndClosesThePopUpInPortrait) {
    const bool portrait = GetParam();
    CatalogFixture fx(portrait ? QSize(800, 1280) : QSize(1280, 800), 160.0);
    auto* screen = fx.open<RecipesScreen>();
    auto* skin = screen->findChild<RecipesTabletSkin*>();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(RecipesTabletSkin::SPLIT_VIEW, skin->splitView());
    EXPECT_EQ(skin->currentState(), portrait ? s("portrait") : s("landscape")) << "after the first layout";
    fx.answer();
    // The pop-up is decided by a delayed check, so the clock has to pass that delay before its
    // state means anything. It opens in portrait and stays closed in landscape.
    fx.advance(SplitViewSkin::popUpCheckDelayMs);
    EXPECT_EQ(skin->isPopUpOpen(), portrait);
    const Road road = firstRoad(*fx.runner);
    platform::ListView* categories = CatalogFixture::listOf(skin->leftNav());
    EXPECT_EQ(CatalogFixture::labels(categories),
              CatalogFixture::labels(fx.runner->items(Query::getRecipes())));

    // The list is looked up again for the later taps, since each answer puts a new list on the
    // left navigator.
    CatalogFixture::tap(categories, label(road.category));
    fx.answer();
    CatalogFixture::tap(CatalogFixture::listOf(skin->leftNav()), label(road.type));
    fx.answer();
    CatalogFixture::tap(CatalogFixture::listOf(skin->leftNav()), label(road.recipe));
    // Checked before the answer: the tap itself closes the pop-up, not the arrival of the recipe.
    EXPECT_FALSE(skin->isPopUpOpen());
    fx.answer();
    RecipesViewRight* right = skin->rightPane();
    EXPECT_EQ(right->recipeName()->text(), label(road.recipe));
    fx.advance(RecipePageView::showDelayMs);
    ASSERT_NE(fx.view(), nullptr);
    EXPECT_EQ(fx.view()->viewport(), right->pageArea()->pageRect());

    // No rows leave the page as it was, and the pane keeps its page while it is covered.
    right->onLoadedData({});
    EXPECT_EQ(right->recipeName()->text(), label(road.recipe));
    // Covering the pane does not unload the page, unlike on the phone, where leaving the page
    // does.
    skin->rightNav()->pushScreen(new platform::Screen);
    EXPECT_TRUE(WebView::hasContent());
    skin->rightNav()->popScreen();
    // With the page loaded, opening the pop-up must leave a picture of it in htmlImage. When the
    // application turns inactive the pop-up closes, and the real view has to be attached
    // afterwards.
    if (portrait) {
        fx.view()->completeLoad();
        skin->showPopView();
        EXPECT_TRUE(skin->isPopUpOpen());
        EXPECT_FALSE(right->htmlImage()->pixmap().isNull());
        fx.lifecycle.setActive(false);
        EXPECT_FALSE(skin->isPopUpOpen());
        EXPECT_TRUE(fx.view()->isAttached());
    }
}

// The generator turns false and true into the readable suffixes Landscape and Portrait in the test
// names.
INSTANTIATE_TEST_SUITE_P(Orientations, TabletRecipes, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "Portrait" : "Landscape"; });

} // namespace
