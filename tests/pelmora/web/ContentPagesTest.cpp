/*
 * Renders recipe, product and information pages in a live DesktopWebView and measures the laid-out
 * result. Content comes from the built SQLite database or InfoHTML, is turned into an HTML file
 * path by HTML or RecipePageWriter, and is loaded by the fixture's show(), which hands back the
 * page once it is visible. The checks then read that page's document for widths, padding and stray
 * markup, and the WebView bitmap for picture colours. WebView and AppPaths hold static state, so
 * the fixture points them at its own stage and directories before a test and clears them
 * afterwards.
 */
#include "pelmora/control/DesktopWebView.h"
#include "pelmora/control/HTML.h"
#include "pelmora/control/RecipePageWriter.h"
#include "pelmora/control/RichTextPage.h"
#include "pelmora/control/WebView.h"
#include "pelmora/model/InfoHTML.h"
#include "pelmora/util/AppPaths.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>
#include <QVariantMap>
#include <QWidget>
#include <gtest/gtest.h>
#include <sqlite3.h>

using pelmora::DesktopWebView;
using pelmora::HTML;
using pelmora::RichTextPage;
using pelmora::WebView;

namespace {

// The first row of a query on the content database built for the application.
QStringList firstRow(const char* sql) {
    // Stays empty when the open, the prepare or the step fails, so callers must check the size
    // before they index it. A NULL column becomes an empty string.
    QStringList row;
    sqlite3* db = nullptr;
    const QByteArray path = QByteArrayLiteral(PELMORA_BUILD_DIR "/assets/vrk.sqlite");
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
        sqlite3_finalize(st);
    }
    // Runs after a failed open too, since SQLite can hand back a handle even then; closing a null
    // handle does nothing.
    sqlite3_close(db);
    return row;
}

// Every row of a query on the content database built for the application, keyed by column name.
QList<QVariantMap> allRows(const char* sql) {
    QList<QVariantMap> rows;
    sqlite3* db = nullptr;
    const QByteArray path = QByteArrayLiteral(PELMORA_BUILD_DIR "/assets/vrk.sqlite");
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                QVariantMap row;
                for (int i = 0; i < sqlite3_column_count(st); ++i) {
                    // The pointer is valid only until the next step, so the text is copied into a
                    // QString within the same turn of the loop.
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                    // NULL is stored as an invalid QVariant, which keeps it distinct from an empty
                    // text. Two columns of the same name would share one key, and the later one
                    // would win.
                    row.insert(QString::fromUtf8(sqlite3_column_name(st, i)),
                               text ? QVariant(QString::fromUtf8(text)) : QVariant());
                }
                rows << row;
            }
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return rows;
}

// The narrowest line of the page and whether any line is narrower than the whole text width (text
// running beside a floating picture).
struct LineWidths {
    qreal narrowest = 0;
    bool besidePicture = false;
};
LineWidths lineWidths(const QTextDocument* doc, qreal textWidth) {
    // Starting at the full width means a page without text reports no squeezed line and nothing
    // beside a picture.
    LineWidths out{textWidth, false};
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* lines = b.layout();
        // Blank blocks are skipped so that empty lines next to a picture do not count as text.
        if (b.text().trimmed().isEmpty() || !lines)
            continue;
        for (int i = 0; i < lines->lineCount(); ++i) {
            // This is the width the layout gave the line, not the width its words fill, so the
            // short last line of a paragraph is not mistaken for a squeezed one.
            const qreal w = lines->lineAt(i).width();
            out.narrowest = std::min(out.narrowest, w);
            // The 40 px of slack keeps small indents from counting: with a text width of 700, only
            // a line narrower than 660 is beside a picture.
            out.besidePicture = out.besidePicture || w < textWidth - 40;
        }
    }
    return out;
}

// A recipe as its page shows it: picture (a width share on narrow stages), ingredients, the
// preparation and the additional information with their line breaks kept.
QString recipeContent(const QStringList& r, int stageWidth) {
    // Integer division: a stage 320 wide gives 42500 / 320 = 132, one 450 wide gives 94. Above 450
    // the share is 100 and the width attribute is left out below.
    const int share = stageWidth <= 450 ? 425 * 100 / stageWidth : 100;
    const QString width = share == 100 ? QString() : QStringLiteral(" width=\"%1%\" ").arg(share);
    auto breaks = [](QString text) { return text.replace(QLatin1Char('\n'), QStringLiteral("<br />\n")); };
    const QString picture =
        r[3].isEmpty() ? QString()
                       : QStringLiteral("<img src=\"%1\" align=\"right\" hspace=\"10\" vspace=\"10\"%2/>")
                             .arg(r[3], width);
    // Expects r to hold ingredients, preparation, additional information and picture, in that
    // order. The ingredients go in unchanged; only the other two texts have their newlines turned
    // into breaks.
    return picture + r[0] + QStringLiteral("<h2>Modo de Preparo</h2>") + breaks(r[1]) +
           QStringLiteral("<h2>Sobre a Receita</h2>") + breaks(r[2]);
}

// Counts strongly coloured pixels. Black, white and grey have a saturation of 0 on the 0 to 255
// scale, so plain dark text on a light page adds nothing to the count.
int saturatedPixels(const QImage& shot) {
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            n += shot.pixelColor(x, y).hsvSaturation() > 80 ? 1 : 0;
    return n;
}

// Product and recipe pages from the shipped content, in the desktop view on the built assets.
class ContentPages : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(storage.isValid());
        pelmora::AppPaths::setStorageDir(storage.path());
        pelmora::AppPaths::setAppDir(QStringLiteral(PELMORA_BUILD_DIR));
        WebView::resetForTests();
        // WebView gets the address of a fixture member, so TearDown has to reset it before the
        // stage is destroyed.
        WebView::setStage(&stage);
    }
    void TearDown() override {
        WebView::resetForTests();
        pelmora::AppPaths::setStorageDir({});
        pelmora::AppPaths::setAppDir({});
    }
    // Loads the file at the given size and waits for it to appear. Returns null if the native view
    // is not a DesktopWebView or the page stays hidden, so callers assert on the result first.
    RichTextPage* show(const QString& path, QSize size) {
        stage.resize(size);
        stage.show();
        WebView::setBounds(QRect(QPoint(0, 0), size));
        WebView::loadHTML(QUrl::fromLocalFile(path).toString());
        auto* view = dynamic_cast<DesktopWebView*>(WebView::nativeView());
        if (!view)
            return nullptr;
        // The macro leaves its function with a bare return on failure, which only a void function
        // allows, hence the lambda. A timeout therefore ends just the lambda, and visibility is
        // tested again below.
        [view] { QTRY_VERIFY_WITH_TIMEOUT(view->page()->isVisible(), 5000); }();
        return view->page()->isVisible() ? view->page() : nullptr;
    }
    // What a reader would care about on any page: nothing wider than the view, no markup as text.
    void expectReadable(RichTextPage* page, const char* what) {
        const QTextDocument* doc = page->document();
        // A table that cannot shrink to the view widens the whole document past it.
        EXPECT_LE(doc->size().width(), page->viewport()->width() + 1) << what << ": wider than the view";
        // Every line, loose text of the outer block included, keeps the page's 50 px side padding.
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            EXPECT_GE(doc->documentLayout()->blockBoundingRect(b).left(), 50.0)
                << what << ": " << b.text().toStdString();
        // The plain text has markup removed and entities decoded, so a match means that a tag or
        // an entity reached the reader as text. A decoded angle bracket counts as well.
        const QString text = page->toPlainText();
        for (const char* raw : {"<", ">", "@lt", "@rt", "&lt;", "&nbsp;", "src="})
            EXPECT_FALSE(text.contains(QString::fromUtf8(raw))) << what << " shows " << raw;
    }

    QTemporaryDir storage;
    QWidget stage;
};

TEST_F(ContentPages, AProductAndARecipeReadWellOnPhoneAndTablet) {
    // Ordering by the key keeps the chosen sample the same from run to run on the same database.
    const QStringList product = firstRow("SELECT dc_produto, dc_info_nutri FROM tbProduto "
                                         "WHERE dc_produto LIKE '%<img%' ORDER BY cd_produto");
    const QStringList recipe = firstRow("SELECT ifnull(dc_ingredientes,''), ifnull(dc_mododepreparo,''), "
                                        "ifnull(dc_infoadicional,''), ifnull(nm_imagem,'') FROM tbReceita "
                                        "WHERE nm_imagem <> '' ORDER BY cd_receita");
    ASSERT_EQ(product.size(), 2) << "the built database holds a product with a picture";
    ASSERT_EQ(recipe.size(), 4) << "the built database holds a recipe with a picture";
    // QImage::save does not create missing directories.
    QDir().mkpath(QStringLiteral(PELMORA_BUILD_DIR "/screenshots"));

    struct Case {
        const char* name;
        QSize size;
        bool isRecipe;
        const char* screenshot;
    };
    const Case cases[] = {
        {"product on a phone", {480, 745}, false, "product-phone.png"},
        {"product on a tablet", {1280, 745}, false, nullptr},
        {"recipe on a narrow phone", {320, 480}, true, nullptr},
        {"recipe on a tablet", {1024, 700}, true, "recipe-tablet.png"},
    };
    for (const Case& c : cases) {
        // Recipe markup depends on the stage width and is rebuilt for each case: 320 yields a
        // width of 132%, 1024 yields no width attribute. Product markup is the same at both sizes.
        const QString path =
            c.isRecipe ? HTML::create(recipeContent(recipe, c.size.width()), QStringLiteral("recipe.html"),
                                      QStringLiteral("receitas"))
                       : HTML::create(product[0], QStringLiteral("product.html"), QStringLiteral("produtos"));
        ASSERT_FALSE(path.isEmpty()) << c.name;
        RichTextPage* page = show(path, c.size);
        ASSERT_NE(page, nullptr) << c.name;
        expectReadable(page, c.name);
        const QImage shot = WebView::getBitmapData();
        EXPECT_GT(saturatedPixels(shot), 400) << c.name << ": the picture is drawn";
        if (c.screenshot) {
            EXPECT_TRUE(
                shot.save(QStringLiteral(PELMORA_BUILD_DIR "/screenshots/") + QLatin1String(c.screenshot)));
        }
    }

    // The nutrition table of the same product on the narrowest phone.
    RichTextPage* page = show(
        HTML::create(product[1], QStringLiteral("product.html"), QStringLiteral("produtos")), {320, 480});
    ASSERT_NE(page, nullptr);
    // The table's width is what matters here, so no picture pixels are counted.
    expectReadable(page, "nutrition table on a narrow phone");
}

TEST_F(ContentPages, EveryShippedRecipeAndProductPageKeepsAWideColumnOfTextBesideItsPicture) {
    const QList<QVariantMap> recipes = allRows(
        "SELECT cd_receita, nm_receita, dc_ingredientes, dc_mododepreparo, dc_infoadicional, nm_imagem "
        "FROM tbReceita WHERE fg_ativo = 'S' AND ifnull(nm_imagem, '') <> '' ORDER BY cd_receita");
    const QList<QVariantMap> products =
        allRows("SELECT nm_produto, dc_produto FROM tbProduto WHERE fg_ativo = "
                "'S' AND dc_produto LIKE '%<img%' ORDER BY cd_produto");
    // Without a minimum, an empty result would leave the loops below with nothing to check and the
    // test would pass.
    ASSERT_GE(recipes.size(), 10) << "the built database holds the recipes with pictures";
    ASSERT_GE(products.size(), 10) << "the built database holds the products with pictures";

    struct Case {
        const char* name;
        QSize size;
        bool floats; // the picture still has text beside it
    };
    // Phones (the narrowest and the usual one), a turned tablet, a tablet's right pane.
    const Case cases[] = {
        {"narrow phone", {320, 480}, false},
        {"phone", {480, 745}, false},
        {"turned tablet", {800, 1180}, true},
        {"tablet pane", {960, 700}, true},
    };
    for (const Case& c : cases) {
        // Being a void lambda, it may use ASSERT_NE, which leaves only the current page's check;
        // the loops go on to the next page.
        auto check = [&](const QString& path, const QString& what) {
            const std::string name = c.name + std::string(": ") + what.toStdString();
            RichTextPage* page = show(path, c.size);
            ASSERT_NE(page, nullptr) << name;
            expectReadable(page, name.c_str());
            // The 50 px side margins match the padding that expectReadable demands. For a text
            // width of 700, no line may be narrower than 280.
            const qreal textWidth = page->textWidth(QMargins(50, 0, 50, 0));
            const LineWidths lines = lineWidths(page->document(), textWidth);
            // A heading broken into a few letters a line is what a float too wide for the page does.
            EXPECT_GE(lines.narrowest, 0.4 * textWidth) << name << ": text squeezed beside the picture";
            EXPECT_GT(saturatedPixels(WebView::getBitmapData()), 400) << name << ": the picture is drawn";
            // Phone cases make no claim either way about text beside the picture.
            if (c.floats) {
                EXPECT_TRUE(lines.besidePicture) << name << ": the text runs beside the picture";
            }
        };
        for (const QVariantMap& recipe : recipes)
            check(pelmora::RecipePageWriter::prepareHTML(recipe, c.size.width()),
                  recipe.value(QStringLiteral("nm_receita")).toString());
        for (const QVariantMap& product : products)
            check(HTML::create(product.value(QStringLiteral("dc_produto")).toString(),
                               QStringLiteral("product.html"), QStringLiteral("produtos")),
                  product.value(QStringLiteral("nm_produto")).toString());
    }
}

TEST_F(ContentPages, TheInformationPageKeepsItsTopAndBottomPaddingAndItsHandleFollowsTheScroll) {
    const QString path = HTML::saveHTML(pelmora::InfoHTML::text(), QStringLiteral("inf.html"));
    RichTextPage* page = show(path, {480, 745});
    ASSERT_NE(page, nullptr);
    const QTextDocument* doc = page->document();
    const auto* layout = doc->documentLayout();
    const QRectF first = layout->blockBoundingRect(doc->firstBlock());
    const QTextBlock lastBlock = doc->lastBlock();
    const QTextLayout* lines = lastBlock.layout();
    // Guards the lineAt call below, which needs at least one line.
    ASSERT_GT(lines->lineCount(), 0);
    const QTextLine lastLine = lines->lineAt(lines->lineCount() - 1);
    // A line's rectangle is relative to its block's layout, so the block's top is added to get a
    // document position.
    const qreal textBottom = layout->blockBoundingRect(lastBlock).top() + lastLine.rect().bottom();
    EXPECT_GE(first.top(), 10.0) << "10 px above the heading";
    EXPECT_GE(doc->size().height() - textBottom, 50.0) << "50 px under the closing link";

    QScrollBar* bar = page->verticalScrollBar();
    // With nothing to scroll, both ends would be the same value and the handle could not be seen
    // to move.
    ASSERT_GT(bar->maximum(), 0) << "the page is taller than a phone";
    for (const int value : {bar->minimum(), bar->maximum()}) {
        bar->setValue(value);
        QStyleOptionSlider option;
        // Copies the widget's rectangle, state and palette but not the slider values, so those are
        // filled in by hand; the style needs them to place the handle.
        option.initFrom(bar);
        option.orientation = Qt::Vertical;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        const QRect handle =
            bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
        // Grabbed after setValue, so the picture and the computed handle rectangle describe the
        // same position.
        const QImage picture = bar->grab().toImage();
        const bool atEnd = value == bar->maximum();
        const QPoint inHandle = handle.center();
        // Takes the middle of the free groove on the side the handle has left. On a bar 700 high,
        // a handle from 0 to 199 gives (199 + 700) / 2 = 449; at the end, a handle top of 500
        // gives 250.
        const QPoint inGroove(inHandle.x(), atEnd ? handle.top() / 2 : (handle.bottom() + bar->height()) / 2);
        EXPECT_EQ(atEnd, handle.center().y() > bar->height() / 2);
        // Lightness runs from 0 to 255, and the handle must be more than 40 darker than the
        // groove.
        EXPECT_LT(picture.pixelColor(inHandle).lightness() + 40, picture.pixelColor(inGroove).lightness())
            << "the handle is the dark part of the bar, " << (atEnd ? "at the end" : "at the start");
    }
}

} // namespace
