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
const Device devices[] = {
    {"phone", {480, 800}, 240.0}, {"tablet", {1280, 800}, 160.0}, {"tablet-portrait", {800, 1280}, 160.0}};

// The page now shown fits its view and shows its picture.
void expectPageShown(const char* what) {
    auto* view = dynamic_cast<DesktopWebView*>(WebView::nativeView());
    ASSERT_NE(view, nullptr) << what;
    ASSERT_TRUE(view->isAttached()) << what;
    RichTextPage* page = view->page();
    ASSERT_NE(page, nullptr) << what;
    EXPECT_FALSE(page->toPlainText().trimmed().isEmpty()) << what;
    EXPECT_LE(page->document()->size().width(), page->viewport()->width() + 1)
        << what << ": wider than its view";
    EXPECT_EQ(page->horizontalScrollBar()->maximum(), 0) << what << ": scrolls sideways";
}

// Taps the first row of the list (or the named one) and answers its query.
void tapAndAnswer(CatalogFixture& fx, platform::ScreenNavigator* nav, const QString& label = {}) {
    platform::ListView* list = CatalogFixture::listOf(nav);
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->count(), 0);
    CatalogFixture::tap(list, label.isEmpty() ? CatalogFixture::labels(list).first() : label);
    fx.answer();
}

TEST(CatalogPages, EveryProductLevelOnEveryDevice) {
    for (const Device& d : devices) {
        SCOPED_TRACE(d.name);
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
            tapAndAnswer(fx, nav, s("Produto"));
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
        fx.answer();
        const QString prefix = s("recipes-") + QString::fromLatin1(d.name) + s("-");
        platform::ScreenNavigator* nav = nullptr;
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

// Both sections searching on every device: the results under the field, a result opened.
TEST(CatalogPages, SearchingBothSectionsOnEveryDevice) {
    for (const Device& d : devices) {
        SCOPED_TRACE(d.name);
        const QString device = QString::fromLatin1(d.name);
        {
            CatalogFixture fx(d.pixels, d.dpi, true);
            auto* screen = fx.open<ProductsScreen>();
            platform::ScreenNavigator* nav = nullptr;
            auto* skin = screen->findChild<ProductsTabletSkin*>();
            if (auto* phone = screen->findChild<ProductsPhoneSkin*>())
                nav = phone->nav();
            else
                nav = skin->leftNav();
            if (skin) {
                fx.advance(SplitViewSkin::popUpCheckDelayMs);
                if (!skin->isPopUpOpen())
                    skin->showPopView();
            }
            searchAndAnswer(fx, nav, s("renal"));
            fx.expectNamed("product search");
            fx.shot(s("products-") + device + s("-search"));
            if (!skin) {
                searchAndAnswer(fx, nav, s("xarope"), false);
                fx.shot(s("products-") + device + s("-search-none"));
                searchAndAnswer(fx, nav, s("renal"));
            }
            if (skin) {
                tapAndAnswer(fx, nav);
                fx.advance(1000);
                fx.settle();
                expectPageShown("product found");
                fx.shot(s("products-") + device + s("-search-product"));
            }
        }
        {
            CatalogFixture fx(d.pixels, d.dpi, true);
            auto* screen = fx.open<RecipesScreen>();
            fx.answer();
            platform::ScreenNavigator* nav = nullptr;
            auto* skin = screen->findChild<RecipesTabletSkin*>();
            if (auto* phone = screen->findChild<RecipesPhoneSkin*>())
                nav = phone->leftNav();
            else
                nav = skin->leftNav();
            if (skin) {
                fx.advance(SplitViewSkin::popUpCheckDelayMs);
                if (!skin->isPopUpOpen())
                    skin->showPopView();
            }
            searchAndAnswer(fx, nav, s("vitavez"));
            fx.expectNamed("recipe search");
            fx.shot(s("recipes-") + device + s("-search"));
            if (skin) {
                tapAndAnswer(fx, nav);
                fx.advance(1000);
                fx.settle();
                expectPageShown("recipe found");
                fx.shot(s("recipes-") + device + s("-search-recipe"));
            }
        }
    }
}

} // namespace
