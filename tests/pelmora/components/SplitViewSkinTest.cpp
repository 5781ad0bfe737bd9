// The tablet split layout on its own: states by size, the list pop-up's own checks on virtual time,
// and the page's picture while the pop-up covers it.
#include "pelmora/views/components/SplitViewSkin.h"

#include "pelmora/control/WebView.h"
#include "pelmora/views/components/PageArea.h"
#include "pelmora/views/components/PaneBackground.h"
#include "pelmora/web/FakeNativeWebView.h"
#include "platform/ApplicationLifecycle.h"
#include "platform/Screen.h"
#include "platform/ScreenNavigator.h"
#include "platform/SplitView.h"
#include "platform/Transition.h"
#include "support/ManualLoopScope.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

using pelmora::PageArea;
using pelmora::SplitViewSkin;
using pelmora::WebView;
using pelmora::test::FakeNativeWebView;

namespace {

// Fixture that builds one split layout per make() call and drives it with no real web engine and
// no real waiting: the native view is a fake, transitions are off, and timers run as scope.loop is
// advanced. The window owns the widgets, so they are held in QPointers, which turn null when a
// test deletes one or replaces the window.
class SplitLayout : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Transition::setAnimationsEnabled(false);
        WebView::resetForTests([] { return std::make_unique<FakeNativeWebView>(); });
    }
    // The window goes first, while the fake's maker is still installed, because the web view was
    // given that window as its stage. Animations are a global switch, so they are turned on again
    // for the tests that follow.
    void TearDown() override {
        window.reset();
        WebView::resetForTests();
        platform::Transition::setAnimationsEnabled(true);
    }
    // A window of the size holding a split layout whose right pane has a page area.
    SplitViewSkin* make(QSize size, const QString& initial = QString()) {
        // A second call in the same test destroys the earlier window with its whole layout, so
        // pointers kept from the first call are dead after it.
        window = std::make_unique<QWidget>();
        window->resize(size);
        WebView::setStage(window.get());
        skin = new SplitViewSkin(initial, window.get());
        // No layout manager ties the skin to its window. It gets its size by hand here, and the
        // tests later resize the skin and not the window.
        skin->setGeometry(QRect(QPoint(), size));
        skin->leftNav()->pushScreen(new platform::Screen);
        page = new platform::Screen;
        picture = new QLabel(page);
        area = new PageArea(page, page, picture);
        page->setNavigationContent(skin->listButtonHolder());
        skin->rightNav()->pushScreen(page);
        // The QPointer is read at each call, so the provider gives null once the page area is gone
        // instead of a dangling pointer.
        skin->setPageAreaProvider([this] { return area.data(); });
        window->show();
        QCoreApplication::processEvents();
        return skin;
    }
    // Needs make() first. Loading is put off to the loop, so advance(0) runs what is already due
    // without moving the clock, and the fake finishes its load only when told to. A failed ASSERT
    // in here leaves this helper, not the calling test.
    void showPage() {
        area->loadLater(QStringLiteral("/tmp/page.html"), 0);
        scope.loop.advance(0);
        dynamic_cast<FakeNativeWebView*>(WebView::nativeView())->completeLoad();
        ASSERT_TRUE(WebView::nativeView()->isAttached());
    }

    // Declared first and so destroyed last: the window and its timers are gone before the loop
    // they run on.
    test::ManualLoopScope scope;
    platform::ApplicationLifecycle lifecycle;
    std::unique_ptr<QWidget> window;
    QPointer<SplitViewSkin> skin;
    QPointer<platform::Screen> page;
    QPointer<QLabel> picture;
    QPointer<PageArea> area;
};

TEST_F(SplitLayout, TheStateFollowsTheSizeAndHidesTheListButtonInLandscape) {
    // The initial state passed in is neither of the two expected ones, so "landscape" can only
    // come from laying out at 1280 by 800.
    make(QSize(1280, 800), QStringLiteral("normal"));
    EXPECT_EQ(skin->currentState(), QStringLiteral("landscape")) << "the first layout sets the state";
    EXPECT_FALSE(skin->listButton()->isVisible());
    skin->resize(800, 1280);
    EXPECT_EQ(skin->currentState(), QStringLiteral("portrait"));
    EXPECT_TRUE(skin->listButton()->isVisible());
    EXPECT_EQ(skin->listButton()->accessibleName(), QStringLiteral("Lista"));
}

TEST_F(SplitLayout, ThePopUpOpensByItself300MsAfterCreationOnlyInPortrait) {
    for (const QSize size : {QSize(1280, 800), QSize(800, 1280)}) {
        make(size);
        // Tests both sides of the limit. One millisecond early the pop-up is shut in either size;
        // at the limit it is open only if the height exceeds the width: 800 > 1280 is false, 1280
        // > 800 is true.
        scope.loop.advance(SplitViewSkin::popUpCheckDelayMs - 1);
        EXPECT_FALSE(skin->isPopUpOpen());
        scope.loop.advance(1);
        EXPECT_EQ(skin->isPopUpOpen(), size.height() > size.width());
    }
}

TEST_F(SplitLayout, APortraitResizeChecksAgainOnlyWhileNoPageIsShown) {
    make(QSize(800, 1280));
    scope.loop.advance(SplitViewSkin::popUpCheckDelayMs);
    // The check after creation has opened the list. It is closed so that only a new check, started
    // by the resize, can open it again.
    skin->closePopUp();
    skin->resize(800, 1270);
    scope.loop.advance(SplitViewSkin::popUpCheckDelayMs);
    EXPECT_TRUE(skin->isPopUpOpen()) << "no page: the list comes back";
    skin->closePopUp();
    showPage();
    // The height differs from the last one (1270) because Qt sends no resize event for an
    // unchanged size, and the test would then pass without any check having run.
    skin->resize(800, 1260);
    scope.loop.advance(SplitViewSkin::popUpCheckDelayMs);
    EXPECT_FALSE(skin->isPopUpOpen()) << "a page is shown: the list stays closed";
}

TEST_F(SplitLayout, ThePagesPictureStandsInWhileThePopUpIsOpen) {
    make(QSize(800, 1280));
    // The page has to be attached before the pop-up opens, otherwise there is nothing to detach
    // and no picture to take.
    showPage();
    skin->showPopView();
    ASSERT_TRUE(skin->isPopUpOpen());
    EXPECT_FALSE(WebView::nativeView()->isAttached());
    EXPECT_FALSE(picture->pixmap().isNull());
    lifecycle.setActive(false);
    EXPECT_FALSE(skin->isPopUpOpen()) << "closed when the application loses focus";
    EXPECT_TRUE(WebView::nativeView()->isAttached());
    EXPECT_TRUE(picture->pixmap().isNull());
    lifecycle.setActive(true);

    // A window closing with the pop-up open does not bring the page back over it.
    skin->showPopView();
    ASSERT_TRUE(skin->isPopUpOpen());
    window->hide();
    EXPECT_FALSE(WebView::nativeView()->isAttached());
}

TEST_F(SplitLayout, ALayoutDeletedBeforeItsCheckLeavesNothingBehind) {
    make(QSize(800, 1280));
    // Deletes the layout while its first check is still waiting. The parent window forgets the
    // child, so TearDown does not delete it twice, and advancing past the delay would fire any
    // timer left behind.
    delete skin.data();
    scope.loop.advance(SplitViewSkin::popUpCheckDelayMs);
    EXPECT_EQ(scope.loop.pendingTimers(), 0u);
}

} // namespace

namespace {

// The picture is 768 by 960 and centred across: (960 - 768) / 2 = 96 and (800 - 768) / 2 = 16. Its
// top is at 20 while the pane is at most 960 high; above that it is the pane height less 960, so
// 1224 gives 264.
TEST(PaneBackgroundRule, TwentyFromTheTopUntilThePaneIsTallerThanThePictureThenOnTheBottomEdge) {
    const struct {
        QSize pane;
        QRect expected;
    } cases[] = {
        {{960, 744}, {96, 20, 768, 960}},   // a landscape tablet's right pane
        {{800, 960}, {16, 20, 768, 960}},   // exactly as tall as the picture
        {{800, 1224}, {16, 264, 768, 960}}, // a turned tablet: on the bottom edge
    };
    for (const auto& c : cases)
        EXPECT_EQ(pelmora::PaneBackground::placeFor(c.pane), c.expected) << c.pane.height();
    QWidget pane;
    pane.resize(800, 1224);
    auto* picture = new pelmora::PaneBackground(&pane);
    pane.show();
    EXPECT_EQ(picture->geometry(), cases[2].expected) << "placed on creation";
    // Going back to the lower pane shows that the place is worked out anew from the current size:
    // the top returns from 264 to 20.
    pane.resize(960, 744);
    EXPECT_EQ(picture->geometry(), cases[0].expected) << "and on every resize";
}

} // namespace
