// The catalogue on real widgets: the phone's five levels, the tablet's two panes, pages on virtual
// time, and the double-tap and failure guards of the lists.
#include "pelmora/views/products/ProductsScreen.h"

#include "CatalogFixture.h"
#include "pelmora/model/Query.h"
#include "pelmora/views/components/PageArea.h"
#include "pelmora/views/products/ProductDetails.h"
#include "pelmora/views/products/ProductsPhoneSkin.h"
#include "pelmora/views/products/ProductsTabletSkin.h"
#include "pelmora/views/products/ProductsViewRight.h"
#include "platform/SplitView.h"
#include "platform/TabBar.h"
#include "platform/TabbedNavigator.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QUrl>

using namespace pelmora;
using pelmora::test::CatalogFixture;

namespace {

QString s(const char* text) {
    return QString::fromUtf8(text);
}

// A file that cannot be opened reads as an empty string, so a check for some text in it fails as
// it would on a wrong page.
QString fileText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Each test gets a fresh fixture with the products screen open on its first list, where
// nav->length() is 1. An emulated screen of this size must yield the phone skin, or SetUp stops
// the test.
class PhoneCatalogue : public ::testing::Test {
protected:
    void SetUp() override {
        screen = fx.open<ProductsScreen>();
        skin = screen->findChild<ProductsPhoneSkin*>();
        ASSERT_NE(skin, nullptr);
        nav = skin->nav();
    }
    // Looked up on every call, because each level has its own screen and a kept pointer would
    // still name the list of an earlier one.
    platform::ListView* list() const { return CatalogFixture::listOf(nav); }
    QAbstractButton* button(const char* name) const {
        return nav->actionBar()->findChild<QAbstractButton*>(QString::fromLatin1(name));
    }

    CatalogFixture fx{QSize(480, 800), 240.0};
    ProductsScreen* screen = nullptr;
    ProductsPhoneSkin* skin = nullptr;
    platform::ScreenNavigator* nav = nullptr;
};

// Walks filters, brands, products, sections and page, so nav->length() grows from 1 to 5. The
// brand and product lists are compared with the rows that the same queries give when run directly.
TEST_F(PhoneCatalogue, FiltersValuesProductsSectionsThenThePageAndBackWithoutAQuery) {
    EXPECT_FALSE(screen->actionBarVisible());
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(CatalogFixture::labels(list()), CatalogFixture::labels(Products::filters()));
    EXPECT_EQ(button("btnBack"), nullptr) << "no way back from the first list";
    ASSERT_NE(button("btnMenu"), nullptr);

    CatalogFixture::tap(list(), s("Marca de Produto"));
    fx.answer();
    ASSERT_EQ(nav->length(), 2);
    // items() runs the statement at once and past the queue, so it raises statements but leaves
    // queued and the waiting queries alone.
    const QVariantList brands = fx.runner->items(Query::getProductBrand());
    EXPECT_EQ(CatalogFixture::labels(list()), CatalogFixture::labels(brands));

    const QVariantMap brand = brands.first().toMap();
    CatalogFixture::tap(list(), brand.value(s("label")).toString());
    fx.answer();
    ASSERT_EQ(nav->length(), 3);
    const QVariantList products = fx.runner->items(Query::getProductBrandSelected(LevelChoice::idOf(brand)));
    EXPECT_EQ(CatalogFixture::labels(list()), CatalogFixture::labels(products));

    const QVariantMap product = products.first().toMap();
    CatalogFixture::tap(list(), product.value(s("label")).toString());
    fx.answer();
    ASSERT_EQ(nav->length(), 4);
    EXPECT_EQ(CatalogFixture::labels(list()), (QStringList{s("Produto"), s("Indicações"), s("Conservação"),
                                                           s("Informações Nutricionais"), s("Modo de Uso")}));

    CatalogFixture::tap(list(), s("Informações Nutricionais"));
    fx.settle();
    auto* page = qobject_cast<ProductDetails*>(nav->activeScreen());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isPhone());
    EXPECT_TRUE(page->actionBarVisible());
    EXPECT_NE(button("btnBack"), nullptr);
    // Stops one millisecond short of the delay and then passes the last one, which pins the moment
    // the page gets its name. This relies on settle() not using up any of the delay.
    fx.advance(ProductDetails::phoneDelayMs - 1);
    EXPECT_TRUE(page->lbl()->text().isEmpty());
    fx.advance(1);
    EXPECT_EQ(page->lbl()->text(), product.value(s("label")).toString());
    EXPECT_EQ(ProductDetails::ProductHTML, fx.storageFile(s("product.html")));
    EXPECT_TRUE(fileText(ProductDetails::ProductHTML).contains(s("<table")));
    // The page comes in two steps: after phoneDelayMs its file is written and its name set, and
    // only after a further showDelayMs does the web view load that file.
    EXPECT_FALSE(WebView::hasContent());
    fx.advance(ProductDetails::showDelayMs);
    ASSERT_NE(fx.view(), nullptr);
    // Comparing the whole list of loads also proves that the page was loaded once and not twice.
    EXPECT_EQ(fx.view()->loads, QStringList{QUrl::fromLocalFile(ProductDetails::ProductHTML).toString()});
    EXPECT_EQ(fx.view()->viewport(), page->pageArea()->pageRect());
    EXPECT_EQ(fx.view()->viewport().bottom(), fx.stage->rectOnStage(page).bottom());

    // Back to the sections: the page is unloaded, and every list comes back without a statement.
    const int statements = fx.runner->queued;
    // The page is the fifth screen, so three steps back give 4, 3 and 2 and end on the brands. The
    // page must be gone from the web view after the first of them.
    for (int expected = 4; expected >= 2; --expected) {
        QTest::mouseClick(button("btnBack"), Qt::LeftButton);
        fx.settle();
        EXPECT_EQ(nav->length(), expected);
        EXPECT_FALSE(WebView::hasContent());
    }
    EXPECT_EQ(CatalogFixture::labels(list()), CatalogFixture::labels(brands));
    EXPECT_EQ(fx.runner->queued, statements);
}

TEST_F(PhoneCatalogue, AllProductsSkipsTheValuesAndADoubleTapPushesOneScreen) {
    CatalogFixture::tap(list(), s("Todos os Produtos"));
    // Nothing is drained between the two taps, so the first query is still waiting when the second
    // tap arrives.
    CatalogFixture::tap(list(), s("Todos os Produtos"));
    EXPECT_EQ(fx.runner->waiting(), 1u) << "the second tap waits for the first query";
    fx.answer();
    ASSERT_EQ(nav->length(), 2);
    EXPECT_EQ(CatalogFixture::labels(list()),
              CatalogFixture::labels(fx.runner->items(Query::getAllProducts())));

    const QString first = CatalogFixture::labels(list()).first();
    CatalogFixture::tap(list(), first);
    fx.answer();
    // A brand's product would bring its sections at length 4; without the level of values they
    // come at 3.
    EXPECT_EQ(nav->length(), 3) << "the product's sections come right after all products";
}

TEST_F(PhoneCatalogue, AScreenReaderReadsTheListAndOpensARowThroughItsAction) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(list());
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->role(), QAccessible::List);
    EXPECT_EQ(reader->text(QAccessible::Name), s("Produtos"));
    // The four filters are the children, counted from zero, so child 3 is the last one, all
    // products.
    ASSERT_EQ(reader->childCount(), 4);
    QAccessibleInterface* row = reader->child(3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->role(), QAccessible::ListItem);
    EXPECT_EQ(row->text(QAccessible::Name), s("Todos os Produtos"));
    ASSERT_NE(row->actionInterface(), nullptr);
    // Pressing through the accessibility interface must queue the same query as a tap, so it is
    // answered in the same way.
    row->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    fx.answer();
    EXPECT_EQ(nav->length(), 2);
    EXPECT_EQ(CatalogFixture::labels(list()),
              CatalogFixture::labels(fx.runner->items(Query::getAllProducts())));
}

TEST_F(PhoneCatalogue, AFailedQueryLeavesTheListWhereItWasAndUsable) {
    // The mark is used up by the next query that drain() takes, so the first tap fails and the
    // second, identical one gets its rows. The list must accept that second tap although the
    // success handler of the first never ran.
    fx.runner->failNext = true;
    CatalogFixture::tap(list(), s("Situação Clínica"));
    fx.answer();
    EXPECT_EQ(nav->length(), 1);
    CatalogFixture::tap(list(), s("Situação Clínica"));
    fx.answer();
    EXPECT_EQ(nav->length(), 2) << "a failure does not leave a dead list";
}

TEST_F(PhoneCatalogue, LeavingThePageBeforeItsDelaysEndShowsNothing) {
    auto* page = new ProductDetails;
    // The page is filled by hand with the same two keys that choosing a section row delivers, so
    // no list or query is involved.
    page->setData(QVariantMap{{s("phoneData"), s("<p>Texto</p>")}, {s("productName"), s("Produto X")}});
    nav->pushScreen(page);
    fx.settle();
    // Ends the first delay only. The page is then left while the second one is pending, and twice
    // that delay passes to give a call that was not cancelled the time to show itself.
    fx.advance(ProductDetails::phoneDelayMs);
    QTest::mouseClick(button("btnBack"), Qt::LeftButton);
    fx.settle();
    fx.advance(ProductDetails::showDelayMs * 2);
    EXPECT_FALSE(WebView::hasContent());
    // Stronger than having no content: no native view was even created.
    EXPECT_EQ(WebView::nativeView(), nullptr);
}

// Runs each test in both orientations; the parameter is true for portrait, 800 by 1280, and false
// for landscape, 1280 by 800. The fixture is built in SetUp because its size depends on the
// parameter.
class TabletCatalogue : public ::testing::TestWithParam<bool> {
protected:
    bool portrait() const { return GetParam(); }
    void SetUp() override {
        fx = std::make_unique<CatalogFixture>(portrait() ? QSize(800, 1280) : QSize(1280, 800), 160.0);
        screen = fx->open<ProductsScreen>();
        skin = screen->findChild<ProductsTabletSkin*>();
        ASSERT_NE(skin, nullptr);
        right = skin->rightPane();
    }
    // Follows the active screen of the left navigator, so after a query is answered it returns the
    // list of the new level.
    platform::ListView* left() const { return CatalogFixture::listOf(skin->leftNav()); }
    // Lists all products on the left and chooses the first.
    QVariantMap chooseFirstProduct() {
        // In portrait the list is in the pop-up, which may not have opened yet because its check
        // delay need not have passed. In landscape the list can be tapped as it is.
        if (!skin->isPopUpOpen() && portrait())
            skin->showPopView();
        CatalogFixture::tap(left(), s("Todos os Produtos"));
        fx->answer();
        const QVariantMap first = left()->data().first().toMap();
        CatalogFixture::tap(left(), first.value(s("label")).toString());
        // The product's own query is still waiting at this point; the caller must answer it before
        // the right pane holds the product.
        return first;
    }

    std::unique_ptr<CatalogFixture> fx;
    ProductsScreen* screen = nullptr;
    ProductsTabletSkin* skin = nullptr;
    ProductsViewRight* right = nullptr;
};

TEST_P(TabletCatalogue, TheStateTheListButtonAndThePopUpFollowTheOrientation) {
    EXPECT_EQ(skin->currentState(), portrait() ? s("portrait") : s("landscape"));
    EXPECT_EQ(SplitViewSkin().currentState(), portrait() ? s("portrait") : s("landscape"))
        << "from the stage's size at creation, before any layout";
    EXPECT_EQ(skin->listButton()->isVisible(), portrait());
    EXPECT_EQ(skin->listButton()->accessibleName(), s("Lista"));
    EXPECT_EQ(ProductsTabletSkin::SPLIT_VIEW, skin->splitView());
    // Closed at first in both orientations; the check that opens it in portrait runs only after
    // the delay below.
    EXPECT_FALSE(skin->isPopUpOpen());
    fx->advance(SplitViewSkin::popUpCheckDelayMs);
    EXPECT_EQ(skin->isPopUpOpen(), portrait()) << "the list opens by itself in portrait only";
    EXPECT_EQ(CatalogFixture::labels(left()), CatalogFixture::labels(Products::filters()));
}

TEST_P(TabletCatalogue, AProductLoadsIntoTheTabsAndTabsSwapTheirPages) {
    fx->advance(SplitViewSkin::popUpCheckDelayMs);
    const QVariantMap first = chooseFirstProduct();
    EXPECT_FALSE(skin->isPopUpOpen()) << "closed before the product's query";
    EXPECT_EQ(fx->runner->waiting(), 1u);
    fx->answer();
    // The row on the left carries an id and the loaded record a cd_produto, and the two must name
    // the same product.
    EXPECT_EQ(right->product().value(s("cd_produto")).toInt(), LevelChoice::idOf(first));
    EXPECT_EQ(right->activeView()->lbl()->text(), first.value(s("label")).toString());
    // One delay is enough here, while the phone's page waits phoneDelayMs before this one starts.
    fx->advance(ProductDetails::showDelayMs);
    ASSERT_NE(fx->view(), nullptr);
    EXPECT_EQ(fx->view()->loads.size(), 1);
    // Read before the tab changes, because the next tab writes its section to the same file.
    const QString description = fileText(fx->storageFile(s("product.html")));
    EXPECT_TRUE(description.contains(right->product().value(s("dc_produto")).toString().left(20)));

    QTest::mouseClick(right->tabs()->tabBar()->tabButton(3), Qt::LeftButton);
    // The old page goes at once with the click, and the new one appears only after another
    // showDelayMs, so for that time there is no content.
    EXPECT_FALSE(WebView::hasContent()) << "the tab left unloads its page";
    fx->advance(ProductDetails::showDelayMs);
    EXPECT_TRUE(WebView::hasContent());
    EXPECT_TRUE(fileText(fx->storageFile(s("product.html"))).contains(s("<table")))
        << "product.html holds the new section";
    EXPECT_EQ(right->activeView()->lbl()->text(), first.value(s("label")).toString());

    if (portrait()) {
        // The load is reported complete before the pop-up opens, so that there is a finished page
        // for the picture to replace.
        fx->view()->completeLoad();
        skin->showPopView();
        EXPECT_TRUE(skin->isPopUpOpen());
        EXPECT_FALSE(fx->view()->isAttached()) << "hidden while the pop-up is open";
        EXPECT_FALSE(right->activeView()->htmlImage()->pixmap().isNull()) << "its picture stands in";
        // Losing focus must undo both halves of the swap: the pop-up closes, the native view is
        // attached again and the picture is cleared.
        fx->lifecycle.setActive(false);
        EXPECT_FALSE(skin->isPopUpOpen()) << "closed when the application loses focus";
        EXPECT_TRUE(fx->view()->isAttached());
        EXPECT_TRUE(right->activeView()->htmlImage()->pixmap().isNull());
    }
}

TEST_P(TabletCatalogue, AProductWithoutIndicationsSelectsTheFirstTabAndEmptySectionsShowNoPage) {
    chooseFirstProduct();
    fx->answer();
    QVariantMap product = right->product();
    // Empties the columns of the second and the first tab. The first tab is then the one selected,
    // and it has no text to show either.
    product.insert(s("dc_indicacao"), QVariant());
    product.insert(s("dc_produto"), QVariant());
    // Starts on the tab whose text is missing, so that the change to index 0 can be seen.
    right->tabs()->setSelectedIndex(1);
    right->onLoadedData({product});
    EXPECT_EQ(right->tabs()->selectedIndex(), 0);
    fx->advance(ProductDetails::showDelayMs);
    EXPECT_FALSE(WebView::hasContent()) << "a null section shows no page";
    // An empty result must keep the product loaded before instead of clearing the pane.
    right->onLoadedData({});
    EXPECT_EQ(right->product(), product) << "no rows change nothing";
}

INSTANTIATE_TEST_SUITE_P(Orientations, TabletCatalogue, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "Portrait" : "Landscape"; });

} // namespace
