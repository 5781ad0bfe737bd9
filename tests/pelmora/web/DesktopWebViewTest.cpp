/*
 * Drives the desktop view through the static WebView interface: a page is written with
 * HTML::create or HTML::saveHTML, bounds are set, the file address is loaded, and the resulting
 * RichTextPage is checked for geometry, text and drawn pixels. Storage and application files share
 * one temporary directory holding a plain green picture, which the pixel scans find by its exact
 * colour. WebView and AppPaths keep static state, so the fixture sets it up before a test and
 * clears it afterwards. The last test needs no view: it hands markup to RichTextAdapter and
 * compares the returned string.
 */
#include "pelmora/control/DesktopWebView.h"

#include "pelmora/control/HTML.h"
#include "pelmora/control/RichTextAdapter.h"
#include "pelmora/control/RichTextPage.h"
#include "pelmora/control/WebView.h"
#include "pelmora/model/InfoHTML.h"
#include "pelmora/util/AppPaths.h"
#include "support/BrowserCatcher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using pelmora::DesktopWebView;
using pelmora::HTML;
using pelmora::RichTextPage;
using pelmora::WebView;
using pelmora::test::BrowserCatcher;

namespace {

// Widths of the pictures in the displayed document, in order.
std::vector<double> pictureWidths(const QTextDocument* doc) {
    std::vector<double> widths;
    // A picture sits in a text document as a fragment with an image format, so the fragments of
    // each block have to be walked as well as the blocks. A document without pictures gives an
    // empty list.
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                widths.push_back(it.fragment().charFormat().toImageFormat().width());
    return widths;
}

class DesktopView : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion in SetUp makes GoogleTest skip the test body, but TearDown still
        // runs, so the static paths are cleared in that case too.
        ASSERT_TRUE(dir.isValid());
        pelmora::AppPaths::setStorageDir(dir.path());
        pelmora::AppPaths::setAppDir(dir.path());
        QDir().mkpath(dir.filePath(QStringLiteral("assets/images_site/produtos")));
        QImage green(40, 40, QImage::Format_RGB32);
        green.fill(QColor(0, 200, 0));
        ASSERT_TRUE(green.save(dir.filePath(QStringLiteral("assets/images_site/produtos/verde.png"))));
        // Reset without a factory, so WebView makes its own kind of view; page() depends on that
        // being a DesktopWebView.
        WebView::resetForTests();
        stage.resize(400, 600);
        // The stage has to be shown: a child widget counts as visible only while its ancestors
        // are, and showPage() waits for the page to be visible.
        stage.show();
        WebView::setStage(&stage);
    }
    void TearDown() override {
        WebView::resetForTests();
        pelmora::AppPaths::setStorageDir({});
        pelmora::AppPaths::setAppDir({});
    }
    // Looks the page up afresh on each call, because WebView may replace or drop its native view.
    // Gives null when there is no view or when it is not a DesktopWebView, so the waiting
    // conditions can test it before using it.
    RichTextPage* page() const {
        auto* view = dynamic_cast<DesktopWebView*>(WebView::nativeView());
        return view ? view->page() : nullptr;
    }
    void showPage(const QString& content, const QRect& bounds) {
        // The path is kept in the fixture so that a test can open the written file or compare it
        // with WebView::address().
        path = HTML::create(content, QStringLiteral("product.html"), QStringLiteral("produtos"));
        ASSERT_FALSE(path.isEmpty());
        WebView::setBounds(bounds);
        WebView::loadHTML(QUrl::fromLocalFile(path).toString());
        // The page may become visible only after events have run, so this keeps the event loop
        // going until it is, or until the wait times out.
        QTRY_VERIFY(page() && page()->isVisible());
    }

    QTemporaryDir dir;
    // WebView is handed the address of this widget, so TearDown has to reset WebView before the
    // fixture's members are destroyed.
    QWidget stage;
    QString path;
};

TEST_F(DesktopView, ShowsThePageWithItsPictureOverTheStage) {
    showPage(QStringLiteral("<h1>Produto</h1><img src=\"verde.png\"/>"), QRect(20, 50, 300, 400));
    EXPECT_EQ(page()->parentWidget(), &stage);
    EXPECT_EQ(page()->geometry(), QRect(20, 50, 300, 400));
    EXPECT_TRUE(page()->toPlainText().contains(QStringLiteral("Produto")));

    const QImage shot = WebView::getBitmapData();
    ASSERT_EQ(shot.size(), QSize(300, 400));
    bool sawPicture = false;
    // Both loop conditions look at sawPicture, so the scan stops at the first pixel of exactly the
    // saved colour.
    for (int y = 0; y < shot.height() && !sawPicture; ++y)
        for (int x = 0; x < shot.width() && !sawPicture; ++x)
            sawPicture = shot.pixelColor(x, y) == QColor(0, 200, 0);
    EXPECT_TRUE(sawPicture) << "the copied picture, named with its query suffix, is drawn";

    WebView::hide();
    // page() is still valid after hide(): the view is kept and only taken off the stage, which is
    // why its parent becomes null.
    EXPECT_FALSE(page()->isVisible());
    EXPECT_EQ(page()->parentWidget(), nullptr) << "hiding takes the view off the stage";
}

// Storage that cannot be written (full, read-only) must not leave a blank white page.
TEST_F(DesktopView, PagesThatCannotBeWrittenAreShownFromMemory) {
    QFile blocked(dir.filePath(QStringLiteral("blocked")));
    // Opening for writing creates the empty file. It has to exist before it is named as the
    // storage directory, so that no directory can be made under that name.
    ASSERT_TRUE(blocked.open(QIODevice::WriteOnly));
    blocked.close();
    pelmora::AppPaths::setStorageDir(blocked.fileName()); // a plain file: nothing can be written below it
    struct Case {
        const char* name;
        // A function instead of a finished path, so that each page is written inside the loop,
        // just before it is loaded.
        std::function<QString()> write;
        QString shown;
    };
    const Case cases[] = {
        {"the information page",
         [] { return HTML::saveHTML(pelmora::InfoHTML::text(), QStringLiteral("inf.html")); },
         QStringLiteral("Sobre a Corvanta Vezozi")},
        {"a product page",
         [] {
             return HTML::create(QStringLiteral("<h1>Fórmula</h1><img src=\"verde.png\"/>"),
                                 QStringLiteral("product.html"), QStringLiteral("produtos"));
         },
         QStringLiteral("Fórmula")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        path = c.write();
        ASSERT_FALSE(path.isEmpty());
        // With a path returned but no file behind it, the text checked below cannot have been read
        // from disk.
        ASSERT_FALSE(QFile::exists(path));
        WebView::setBounds(QRect(0, 0, 300, 400));
        WebView::loadHTML(QUrl::fromLocalFile(path).toString());
        ASSERT_TRUE(QTest::qWaitFor([&] { return page() && page()->isVisible(); }));
        EXPECT_TRUE(page()->toPlainText().contains(c.shown));
    }
}

TEST_F(DesktopView, PercentPictureWidthIsShownInPixelsAndTheFileIsLeftAsWritten) {
    showPage(QStringLiteral("<img src=\"verde.png\" width=\"50%\" hspace=\"8\"/>"), QRect(0, 0, 380, 500));
    const auto widths = pictureWidths(page()->document());
    ASSERT_EQ(widths.size(), 1u);
    // Half the text width (the page's side padding taken off), plus the hspace drawn on each side.
    const double expected = 0.5 * page()->textWidth(QMargins(50, 0, 50, 0)) + 2 * 8;
    // If the text were exactly 380 - 2 * 50 = 280 px wide, the expected width would be 0.5 * 280 +
    // 16 = 156. The tolerance of one pixel allows for rounding.
    EXPECT_NEAR(widths[0], expected, 1.0);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // The share and the padding are still in the file as written, so the pixel width exists only
    // in the displayed document.
    EXPECT_TRUE(written.contains("width=\"50%\" hspace=\"8\""));
    EXPECT_TRUE(written.contains("padding-left:50px;"));
}

// Rightmost column and top row of the picture's green in what the view shows.
QPoint pictureCorner(const QImage& shot) {
    // Starts outside the picture, at x = -1 and y = height. If no green pixel is found x stays -1,
    // which the callers check before comparing corners.
    QPoint corner(-1, shot.height());
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == QColor(0, 200, 0)) {
                // The two extremes are taken independently, which for a solid rectangle gives its
                // top right corner: green over x 300 to 339 and y 10 to 49 yields (339, 10).
                corner.setX(std::max(corner.x(), x));
                corner.setY(std::min(corner.y(), y));
            }
    return corner;
}

TEST_F(DesktopView, AFloatingPictureKeepsItsSpaceAroundIt) {
    // Both pages use the same text, picture width and bounds, so a difference between the two
    // corners comes from hspace and vspace alone.
    const QString text = QStringLiteral("Texto de teste que corre ao lado da figura. ").repeated(8);
    showPage(QStringLiteral("<p><img src=\"verde.png\" align=\"right\" width=\"40\"/>%1</p>").arg(text),
             QRect(0, 0, 380, 500));
    const QPoint tight = pictureCorner(WebView::getBitmapData());
    showPage(QStringLiteral(
                 "<p><img src=\"verde.png\" align=\"right\" hspace=\"20\" vspace=\"15\" width=\"40\"/>%1</p>")
                 .arg(text),
             QRect(0, 0, 380, 500));
    const QPoint spaced = pictureCorner(WebView::getBitmapData());
    ASSERT_GE(tight.x(), 0);
    ASSERT_GE(spaced.x(), 0);
    // The picture moves left and down, hence the opposite order of the two subtractions. Corners
    // at (329, 10) and (309, 25) would give 20 and 15.
    EXPECT_NEAR(tight.x() - spaced.x(), 20, 3) << "hspace keeps the picture off the right edge";
    EXPECT_NEAR(spaced.y() - tight.y(), 15, 3) << "vspace keeps it off the top";
}

TEST_F(DesktopView, TappingASecureLinkOpensTheBrowserAndKeepsThePage) {
    BrowserCatcher catcher;
    showPage(QStringLiteral("<p>Visite <a href=\"https://www.vezozi-nutricao.com.br\">o site</a>.</p>"),
             QRect(0, 0, 380, 500));
    const QString before = page()->toPlainText();
    page()->setFocus();
    // Tab selects the link and Return follows it, so the test needs no knowledge of where the link
    // is drawn.
    QTest::keyClick(page(), Qt::Key_Tab);
    QTest::keyClick(page(), Qt::Key_Return);
    ASSERT_EQ(catcher.opened.size(), 1u);
    EXPECT_EQ(catcher.opened[0], QUrl(QStringLiteral("https://www.vezozi-nutricao.com.br")));
    EXPECT_EQ(page()->toPlainText(), before);
    // The address is compared as well as the text, since following the link must not replace the
    // page that WebView holds.
    EXPECT_EQ(WebView::address(), QUrl::fromLocalFile(path).toString());
    EXPECT_TRUE(page()->isVisible());
}

TEST(RichTextAdapter, RewritesWhatTheEngineCannotDraw) {
    struct Case {
        const char* html;
        int width;
        const char* expected;
        QSize own = {}; // the picture's own size, where the case reads it
    };
    // In the fragment the first two numbers are hspace and vspace and the third is the drawn
    // width. For 132% in 200 px the total is capped at 200, and 10 px on each side leave 180. A
    // 150 px picture with the same hspace takes 170, so 400 px of text leave 230 beside it and 300
    // px leave 130.
    const Case cases[] = {
        {"<img src=\"a.jpg\" width=\"100%\" height=\"30%\">", 300, "<img src=\"a.jpg\" width=\"300\">"},
        {"<img src='a.jpg' width='25%'/>", 400, "<img src='a.jpg' width=\"100\"/>"},
        {"<img src=\"a.jpg\" width=\"132%\" hspace=\"10\">", 200,
         "<img src=\"a.jpg#space=10,0,180,0\" width=\"200\">"},
        {"<img src=\"a.jpg?7\" width=\"120\" vspace=\"4\">", 300,
         "<img src=\"a.jpg?7#space=0,4,120,0\" width=\"120\">"},
        // A float with room beside it stays a float.
        {"<img src=\"a.jpg\" align=\"right\" hspace=\"10\" vspace=\"6\" width=\"150\" />", 400,
         "<img align=\"right\"  src=\"a.jpg#space=10,6,150,0\" width=\"170\"/>"},
        // 130 px beside it is under the fewest pixels a column of text needs: a line of its own.
        {"<img src=\"a.jpg\" align=\"right\" hspace=\"10\" vspace=\"6\" width=\"150\" />", 300,
         "<div align=\"center\"><img  src=\"a.jpg#space=10,6,150,0\" width=\"170\"/></div>"},
        // A share that fills the text leaves nothing beside it.
        {"<img src=\"a.jpg\" align=\"left\" width=\"132%\" />", 800,
         "<div align=\"center\"><img src=\"a.jpg\"  width=\"800\"/></div>"},
        // 300 px beside it is under 40 % of the 1000 px text; 400 px is not.
        {"<img src=\"a.jpg\" align=\"RIGHT\" width=\"700\">", 1000,
         "<div align=\"center\"><img src=\"a.jpg\" width=\"700\"></div>"},
        {"<img src=\"a.jpg\" align=\"left\" width=\"600\">", 1000,
         "<img src=\"a.jpg\" align=\"left\" width=\"600\">"},
        // No width given: the picture's own size decides, and caps it at the text's width.
        {"<img src=\"a.jpg\" align=\"right\" hspace=\"10\" vspace=\"10\"/>", 362,
         "<div align=\"center\"><img src=\"a.jpg#space=10,10,0,0\"/></div>", QSize(320, 320)},
        {"<img src=\"a.jpg\" align=\"right\" hspace=\"10\" vspace=\"10\"/>", 682,
         "<img align=\"right\" src=\"a.jpg#space=10,10,0,0\"/>", QSize(320, 320)},
        {"<img src=\"a.jpg\" height=\"640\">", 200, "<img src=\"a.jpg\" width=\"200\">", QSize(640, 640)},
        {"<img src=\"a.jpg\" align=\"right\">", 300, "<img src=\"a.jpg\" align=\"right\">"},
        {"<style>#content { padding-left:30px; } td { padding:2px; }</style>", 300,
         "<style>#content { } td { padding:2px; }</style>"},
        {"<style>#content{padding-top:10px;color:#333} p { padding-bottom:4px }</style>", 300,
         "<style>#content{color:#333} p { margin-bottom:4px }</style>"},
        {"<div style=\"padding:5px\">x</div>", 300, "<div style=\"margin:5px\">x</div>"},
        {"<p>width=\"50%\" fica como texto</p>", 300, "<p>width=\"50%\" fica como texto</p>"},
    };
    for (const Case& c : cases) {
        const QSize own = c.own;
        // Stands in for reading the picture file: only the plain name "a.jpg" has a size. Rows
        // that give no size pass on an invalid QSize, so they also show what happens when the
        // picture's size is unknown.
        const pelmora::RichTextAdapter::PictureSize sizeOf = [own](const QString& source) {
            return source == QLatin1String("a.jpg") ? own : QSize();
        };
        // Both sides are UTF-8: the markup is decoded from it and toStdString() encodes back to
        // it, so the comparison is byte for byte.
        EXPECT_EQ(pelmora::RichTextAdapter::adapt(QString::fromUtf8(c.html), c.width, sizeOf).toStdString(),
                  c.expected)
            << c.html << " at " << c.width;
    }
}

} // namespace
