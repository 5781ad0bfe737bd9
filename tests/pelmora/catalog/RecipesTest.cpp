// The recipe book's levels on the shipped content, and the recipe page as it is written.
#include "pelmora/views/Recipes.h"

#include "ContentDbRunner.h"
#include "pelmora/control/RecipePageWriter.h"
#include "pelmora/model/Query.h"
#include "pelmora/util/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using pelmora::LevelChoice;
using pelmora::Query;
using pelmora::RecipePageWriter;
using pelmora::Recipes;
using pelmora::test::ContentDbRunner;

namespace {

// The samples hold accented letters, which would not match the written pages if they were decoded
// as anything but UTF-8.
QString s(const char* text) {
    return QString::fromUtf8(text);
}

// Walks the whole tree without widgets. At each level chooseRow turns a row into the next step,
// and nextListData turns the rows of that step into the data of the next list.
TEST(RecipeRules, CategoryThenTypeThenRecipeOpensEveryActiveRecipe) {
    ContentDbRunner db;
    ASSERT_TRUE(db.isOpen());
    // The list data is a map: level tells how deep the list lies, from 0 to 2, and dataProvider
    // holds its rows.
    const QVariantMap categories = Recipes::withRows(Recipes::firstListData(), db.items(Query::getRecipes()));
    EXPECT_EQ(categories.value(s("level")).toInt(), 0);
    // A set, so a recipe that is reached through more than one type counts once.
    std::set<std::int32_t> opened;
    for (const QVariant& category : categories.value(s("dataProvider")).toList()) {
        // Choosing a row returns the SQL of the next list and, at this level, also stores the
        // category id in RecipeCategory. That side effect is why the rows are chosen in nested
        // order and not collected first.
        const LevelChoice toTypes = Recipes::chooseRow(categories, category);
        ASSERT_EQ(toTypes.kind, LevelChoice::Kind::ListQuery);
        EXPECT_EQ(Recipes::RecipeCategory, LevelChoice::idOf(category));
        const QVariantMap types = Recipes::nextListData(categories, db.items(toTypes.sql));
        EXPECT_EQ(types.value(s("level")).toInt(), 1);
        for (const QVariant& type : types.value(s("dataProvider")).toList()) {
            const LevelChoice toRecipes = Recipes::chooseRow(types, type);
            // A type is chosen with only its own row and list at hand, yet the query must name the
            // category picked one level above.
            EXPECT_EQ(toRecipes.sql,
                      Query::getTypeRecipeSelected(LevelChoice::idOf(category), LevelChoice::idOf(type)));
            const QVariantMap recipes = Recipes::nextListData(types, db.items(toRecipes.sql));
            EXPECT_EQ(recipes.value(s("level")).toInt(), 2);
            // No type may lead to an empty list, which would be a dead end for the reader.
            EXPECT_FALSE(recipes.value(s("dataProvider")).toList().isEmpty());
            for (const QVariant& recipe : recipes.value(s("dataProvider")).toList()) {
                // The last level gives no query but the kind Open, with the recipe id as its
                // value.
                const LevelChoice open = Recipes::chooseRow(recipes, recipe);
                ASSERT_EQ(open.kind, LevelChoice::Kind::Open);
                opened.insert(open.value.toInt());
            }
        }
    }
    // The expected ids are read directly from the table, with the column renamed to id so that
    // idOf can find it.
    std::set<std::int32_t> active;
    for (const QVariant& row : db.items("SELECT cd_receita AS id FROM tbReceita WHERE fg_ativo = 'S'"))
        active.insert(LevelChoice::idOf(row));
    // Two empty sets would also be equal, so the comparison only counts once there is something to
    // compare.
    EXPECT_FALSE(active.empty());
    // Equality works both ways: an active recipe that no path reaches fails, and so does an
    // inactive one that can be opened.
    EXPECT_EQ(opened, active);
    // An invalid row, as a list without a selection may hand over, must lead nowhere.
    EXPECT_EQ(Recipes::chooseRow(categories, QVariant()).kind, LevelChoice::Kind::Nothing);
}

// Recipe pages written into a temporary storage directory from the built assets.
class RecipePage : public ::testing::Test {
protected:
    // The writer takes no directories as arguments. It finds the assets and its target through
    // these static paths, so both must be set before a page is written.
    void SetUp() override {
        ASSERT_TRUE(storage.isValid());
        pelmora::AppPaths::setStorageDir(storage.path());
        pelmora::AppPaths::setAppDir(s(PELMORA_BUILD_DIR));
    }
    // The paths are static and outlive the fixture, while the temporary directory is deleted with
    // it. Left as they are, they would point later tests to a directory that is gone.
    void TearDown() override {
        pelmora::AppPaths::setStorageDir({});
        pelmora::AppPaths::setAppDir({});
    }
    // Writes the page and reads it back from disk, so the tests see the encoded file and not a
    // string in memory. The name is the same for each recipe, which means a new page replaces the
    // last. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    QString written(const QVariantMap& recipe, int width = 480) {
        const QString path = RecipePageWriter::prepareHTML(recipe, width);
        EXPECT_EQ(path, QDir(storage.path()).filePath(s("recipe.html")));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }
    // The copy has one fixed name, whatever the shipped picture is called.
    QString picture() const { return QDir(storage.path()).filePath(s("img.jpg")); }
    // The keys are the column names of the recipe row. The ingredients are already HTML, while the
    // preparation is plain text with newlines, so both kinds of input are covered.
    static QVariantMap recipe(const QString& image) {
        return {{s("nm_receita"), s("Creme de Abóbora")},
                {s("dc_ingredientes"), s("<ul><li>abóbora</li></ul>")},
                {s("dc_mododepreparo"), s("Corte.\nCozinhe.\nSirva.")},
                {s("dc_infoadicional"), s("Rende 2 porções.")},
                {s("nm_imagem"), image}};
    }

    QTemporaryDir storage;
};

TEST_F(RecipePage, PictureWidthFollowsTheStageWidth) {
    // Up to a stage of 450 the expected shares equal 42500 / stage without its fraction: 320 gives
    // 132, 425 gives 100 and 450 gives 94. From 451 on the share is 100. At 100 the tag has no
    // width attribute, so 425 looks the same as the wide stages.
    const struct {
        int stage;
        int share;
        const char* attribute;
    } cases[] = {{320, 132, " width=\"132%\" /"},
                 {450, 94, " width=\"94%\" /"},
                 {425, 100, "vspace=\"10\"/"},
                 {451, 100, "vspace=\"10\"/"},
                 {1280, 100, "vspace=\"10\"/"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        EXPECT_EQ(RecipePageWriter::pictureWidth(c.stage), c.share);
        // pageText only builds the text, so the picture still has its shipped name here. The
        // change to img.jpg is seen only in pages from prepareHTML.
        const QString page = RecipePageWriter::pageText(recipe(s("receita_creme_abobora.jpg")), c.stage);
        EXPECT_TRUE(page.contains(s("<img src=\"receita_creme_abobora.jpg\" align=\"right\" hspace=\"10\" "
                                    "vspace=\"10\"")));
        EXPECT_TRUE(page.contains(s(c.attribute)));
        // The quote after the equals sign matters: the style rules also set widths, but with a
        // colon, so they do not match.
        EXPECT_EQ(page.contains(s("width=\"")), c.share != 100);
    }
}

TEST_F(RecipePage, TheTemplateHoldsItsStyleAndTheRecipeInOrderWithLineBreaks) {
    QVariantMap r = recipe(s("receita_creme_abobora.jpg"));
    // With the additional information missing, its heading must still be there with nothing after
    // it, as the end of the pattern below shows.
    r.remove(s("dc_infoadicional"));
    const QString page = written(r);
    for (const char* part :
         {"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\" />",
          "html, body { width:100%; height:100%; margin:0px; padding:0; }",
          "#overflow { width:100%; height:100%; background-color:#123456; }",
          "#content { padding-top:10px; padding-bottom:20px; padding-left:50px; padding-right:50px; }",
          "h2 { color:#00b9e5; }"})
        EXPECT_TRUE(page.contains(s(part))) << part;
    // The pattern fixes the order of picture, ingredients, preparation and closing heading. Each
    // newline gains a break tag in front and is itself kept. The digits and dots after the
    // question mark change from page to page, so only their form is matched.
    static const QRegularExpression body(s(
        "<div id=\"content\"><img src=\"img\\.jpg\\?[0-9.]+\" [^>]*/><ul><li>abóbora</li></ul>"
        "<h2>Modo de Preparo</h2>Corte\\.<br />\nCozinhe\\.<br />\nSirva\\.<h2>Sobre a Receita</h2></div>"));
    EXPECT_TRUE(body.match(page).hasMatch()) << page.toStdString();
    EXPECT_FALSE(page.contains(s("receita_creme_abobora.jpg"))) << "every occurrence is the copied file";
    QFile copied(picture());
    QFile shipped(s(PELMORA_BUILD_DIR "/assets/images_site/receitas/receita_creme_abobora.jpg"));
    // Comparing the bytes shows that the file was copied and not encoded again.
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly) && shipped.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), shipped.readAll());
}

// Both pages name the same file, img.jpg, so only a different query part keeps a web view from
// showing the first picture out of its cache.
TEST_F(RecipePage, TwoRecipesGetTwoQueryPartsAndTheSecondPictureReplacesTheFirst) {
    static const QRegularExpression part(s("img\\.jpg\\?([0-9.]+)"));
    const QString first = part.match(written(recipe(s("receita_creme_abobora.jpg")))).captured(1);
    const QString second = part.match(written(recipe(s("receita_bolo_cenoura.jpg")))).captured(1);
    // captured(1) is empty when nothing matches, so a page without the query part fails here.
    EXPECT_FALSE(first.isEmpty());
    EXPECT_NE(first, second);
    QFile copied(picture());
    QFile shipped(s(PELMORA_BUILD_DIR "/assets/images_site/receitas/receita_bolo_cenoura.jpg"));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly) && shipped.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), shipped.readAll());
}

TEST_F(RecipePage, WithoutAPictureNoTagAndNoCopyUnlessTheIngredientsHoldOne) {
    // An empty name and a null column both have to count as no picture.
    for (const QVariant& none : {QVariant(s("")), QVariant()}) {
        QVariantMap r = recipe(QString());
        r.insert(s("nm_imagem"), none);
        const QString page = written(r);
        EXPECT_FALSE(page.contains(s("<img")));
        EXPECT_FALSE(QFile::exists(picture()));
    }
    // The picture is named only inside the ingredients here, and with single quotes, so the
    // rewriting cannot depend on nm_imagem or on double quotes.
    QVariantMap withInline = recipe(QString());
    withInline.insert(s("dc_ingredientes"), s("<p><img src='receita_bolo_cenoura.jpg' /></p>"));
    const QString page = written(withInline);
    EXPECT_TRUE(page.contains(s("<img src='img.jpg?")));
    EXPECT_TRUE(QFile::exists(picture()));
}

TEST_F(RecipePage, APictureNameThatIsAPathOrMissingCopiesNothingAndDropsTheOldPicture) {
    // A good picture is written first, so that there is something to drop. The first name in the
    // loop shows its removal, and the later ones show that nothing is copied in its place.
    written(recipe(s("receita_bolo_cenoura.jpg")));
    ASSERT_TRUE(QFile::exists(picture()));
    // The first name climbs out of the picture directory, the second goes through a directory to a
    // picture that is shipped, and the third is a plain name without a file.
    for (const char* name : {"../vrk.sqlite", "receitas/receita_bolo_cenoura.jpg", "nao_existe.jpg"}) {
        SCOPED_TRACE(name);
        const QString page = written(recipe(s(name)));
        EXPECT_FALSE(page.contains(s(name))) << "the page never names a path of its own";
        EXPECT_FALSE(QFile::exists(picture())) << "the previous recipe's picture is gone";
        // A refused picture must not cost the reader the rest of the recipe.
        EXPECT_TRUE(page.contains(s("<h2>Modo de Preparo</h2>")));
    }
    QVariantMap emptySrc = recipe(QString());
    emptySrc.insert(s("dc_ingredientes"), s("<img src=\"\" />"));
    EXPECT_TRUE(written(emptySrc).contains(s("<img src=\"\" />"))) << "an empty src is left alone";
}

} // namespace
