// The page area on a bare surface: its rectangle, its delays on virtual time, and what stopping to
// be active or being deleted does to them.
#include "pelmora/views/components/PageArea.h"

#include "pelmora/control/WebView.h"
#include "pelmora/util/AppPaths.h"
#include "pelmora/web/FakeNativeWebView.h"
#include "platform/Screen.h"
#include "platform/ScreenNavigator.h"
#include "platform/Transition.h"
#include "support/ManualLoopScope.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using pelmora::PageArea;
using pelmora::WebView;
using pelmora::test::FakeNativeWebView;

namespace {

// A page screen: a 100-pixel header over the page container, on a navigator laid at (0, 40) of a
// 400x600 surface.
struct PageScreen : platform::Screen {
    // The container and picture exist before the area that is given them; the members are declared
    // in that order for this. The layout then takes the container as a child of the screen.
    PageScreen()
        : container(new QWidget), picture(new QLabel(container)),
          area(new PageArea(this, container, picture)) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* header = new QWidget;
        header->setFixedHeight(100);
        layout->addWidget(header);
        layout->addWidget(container, 1);
    }
    QWidget* container;
    QLabel* picture;
    PageArea* area;
};

class PageAreaTest : public ::testing::Test {
protected:
    // Order matters: the fake view factory and the surface are in place before the screen is
    // pushed, because the page area may place a view as soon as it is laid out.
    void SetUp() override {
        platform::Transition::setAnimationsEnabled(false);
        WebView::resetForTests([] { return std::make_unique<FakeNativeWebView>(); });
        surface.resize(400, 600);
        WebView::setStage(&surface);
        nav = new platform::ScreenNavigator(&surface);
        nav->setGeometry(0, 40, 400, 560);
        screen = new PageScreen;
        screen->setActionBarVisible(false);
        nav->pushScreen(screen);
        surface.show();
        QCoreApplication::processEvents();
        scope.loop.advance(PageArea::resizeDelayMs); // the first layout's re-placing
        // Every test starts without a page or leftovers from the first layout.
        WebView::unload();
    }
    void TearDown() override {
        // The screen goes with its navigator, while the web view's state is still there for it.
        // Only then is that state reset.
        delete nav.data();
        WebView::resetForTests();
        platform::Transition::setAnimationsEnabled(true);
    }
    // Null when there is no native view, so tests assert on it before use.
    FakeNativeWebView* view() const { return dynamic_cast<FakeNativeWebView*>(WebView::nativeView()); }
    QString page() const { return QUrl::fromLocalFile(QStringLiteral("/tmp/page.html")).toString(); }

    test::ManualLoopScope scope;
    QWidget surface;
    QPointer<platform::ScreenNavigator> nav;
    // Clears itself when the screen is deleted, which one test does on its own.
    QPointer<PageScreen> screen;
};

TEST_F(PageAreaTest, ThePageCoversTheContainersHeightAtTheBottomOfTheScreen) {
    // The screen is 400 by 560 at (0, 40) on the surface. Below the 100-pixel header the page is
    // 400 by 460 at (0, 140), in the surface's coordinates rather than the screen's.
    const QRect screenRect(QPoint(0, 40), screen->size());
    EXPECT_EQ(screen->area->pageRect(), QRect(0, 40 + 100, 400, screenRect.height() - 100));
    PageArea whole(screen, screen);
    EXPECT_EQ(whole.pageRect(), screenRect) << "the screen itself as container: the whole screen";
    QWidget elsewhere;
    auto* loose = new platform::Screen(&elsewhere);
    EXPECT_TRUE(PageArea(loose, loose).pageRect().isEmpty()) << "off the web view's surface";
}

TEST_F(PageAreaTest, ALoadWaitsItsDelayEmptiesThePictureAndPlacesTheView) {
    screen->area->showPicture(QImage(10, 10, QImage::Format_ARGB32));
    screen->area->loadLater(QStringLiteral("/tmp/page.html"), 200);
    // One millisecond short of the delay nothing has happened: no page, and the picture still
    // covers the area. The next millisecond does both at once.
    scope.loop.advance(199);
    EXPECT_FALSE(WebView::hasContent());
    EXPECT_FALSE(screen->picture->pixmap().isNull());
    scope.loop.advance(1);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->viewport(), screen->area->pageRect());
    EXPECT_EQ(view()->loads, QStringList{page()});
    EXPECT_TRUE(screen->picture->pixmap().isNull());
}

TEST_F(PageAreaTest, StoppingToBeActiveOrGoingCancelsEveryPendingStep) {
    // The covered case runs first, since the deleted one leaves no screen for another round.
    for (const bool deleteIt : {false, true}) {
        SCOPED_TRACE(deleteIt ? "deleted" : "covered");
        int steps = 0;
        screen->area->later([&steps] { ++steps; }, 300);
        screen->area->loadLater(QStringLiteral("/tmp/page.html"), 200);
        // The smaller height starts a third pending step, the re-placing of the view, beside the
        // 300 ms call and the 200 ms load.
        screen->resize(screen->width(), screen->height() - 1);
        EXPECT_TRUE(screen->area->hasPending());
        if (deleteIt) {
            delete screen.data();
        } else {
            nav->pushScreen(new platform::Screen);
            EXPECT_FALSE(screen->area->hasPending());
        }
        // Well past both delays, so a step that was not cancelled would have run.
        scope.loop.advance(1000);
        EXPECT_EQ(steps, 0);
        EXPECT_FALSE(WebView::hasContent());
        EXPECT_EQ(WebView::nativeView(), nullptr) << "no view laid over the next screen";
        if (!deleteIt) {
            // Showing the screen again may start a new placing; it is run out and unloaded before
            // the next round.
            nav->popScreen();
            scope.loop.advance(PageArea::resizeDelayMs);
            WebView::unload();
        }
    }
}

TEST_F(PageAreaTest, AResizePlacesTheViewAgainAfterTheLastOfSeveralSizes) {
    screen->area->loadLater(QStringLiteral("/tmp/page.html"), 0);
    scope.loop.advance(0);
    ASSERT_NE(view(), nullptr);
    nav->setGeometry(0, 40, 300, 500);
    scope.loop.advance(50);
    nav->setGeometry(0, 40, 320, 520);
    // The second size came 50 ms after the first and starts the wait again. One millisecond before
    // its end the view still has the old width of 400, and the next one brings 320.
    scope.loop.advance(PageArea::resizeDelayMs - 1);
    EXPECT_EQ(view()->viewport().width(), 400);
    scope.loop.advance(1);
    EXPECT_EQ(view()->viewport(), screen->area->pageRect());
    EXPECT_EQ(view()->viewport().width(), 320);
    // One entry, not two, shows that this is a fresh view with its own list of loads.
    EXPECT_EQ(view()->loads, QStringList{page()}) << "the new view reloads the kept page";
}

TEST_F(PageAreaTest, DeactivationUnloadsOnlyWhereTheScreenAsksForIt) {
    for (const bool unloads : {false, true}) {
        SCOPED_TRACE(unloads);
        screen->area->setUnloadOnDeactivate(unloads);
        screen->area->loadLater(QStringLiteral("/tmp/page.html"), 0);
        scope.loop.advance(0);
        // Shown after the load, because loading empties the picture.
        screen->area->showPicture(QImage(10, 10, QImage::Format_ARGB32));
        nav->pushScreen(new platform::Screen);
        EXPECT_EQ(WebView::hasContent(), !unloads);
        EXPECT_EQ(screen->picture->pixmap().isNull(), unloads);
        nav->popScreen();
        // The round that keeps its page would otherwise hand it on to the next.
        WebView::unload();
    }
}

} // namespace
