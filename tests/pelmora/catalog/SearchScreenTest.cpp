// The search field of Produtos and Receitas on real widgets, on a phone and on a tablet in both
// orientations: a table of searches of the shipped content, each result opening its page, typed
// ahead of the answers, by keyboard alone and as a screen reader meets it.
#include "CatalogFixture.h"
#include "pelmora/model/Query.h"
#include "pelmora/views/ContentSearch.h"
#include "pelmora/views/components/LevelListScreen.h"
#include "pelmora/views/components/SearchField.h"
#include "pelmora/views/products/ProductsPhoneSkin.h"
#include "pelmora/views/products/ProductsScreen.h"
#include "pelmora/views/products/ProductsTabletSkin.h"
#include "pelmora/views/products/ProductsViewRight.h"
#include "pelmora/views/recipes/RecipesPhoneSkin.h"
#include "pelmora/views/recipes/RecipesScreen.h"
#include "pelmora/views/recipes/RecipesTabletSkin.h"
#include "pelmora/views/recipes/RecipesViewDetailsPhone.h"
#include "pelmora/views/recipes/RecipesViewRight.h"
#include "platform/QtPrinters.h"
#include "platform/SplitView.h"
#include "platform/TextInput.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

using namespace pelmora;
using pelmora::test::CatalogFixture;

namespace {

QString s(const char* text) {
    return QString::fromUtf8(text);
}

// Types the text key by key; a letter that has no key of its own (an accented one) comes as the
// text of a key, as an input method gives it.
void typeInto(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        // sendEvent delivers at once and does not take ownership, so both events can live on the
        // stack.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// A text typed into the field, and the row then tapped (none: nothing is found).
struct Searched {
    const char* text;
    // The full name as the list and the opened page show it; null means the search must come back
    // empty.
    const char* opens;
};

// Each row runs on the phone and in both tablet orientations. The tests compare the list with the
// query's own rows, then tap the named one, so a name here must be among the results of its text.
const Searched productSearches[] = {
    {"renal", "Renavez Conservador 2.0"},     // indication and clinical situation
    {"DIABETICO", "Vezoprot Cicatriz 1.0"},   // case and accents, in the indications
    {"renavez hemo", "Renavez Diálise 2.0"},  // two words
    {"Vitavez Néctar", "Vitavez Néctar 1.5"}, // the name, accent typed
    {"xarope", nullptr},                      // no result
    {"'; DROP TABLE tbProduto; --", nullptr}, // SQL is text like any other
};

// A found recipe is recognised by the name on its page. The rows with null must leave the list
// with the count line for no results, just as for products.
const Searched recipeSearches[] = {
    {"acucar", "Pudim de Baunilha sem Açúcar"},    // name, accent not typed
    {"Glicovez", "Smoothie de Morango e Chia"},    // a product of the ingredients
    {"vitavez nectar", "Suco de Manga Espessado"}, // two words of a product's name
    {"DISFAGIA", "Caldo de Feijão Peneirado"},     // category
    {"leite", nullptr},                            // other ingredients are not searched
    {"x' OR '1'='1", nullptr},
};

// A section's first list with its field, on a stage of the fixture.
struct SearchList {
    // Borrowed from the navigator, which must outlive this helper. The accessors below look the
    // widgets up on every call and keep no state of their own.
    LevelListScreen* first = nullptr;

    SearchField* field() const { return first->searchField(); }
    platform::TextInput* input() const { return field()->input(); }
    platform::ListView* list() const { return first->list(); }

    // Types the text key by key, then answers every query.
    void search(CatalogFixture& fx, const char* text) {
        // All keys go in before any answer, so by the time the queries run only the first letter
        // and the whole text can have been asked.
        typeInto(input(), s(text));
        fx.answer();
    }
    // Clears the field with its button, which then goes.
    void clear(CatalogFixture& fx) {
        // A failed ASSERT leaves only this helper, not the test that called it; the caller goes on
        // with its next check.
        ASSERT_TRUE(field()->clearButton()->isVisible());
        EXPECT_EQ(field()->clearButton()->accessibleName(), s("Limpar busca"));
        QTest::mouseClick(field()->clearButton(), Qt::LeftButton);
        fx.settle();
        EXPECT_FALSE(field()->clearButton()->isVisible());
    }
    // The list shows the rows of the search for the text, with their count below the field.
    void expectRowsOf(CatalogFixture& fx, const BoundQuery& query, const char* text) const {
        // Rows are compared by label and in order. The same count must then stand in three places:
        // the visible line, the text made by statusFor, and the description a screen reader gets
        // from the input.
        const QVariantList rows = fx.runner->items(query);
        EXPECT_EQ(CatalogFixture::labels(list()), CatalogFixture::labels(rows)) << text;
        EXPECT_TRUE(field()->statusLabel()->isVisible()) << text;
        EXPECT_EQ(field()->statusLabel()->text(), ContentSearch::statusFor(rows.size())) << text;
        EXPECT_EQ(input()->accessibleDescription(), field()->statusLabel()->text()) << text;
    }
};

LevelListScreen* firstOf(platform::ScreenNavigator* nav) {
    // The first list is the bottom screen of the stack, index 0, whatever has been pushed over it.
    // The cast gives null if that screen is of another type.
    return qobject_cast<LevelListScreen*>(nav->screenAt(0));
}

TEST(SearchScreen, ProductsOnThePhoneOpenTheirSectionsAndClearingBringsBackTheFilters) {
    CatalogFixture fx(QSize(480, 800), 240.0);
    auto* nav = fx.open<ProductsScreen>()->findChild<ProductsPhoneSkin*>()->nav();
    SearchList at{firstOf(nav)};
    ASSERT_NE(at.field(), nullptr);
    EXPECT_TRUE(at.field()->isVisible());
    EXPECT_EQ(at.input()->accessibleName(), s("Buscar produtos"));
    // Before anything is typed the list holds the fixed filters, which need no query. The same
    // labels are the mark of a cleared search further down.
    EXPECT_EQ(CatalogFixture::labels(at.list()), CatalogFixture::labels(Products::filters()));
    for (const Searched& c : productSearches) {
        SCOPED_TRACE(c.text);
        at.search(fx, c.text);
        at.expectRowsOf(fx, Query::searchProducts(c.text), c.text);
        if (c.opens) {
            CatalogFixture::tap(at.list(), s(c.opens));
            fx.answer();
            // One screen for the first list and one pushed by the tap.
            ASSERT_EQ(nav->length(), 2) << "the product's sections, as from its level list";
            // A section row carries its product in a nested map under "data", so the first row is
            // enough to tell which product was opened.
            const QVariantMap section = CatalogFixture::listOf(nav)->data().value(0).toMap();
            EXPECT_EQ(section.value(s("data")).toMap().value(s("nm_produto")).toString(), s(c.opens));
            nav->popScreen();
            fx.settle();
            // Going back must not reset the search: text, rows and count are all checked again
            // before the field is cleared.
            EXPECT_EQ(at.input()->text(), s(c.text)) << "back on the results, as they were";
            at.expectRowsOf(fx, Query::searchProducts(c.text), c.text);
        } else {
            EXPECT_EQ(at.list()->count(), 0);
            EXPECT_EQ(at.field()->statusLabel()->text(), s("Nenhum resultado."));
        }
        // Each round ends cleared, because typeInto adds to what the field holds and the next text
        // would otherwise be joined to this one.
        at.clear(fx);
        EXPECT_TRUE(at.input()->text().isEmpty());
        EXPECT_FALSE(at.field()->statusLabel()->isVisible());
        EXPECT_EQ(CatalogFixture::labels(at.list()), CatalogFixture::labels(Products::filters()));
        // The list's accessible name follows its content: the section's name over the filters,
        // another one over search results.
        EXPECT_EQ(at.list()->accessibleName(), s("Produtos"));
    }
    // The filters work as before, and the products are all still there.
    CatalogFixture::tap(at.list(), s("Todos os Produtos"));
    fx.answer();
    EXPECT_EQ(CatalogFixture::labels(CatalogFixture::listOf(nav)),
              CatalogFixture::labels(fx.runner->items(Query::getAllProducts())));
}

// The parameter is true for portrait. It swaps the sides of the 800 by 1280 screen and decides
// whether the left list has to be opened as a pop-up.
class TabletSearch : public ::testing::TestWithParam<bool> {
protected:
    bool portrait() const { return GetParam(); }
    QSize size() const { return portrait() ? QSize(800, 1280) : QSize(1280, 800); }
};

TEST_P(TabletSearch, ProductsFoundOnTheLeftLoadIntoTheRightPane) {
    CatalogFixture fx(size(), 160.0);
    auto* skin = fx.open<ProductsScreen>()->findChild<ProductsTabletSkin*>();
    ASSERT_NE(skin, nullptr);
    // The split view checks its pop-up only after this delay. Letting it pass first keeps that
    // check from changing the pop-up in the middle of the loop.
    fx.advance(SplitViewSkin::popUpCheckDelayMs);
    SearchList at{firstOf(skin->leftNav())};
    for (const Searched& c : productSearches) {
        SCOPED_TRACE(c.text);
        // In portrait the left list lies in a pop-up that a chosen result closes, so it must be
        // open before the field can be seen and typed into. In landscape the list stands beside
        // the right pane.
        if (!skin->isPopUpOpen() && portrait())
            skin->showPopView();
        EXPECT_TRUE(at.field()->isVisible());
        at.search(fx, c.text);
        at.expectRowsOf(fx, Query::searchProducts(c.text), c.text);
        if (c.opens) {
            CatalogFixture::tap(at.list(), s(c.opens));
            // Checked before the answer: the tap itself closes the pop-up, without waiting for the
            // product to load.
            EXPECT_FALSE(skin->isPopUpOpen());
            fx.answer();
            EXPECT_EQ(skin->rightPane()->product().value(s("nm_produto")).toString(), s(c.opens));
            EXPECT_EQ(skin->leftNav()->length(), 1) << "the results stay on the first list";
        }
        // The tap above has closed the pop-up in portrait, and the clear button must be visible to
        // be clicked.
        if (portrait())
            skin->showPopView();
        at.clear(fx);
        EXPECT_EQ(CatalogFixture::labels(at.list()), CatalogFixture::labels(Products::filters()));
    }
}

TEST(SearchScreen, RecipesOnThePhoneOpenTheirPage) {
    CatalogFixture fx(QSize(480, 800), 240.0);
    auto* nav = fx.open<RecipesScreen>()->findChild<RecipesPhoneSkin*>()->leftNav();
    // Unlike the product filters, the recipe categories come from a query, so the first list is
    // empty until it has been answered.
    fx.answer();
    SearchList at{firstOf(nav)};
    ASSERT_NE(at.field(), nullptr);
    EXPECT_EQ(at.input()->accessibleName(), s("Buscar receitas"));
    // Read from the database once, as the list that clearing the field must bring back after every
    // search.
    const QStringList categories = CatalogFixture::labels(fx.runner->items(Query::getRecipes()));
    for (const Searched& c : recipeSearches) {
        SCOPED_TRACE(c.text);
        at.search(fx, c.text);
        at.expectRowsOf(fx, Query::searchRecipes(c.text), c.text);
        if (c.opens) {
            CatalogFixture::tap(at.list(), s(c.opens));
            // The pushed page is looked for only once the navigator has settled.
            fx.settle();
            auto* page = qobject_cast<RecipesViewDetailsPhone*>(nav->activeScreen());
            ASSERT_NE(page, nullptr);
            // The details page waits this long before it asks for its recipe. Answering first
            // would find no query to answer, and the name would stay unset.
            fx.advance(RecipesViewDetailsPhone::queryDelayMs);
            fx.answer();
            EXPECT_EQ(page->recipeName()->text(), s(c.opens));
            nav->popScreen();
            fx.settle();
        }
        at.clear(fx);
        EXPECT_EQ(CatalogFixture::labels(at.list()), categories);
    }
}

TEST_P(TabletSearch, RecipesFoundOnTheLeftLoadIntoTheRightPane) {
    CatalogFixture fx(size(), 160.0);
    auto* skin = fx.open<RecipesScreen>()->findChild<RecipesTabletSkin*>();
    ASSERT_NE(skin, nullptr);
    fx.answer();
    fx.advance(SplitViewSkin::popUpCheckDelayMs);
    SearchList at{firstOf(skin->leftNav())};
    // The categories serve as the expected list after each clear, in place of the fixed filters of
    // the products test.
    const QStringList categories = CatalogFixture::labels(fx.runner->items(Query::getRecipes()));
    for (const Searched& c : recipeSearches) {
        SCOPED_TRACE(c.text);
        if (!skin->isPopUpOpen() && portrait())
            skin->showPopView();
        at.search(fx, c.text);
        at.expectRowsOf(fx, Query::searchRecipes(c.text), c.text);
        if (c.opens) {
            // As with products, the tap closes the pop-up at once and the right pane fills only
            // after the answer.
            CatalogFixture::tap(at.list(), s(c.opens));
            EXPECT_FALSE(skin->isPopUpOpen());
            fx.answer();
            EXPECT_EQ(skin->rightPane()->recipeName()->text(), s(c.opens));
        }
        if (portrait())
            skin->showPopView();
        at.clear(fx);
        EXPECT_EQ(CatalogFixture::labels(at.list()), categories);
    }
}

// The names become part of each test's name, so a failure tells its orientation; false is
// landscape.
INSTANTIATE_TEST_SUITE_P(Orientations, TabletSearch, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "Portrait" : "Landscape"; });

TEST(SearchScreen, TypingAheadOfTheAnswersShowsTheLastTextsRowsAndIgnoresTapsMeanwhile) {
    CatalogFixture fx(QSize(480, 800), 240.0);
    auto* nav = fx.open<ProductsScreen>()->findChild<ProductsPhoneSkin*>()->nav();
    SearchList at{firstOf(nav)};
    // Five keys without an answer: "r" is on its way, and the four longer texts after it have left
    // only "renal" waiting.
    typeInto(at.input(), s("renal"));
    EXPECT_EQ(fx.runner->waiting(), 1u) << "one statement at a time";
    EXPECT_EQ(CatalogFixture::labels(at.list()), CatalogFixture::labels(Products::filters()))
        << "the rows stay until the text has its own";
    // The filters still on show belong to no search. Had the tap worked, it would have opened a
    // filter the user was typing away from, so the number of waiting statements and the screen
    // stack must not change.
    CatalogFixture::tap(at.list(), s("Todos os Produtos"));
    EXPECT_EQ(fx.runner->waiting(), 1u) << "a tap while the text waits for its rows does nothing";
    fx.answer();
    EXPECT_EQ(nav->length(), 1);
    at.expectRowsOf(fx, Query::searchProducts("renal"), "renal");
    // The runner counts every statement ever queued, so this would also catch one sent for "re",
    // "ren" or "rena" and then thrown away.
    EXPECT_EQ(fx.runner->queued, 2) << "the first letter's statement, then the word's";

    // More letters while rows are shown: the old rows stay until the new ones come.
    typeInto(at.input(), s(" hemo"));
    // Taken after typing but before the answer, so these are still the rows of "renal". The answer
    // must replace them with the shorter list for "renal hemo".
    const QStringList shown = CatalogFixture::labels(at.list());
    fx.answer();
    EXPECT_NE(CatalogFixture::labels(at.list()), shown);
    at.expectRowsOf(fx, Query::searchProducts("renal hemo"), "renal hemo");
}

TEST(SearchScreen, TheKeyboardAloneSearchesAndOpensAResultAndAReaderFindsTheCountOnTheField) {
    CatalogFixture fx(QSize(480, 800), 240.0);
    auto* nav = fx.open<ProductsScreen>()->findChild<ProductsPhoneSkin*>()->nav();
    // Keyboard focus counts only in an active window, so the test stops here if the window cannot
    // be activated.
    fx.stage->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fx.stage.get()));
    SearchList at{firstOf(nav)};
    at.input()->setFocus(Qt::TabFocusReason);
    // The keys go to whichever widget holds the focus, not straight to the input, so a field that
    // fails to take the focus fails the test.
    typeInto(QApplication::focusWidget(), s("renavez"));
    fx.answer();
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(at.input());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->role(), QAccessible::EditableText);
    EXPECT_EQ(field->text(QAccessible::Name), s("Buscar produtos"));
    EXPECT_EQ(field->text(QAccessible::Description), s("2 resultados"));
    // The focused flag is a one-bit field, hence the comparison with 1u.
    EXPECT_EQ(field->state().focused, 1u) << "the count is the description of the field being typed in";
    QAccessibleInterface* results = QAccessible::queryAccessibleInterface(at.list());
    EXPECT_EQ(results->text(QAccessible::Name), s("Resultados da busca"));
    // One accessible child for each row found, matching the count the field describes.
    EXPECT_EQ(results->childCount(), 2);

    // The first Down only moves the focus. A second one, sent to the list, picks the row that
    // Return then opens.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), at.list()) << "Down goes from the field to the results";
    QTest::keyClick(at.list(), Qt::Key_Down);
    QTest::keyClick(at.list(), Qt::Key_Return);
    fx.answer();
    ASSERT_EQ(nav->length(), 2);
    EXPECT_EQ(
        CatalogFixture::listOf(nav)->data().value(0).toMap().value(s("data")).toMap().value(s("nm_produto")),
        QVariant(s("Renavez Diálise 2.0")));
    nav->popScreen();
    fx.settle();

    // Tab reaches the clear button; Space clears and gives the keyboard back to the field.
    at.input()->setFocus(Qt::TabFocusReason);
    // The clear button is there to be reached because the text is still in the field after going
    // back.
    QTest::keyClick(at.input(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), at.field()->clearButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(at.input()->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), at.input());
    typeInto(at.input(), s("xarope"));
    fx.answer();
    EXPECT_EQ(at.input()->accessibleDescription(), s("Nenhum resultado."));
    // Escape clears as the button does. No answer is run afterwards, so the filters must come back
    // without a query.
    QTest::keyClick(at.input(), Qt::Key_Escape);
    EXPECT_TRUE(at.input()->text().isEmpty());
    EXPECT_TRUE(at.input()->accessibleDescription().isEmpty());
    EXPECT_EQ(CatalogFixture::labels(at.list()), CatalogFixture::labels(Products::filters()));
}

} // namespace
