/*
 * Checks when WebView creates, attaches, replaces and releases its native view, and what it
 * remembers while there is none. A counting factory supplies fakes that report their own
 * destruction, so a replaced view can be told from a moved one. A load completes only when the
 * test calls completeLoad(), which separates "loading" from "shown". WebView's state is static, so
 * the fixture sets it before a test and clears it afterwards.
 */
#include "pelmora/control/WebView.h"

#include "FakeNativeWebView.h"
#include "support/RecordingNotification.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

using pelmora::NativeWebView;
using pelmora::WebView;
using pelmora::test::FakeNativeWebView;

namespace {

// Catches addresses handed to the system's browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // QDesktopServices calls the handler by its slot name, so the class needs Q_OBJECT and the moc
    // file included at the end. Handlers are registered per scheme, hence the two calls.
    UrlCatcher() {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
    }
    // The handlers are global and refer to this object, so they have to be removed before it is
    // gone.
    ~UrlCatcher() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }
    std::vector<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl& url) { opened.push_back(url); }
};

class WebViewRules : public ::testing::Test {
protected:
    void SetUp() override {
        WebView::resetForTests([this] {
            ++created;
            // The fake raises the fixture's counter when it is destroyed, so TearDown has to
            // release the last view while the fixture still exists.
            return std::make_unique<FakeNativeWebView>(&destroyed);
        });
        WebView::setStage(&stage);
    }
    void TearDown() override { WebView::resetForTests(); }
    // Asks WebView each time, since new bounds can replace the view and leave a stored pointer
    // dangling.
    FakeNativeWebView* current() const { return static_cast<FakeNativeWebView*>(WebView::nativeView()); }

    QWidget stage;
    int created = 0;
    int destroyed = 0;
    const QString page = QStringLiteral("file:///tmp/storage/inf.html");
};

TEST_F(WebViewRules, BoundsBeforeAnyLoadGiveAnInvisibleViewThatTheFirstCompletedLoadShows) {
    WebView::setBounds(QRect(0, 60, 320, 400));
    ASSERT_NE(current(), nullptr);
    EXPECT_FALSE(current()->isAttached());
    EXPECT_EQ(current()->viewport(), QRect(0, 60, 320, 400));
    EXPECT_TRUE(current()->loads.isEmpty());
    EXPECT_FALSE(WebView::hasContent());

    WebView::loadHTML(page);
    EXPECT_EQ(current()->loads, QStringList{page});
    EXPECT_FALSE(current()->isAttached()) << "visible only once the load completes";
    current()->completeLoad();
    EXPECT_TRUE(current()->isAttached());
    EXPECT_EQ(current()->surface, &stage);
}

TEST_F(WebViewRules, LoadWithoutAViewIsKeptForTheNextBounds) {
    WebView::loadHTML(page);
    EXPECT_TRUE(WebView::hasContent());
    EXPECT_EQ(created, 0);
    WebView::setBounds(QRect(10, 10, 100, 100));
    ASSERT_NE(current(), nullptr);
    // Attached without completeLoad(): an address that was already held when the bounds arrive is
    // shown at once, unlike a load into an existing view.
    EXPECT_TRUE(current()->isAttached());
    EXPECT_EQ(current()->loads, QStringList{page});
}

TEST_F(WebViewRules, HideThenNewBoundsShowsTheKeptPageInANewViewAtOnce) {
    WebView::setBounds(QRect(0, 0, 100, 100));
    WebView::loadHTML(page);
    current()->completeLoad();
    WebView::hide();
    EXPECT_FALSE(current()->isAttached());

    WebView::setBounds(QRect(0, 0, 200, 300));
    EXPECT_EQ(created, 2);
    // Two views made and one destroyed leave exactly one alive, the one with the new bounds.
    EXPECT_EQ(destroyed, 1) << "the old view is released, not moved";
    EXPECT_TRUE(current()->isAttached());
    EXPECT_EQ(current()->loads, QStringList{page});
    EXPECT_EQ(WebView::bounds(), QRect(0, 0, 200, 300));
}

TEST_F(WebViewRules, UnloadThenShowShowsNothing) {
    WebView::setBounds(QRect(0, 0, 100, 100));
    WebView::loadHTML(page);
    current()->completeLoad();
    // Unlike hide(), which keeps the view and the address, this drops both, so show() has nothing
    // to bring back.
    WebView::unload();
    EXPECT_EQ(WebView::nativeView(), nullptr);
    EXPECT_FALSE(WebView::hasContent());
    WebView::show();
    EXPECT_EQ(WebView::nativeView(), nullptr);

    // The next placement without a load stays invisible: the address was forgotten.
    WebView::setBounds(QRect(0, 0, 100, 100));
    EXPECT_FALSE(current()->isAttached());
    EXPECT_TRUE(current()->loads.isEmpty());
    WebView::show();
    EXPECT_FALSE(current()->isAttached());
}

// The fake paints a red picture whatever its state, so an empty result must come from WebView's
// own conditions: a view, content, and being shown.
TEST_F(WebViewRules, PictureOnlyOfAShownPageWithContent) {
    EXPECT_TRUE(WebView::getBitmapData().isNull()) << "no view";
    WebView::setBounds(QRect(5, 5, 120, 80));
    EXPECT_TRUE(WebView::getBitmapData().isNull()) << "no content";
    WebView::loadHTML(page);
    current()->completeLoad();
    const QImage shown = WebView::getBitmapData();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.size(), QSize(120, 80));

    WebView::hide();
    EXPECT_TRUE(WebView::getBitmapData().isNull()) << "hidden";
    WebView::show();
    EXPECT_TRUE(current()->isAttached());
    EXPECT_FALSE(WebView::getBitmapData().isNull());
}

TEST_F(WebViewRules, WebAddressesGoToTheSystemBrowserAndLocalPagesLoad) {
    // Registered before any address is offered, so the addresses land in the catcher and no real
    // browser is started.
    UrlCatcher catcher;
    WebView::setBounds(QRect(0, 0, 100, 100));
    WebView::loadHTML(page);
    current()->completeLoad();

    struct Case {
        const char* location;
        bool cancelled;
    };
    // The upper-case scheme shows that letter case does not matter. The local file must be left
    // alone, so three cases give two opened addresses.
    const Case cases[] = {
        {"https://www.vezozi-nutricao.com.br/", true},
        {"HTTP://exemplo.vezozi.com.br/a", true},
        {"file:///tmp/storage/recipe.html", false},
    };
    for (const Case& c : cases) {
        NativeWebView::LocationChange change(QString::fromUtf8(c.location));
        // Calls the handler that WebView installed, as a native view would before following a
        // link; the change object carries the decision back.
        current()->handlers.locationChanging(change);
        EXPECT_EQ(change.isCancelled(), c.cancelled) << c.location;
    }
    ASSERT_EQ(catcher.opened.size(), 2u);
    EXPECT_EQ(catcher.opened[0], QUrl(QStringLiteral("https://www.vezozi-nutricao.com.br/")));
    EXPECT_EQ(WebView::address(), page) << "the shown page stays";
    EXPECT_TRUE(current()->isAttached());
}

// No browser on the machine (the offscreen platform opens none): the user is told, with the
// address, and the page stays.
TEST_F(WebViewRules, AnAddressNoBrowserTakesIsAnAlertWithTheAddress) {
    // No UrlCatcher is created here, so opening the address fails and the alert is the only result
    // to record.
    pelmora::test::RecordingNotification recorder;
    WebView::setBounds(QRect(0, 0, 100, 100));
    WebView::loadHTML(page);
    current()->completeLoad();
    NativeWebView::LocationChange change(QStringLiteral("https://www.vezozi-nutricao.com.br/produtos"));
    current()->handlers.locationChanging(change);
    EXPECT_TRUE(change.isCancelled());
    ASSERT_EQ(recorder.alerts().size(), 1u);
    EXPECT_EQ(recorder.alerts()[0].first, QStringLiteral("Aviso"));
    EXPECT_EQ(
        recorder.alerts()[0].second,
        QStringLiteral("Não foi possível abrir o navegador.\nhttps://www.vezozi-nutricao.com.br/produtos"));
    EXPECT_EQ(WebView::address(), page);
}

} // namespace

#include "WebViewTest.moc"
