// Every level of the catalogue and the recipe book with the desktop page view, on a phone, a tablet
// and a turned tablet: each list has rows, and the pages fit their width (no sideways scrolling).
// With PELMORA_SCREENSHOT_DIR set, a picture of every level is written there.
#include "CatalogFixture.h"
#include "pelmora/control/DesktopWebView.h"
#include "pelmora/control/RichTextPage.h"
#include "pelmora/views/components/LevelListScreen.h"
#include "pelmora/views/components/SearchField.h"
#include "pelmora/views/products/ProductsPhoneSkin.h"
#include "pelmora/views/products/ProductsScreen.h"
#include "pelmora/views/products/ProductsTabletSkin.h"
#include "pelmora/views/products/ProductsViewRight.h"
#include "pelmora/views/recipes/RecipePageView.h"
#include "pelmora/views/recipes/RecipesPhoneSkin.h"
#include "pelmora/views/recipes/RecipesScreen.h"
#include "pelmora/views/recipes/RecipesTabletSkin.h"
#include "platform/SplitView.h"
#include "platform/TabBar.h"
#include "platform/TabbedNavigator.h"
#include "platform/TextInput.h"

#include <QScrollBar>
#include <QTextDocument>

using namespace pelmora;
using pelmora::test::CatalogFixture;

namespace {

QString s(const char* text) {
    return QString::fromUtf8(text);
}

struct Device {
    const char* name;
    QSize pixels;
    double dpi;
};
// The name goes into the trace and the picture file names. The two tablets share one dpi and swap
// width and height, so only the turned one reaches the portrait steps of the tests.
const Device devices[] = {
    {"phone", {480, 800}, 240.0}, {"tablet", {1280, 800}, 160.0}, {"tablet-portrait", {800, 1280}, 160.0}};

// The page now shown fits its view and shows its picture.
void expectPageShown(const char* what) {
    // The cast gives null when there is no native view and also when the fixture was built with
    // the recording fake, so callers must pass true for realWebView. A failed ASSERT leaves only
    // this helper; the calling test goes on with its next step.
    auto* view = dynamic_cast<DesktopWebView*>(WebView::nativeView());
    ASSERT_NE(view, nullptr) << what;
    ASSERT_TRUE(view->isAttached()) << what;
    RichTextPage* page = view->page();
    ASSERT_NE(page, nullptr) << what;
    EXPECT_FALSE(page->toPlainText().trimmed().isEmpty()) << what;
    // The document's width is fractional and the viewport's is whole, so one pixel is allowed: in
    // a viewport of 320, a document of 320.6 passes and one of 321.5 fails.
    EXPECT_LE(page->document()->size().width(), page->viewport()->width() + 1)
        << what << ": wider than its view";
    EXPECT_EQ(page->horizontalScrollBar()->maximum(), 0) << what << ": scrolls sideways";
}

// Taps the first row of the list (or the named one) and answers its query.
void tapAndAnswer(CatalogFixture& fx, platform::ScreenNavigator* nav, const QString& label = {}) {
    // The list is taken from the screen that is active now, because each level pushes a screen
    // with a list of its own. The row count is asserted before first() is called, which must not
    // run on an empty list. Where rows share a label, the topmost is tapped.
    platform::ListView* list = CatalogFixture::listOf(nav);
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->count(), 0);
    CatalogFixture::tap(list, label.isEmpty() ? CatalogFixture::labels(list).first() : label);
    fx.answer();
}

TEST(CatalogPages, EveryProductLevelOnEveryDevice) {
    for (const Device& d : devices) {
        SCOPED_TRACE(d.name);
        // The fixture lives for one pass of the loop. Its destructor, which also runs on the
        // continue below, resets the shared handles and the web view before the next device is set
        // up.
        CatalogFixture fx(d.pixels, d.dpi, true);
        auto* screen = fx.open<ProductsScreen>();
        const QString prefix = s("products-") + QString::fromLatin1(d.name) + s("-");
        if (auto* phone = screen->findChild<ProductsPhoneSkin*>()) {
            platform::ScreenNavigator* nav = phone->nav();
            fx.shot(prefix + s("1-filters"));
            tapAndAnswer(fx, nav, s("Situação Clínica"));
            fx.shot(prefix + s("2-values"));
            tapAndAnswer(fx, nav);
            fx.shot(prefix + s("3-products"));
            tapAndAnswer(fx, nav);
            fx.shot(prefix + s("4-sections"));
            // A section row opens its page without a query, so the drain inside this call may find
            // nothing to do.
            tapAndAnswer(fx, nav, s("Produto"));
            // The page is shown by delayed calls, which settle() alone does not release; virtual
            // time has to pass first.
            fx.advance(1000);
            fx.settle();
            expectPageShown("product page");
            fx.expectNamed("product page");
            fx.shot(prefix + s("5-page"));
            continue;
        }
        auto* skin = screen->findChild<ProductsTabletSkin*>();
        ASSERT_NE(skin, nullptr);
        fx.advance(SplitViewSkin::popUpCheckDelayMs);
        fx.shot(prefix + s("1-filters"));
        // The pop-up opens by itself only in portrait, once the check delay has passed. In
        // landscape it is still closed here, so showPopView() runs there too.
        if (!skin->isPopUpOpen())
            skin->showPopView();
        tapAndAnswer(fx, skin->leftNav(), s("Situação Clínica"));
        fx.shot(prefix + s("2-values"));
        tapAndAnswer(fx, skin->leftNav());
        fx.shot(prefix + s("3-products"));
        tapAndAnswer(fx, skin->leftNav());
        fx.advance(1000);
        fx.settle();
        expectPageShown("product description");
        fx.shot(prefix + s("4-product"));
        // Tabs count from zero in the order of the sections, so 3 is the nutrition information.
        QTest::mouseClick(skin->rightPane()->tabs()->tabBar()->tabButton(3), Qt::LeftButton);
        fx.advance(1000);
        fx.settle();
        expectPageShown("nutrition information");
        fx.expectNamed("product tabs");
        fx.shot(prefix + s("5-nutrition"));
        if (skin->splitView()->isPortrait()) {
            skin->showPopView();
            ASSERT_TRUE(skin->isPopUpOpen());
            EXPECT_FALSE(WebView::nativeView()->isAttached());
            fx.expectNamed("product list pop-up");
            fx.shot(prefix + s("6-popup"));
        }
    }
}

TEST(CatalogPages, EveryRecipeLevelOnEveryDevice) {
    for (const Device& d : devices) {
        SCOPED_TRACE(d.name);
        CatalogFixture fx(d.pixels, d.dpi, true);
        auto* screen = fx.open<RecipesScreen>();
        // Answers what the screen queued on opening, before the first row is tapped. The filters
        // of the products test need no such step.
        fx.answer();
        const QString prefix = s("recipes-") + QString::fromLatin1(d.name) + s("-");
        platform::ScreenNavigator* nav = nullptr;
        // Stays null on the phone, and the later steps use that to skip the pop-up.
        RecipesTabletSkin* skin = screen->findChild<RecipesTabletSkin*>();
        if (auto* phone = screen->findChild<RecipesPhoneSkin*>())
            nav = phone->leftNav();
        else
            nav = skin->leftNav();
        if (skin) {
            fx.advance(SplitViewSkin::popUpCheckDelayMs);
            if (!skin->isPopUpOpen())
                skin->showPopView();
        }
        fx.shot(prefix + s("1-categories"));
        tapAndAnswer(fx, nav);
        fx.shot(prefix + s("2-types"));
        tapAndAnswer(fx, nav);
        fx.expectNamed("recipe list");
        fx.shot(prefix + s("3-recipes"));
        tapAndAnswer(fx, nav);
        fx.advance(1000);
        // A query queued by a delayed call of the first second is answered here, and the delays
        // that its handler starts run out in the second one.
        fx.answer();
        fx.advance(1000);
        fx.settle();
        expectPageShown("recipe page");
        fx.expectNamed("recipe page");
        fx.shot(prefix + s("4-recipe"));
        if (skin && skin->splitView()->isPortrait()) {
            skin->showPopView();
            ASSERT_TRUE(skin->isPopUpOpen());
            fx.shot(prefix + s("5-popup"));
        }
    }
}

// Types a search into the first list of the navigator (after what it holds) and answers it: the
// list shows rows, or none.
void searchAndAnswer(CatalogFixture& fx, platform::ScreenNavigator* nav, const QString& text,
                     bool found = true) {
    auto* first = qobject_cast<LevelListScreen*>(nav->screenAt(0));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->searchField(), nullptr);
    first->searchField()->input()->clear();
    QTest::keyClicks(first->searchField()->input(), text);
    fx.answer();
    EXPECT_EQ(first->list()->count() > 0, found) << text.toStdString();
}

// A section opened for a search: the navigator whose first list holds the field, and the tablet's
// split view (none on the phone).
struct OpenedSection {
    platform::ScreenNavigator* nav = nullptr;
    SplitViewSkin* skin = nullptr;
};

OpenedSection openProducts(CatalogFixture& fx) {
    auto* screen = fx.open<ProductsScreen>();
    if (auto* phone = screen->findChild<ProductsPhoneSkin*>())
        return {phone->nav(), nullptr};
    auto* skin = screen->findChild<ProductsTabletSkin*>();
    return {skin ? skin->leftNav() : nullptr, skin};
}

OpenedSection openRecipes(CatalogFixture& fx) {
    auto* screen = fx.open<RecipesScreen>();
    fx.answer();
    if (auto* phone = screen->findChild<RecipesPhoneSkin*>())
        return {phone->leftNav(), nullptr};
    auto* skin = screen->findChild<RecipesTabletSkin*>();
    return {skin ? skin->leftNav() : nullptr, skin};
}

// One section's search walk, with the names its checks and pictures take.
struct SearchWalk {
    const char* section; // the pictures' prefix
    OpenedSection (*open)(CatalogFixture&);
    const char* found;      // a text that finds rows
    const char* none;       // one that finds none, tried on the phone (nullptr: none tried)
    const char* results;    // the list of results, for the accessible names
    const char* result;     // the result opened on a tablet
    const char* resultShot; // that result's picture, after "<section>-<device>"
};
const SearchWalk searchWalks[] = {
    {"products", openProducts, "renal", "xarope", "product search", "product found", "-search-product"},
    {"recipes", openRecipes, "vitavez", nullptr, "recipe search", "recipe found", "-search-recipe"},
};

// Both sections searching on every device: the results under the field, a result opened.
TEST(CatalogPages, SearchingBothSectionsOnEveryDevice) {
    for (const Device& d : devices) {
        for (const SearchWalk& walk : searchWalks) {
            SCOPED_TRACE(std::string(d.name) + " " + walk.section);
            const QString prefix = s(walk.section) + s("-") + QString::fromLatin1(d.name);
            CatalogFixture fx(d.pixels, d.dpi, true);
            const OpenedSection opened = walk.open(fx);
            ASSERT_NE(opened.nav, nullptr);
            if (opened.skin) {
                fx.advance(SplitViewSkin::popUpCheckDelayMs);
                if (!opened.skin->isPopUpOpen())
                    opened.skin->showPopView();
            }
            searchAndAnswer(fx, opened.nav, s(walk.found));
            fx.expectNamed(walk.results);
            fx.shot(prefix + s("-search"));
            if (!opened.skin && walk.none) {
                searchAndAnswer(fx, opened.nav, s(walk.none), false);
                fx.shot(prefix + s("-search-none"));
                searchAndAnswer(fx, opened.nav, s(walk.found));
            }
            if (opened.skin) {
                tapAndAnswer(fx, opened.nav);
                fx.advance(1000);
                fx.settle();
                expectPageShown(walk.result);
                fx.shot(prefix + s(walk.resultShot));
            }
        }
    }
}

} // namespace
