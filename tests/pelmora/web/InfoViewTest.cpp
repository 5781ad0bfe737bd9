#include "pelmora/views/info/InfoView.h"

#include "FakeNativeWebView.h"
#include "pelmora/BuildConfig.h"
#include "pelmora/control/WebView.h"
#include "pelmora/core/ShellFixture.h"
#include "pelmora/util/AppPaths.h"
#include "pelmora/views/MainButton.h"
#include "pelmora/views/SectionFactory.h"
#include "trelix/util/ManualRunLoop.h"

#include <QAbstractButton>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

using pelmora::InfoView;
using pelmora::WebView;
using pelmora::test::FakeNativeWebView;

namespace {

// The information screen laid inside a surface under a 60-pixel bar, on virtual time.
class InformationScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(storage.isValid());
        pelmora::AppPaths::setStorageDir(storage.path());
        previous = &trelix::RunLoop::current();
        loop.install();
        WebView::resetForTests();
        WebView::setViewFactory([] { return std::make_unique<FakeNativeWebView>(); });
        surface.resize(360, 640);
        WebView::setStage(&surface);
        screen = new InfoView(&surface);
        screen->setGeometry(0, 60, 360, 580);
        surface.show();
    }
    void TearDown() override {
        delete screen.data();
        WebView::resetForTests();
        WebView::setViewFactory({});
        trelix::RunLoop::setCurrent(previous);
        pelmora::AppPaths::setStorageDir({});
    }
    FakeNativeWebView* view() const { return static_cast<FakeNativeWebView*>(WebView::nativeView()); }

    QTemporaryDir storage;
    trelix::RunLoop* previous = nullptr;
    trelix::ManualRunLoop loop;
    QWidget surface;
    QPointer<InfoView> screen;
};

TEST_F(InformationScreen, WritesThePageAndShowsItOverTheScreenAfterASecond) {
    EXPECT_EQ(screen->title(), QStringLiteral("Informações"));
    ASSERT_FALSE(screen->pagePath().isEmpty());
    QFile page(screen->pagePath());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    const QString maker = QString::fromUtf8(pelmora::BuildConfig::makerUrl);
    EXPECT_TRUE(text.contains(QStringLiteral("<a href=\"%1\">%1</a>").arg(maker)));
    EXPECT_TRUE(text.contains(QStringLiteral("<h1>Sobre a Corvanta Vezozi</h1>")));
    QStringList sections;
    static const QRegularExpression heading(QStringLiteral("<h2>(.*?)</h2>"));
    for (auto it = heading.globalMatch(text); it.hasNext();)
        sections << it.next().captured(1);
    EXPECT_EQ(sections, (QStringList{QStringLiteral("KVS®"), QStringLiteral("EAT-10"),
                                     QStringLiteral("CALCULADORA DE VELOCIDADE DA TNE"),
                                     QStringLiteral("PRODUTOS"), QStringLiteral("RECEITAS")}));

    loop.advance(InfoView::firstLoadDelayMs - 1);
    EXPECT_FALSE(WebView::hasContent()) << "nothing before the delay";
    loop.advance(1);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->viewport(), QRect(0, 60, 360, 580));
    EXPECT_EQ(view()->loads, QStringList{QUrl::fromLocalFile(screen->pagePath()).toString()});
}

TEST_F(InformationScreen, ADelayedStepFindingTheScreenGoneDoesNothing) {
    delete screen.data();
    loop.advance(2 * InfoView::firstLoadDelayMs);
    EXPECT_EQ(WebView::nativeView(), nullptr);
    EXPECT_FALSE(WebView::hasContent());
}

TEST_F(InformationScreen, ANewSizePlacesAFreshViewAndShowsIt) {
    loop.advance(InfoView::firstLoadDelayMs);
    view()->completeLoad();
    WebView::hide();
    screen->setGeometry(0, 60, 640, 300);
    screen->setGeometry(0, 60, 640, 320);
    loop.advance(InfoView::resizeDelayMs);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->viewport(), QRect(0, 60, 640, 320)) << "the last size wins";
    EXPECT_TRUE(view()->isAttached());
    EXPECT_EQ(view()->loads.size(), 1) << "the new view reloads the kept page";
}

} // namespace

namespace {

TEST(InformationSection, TheMenusInfoButtonOpensTheScreenAndItsPageUnlessTheMenuComesBackFirst) {
    QTemporaryDir storage;
    pelmora::AppPaths::setStorageDir(storage.path());
    WebView::resetForTests();
    WebView::setViewFactory([] { return std::make_unique<FakeNativeWebView>(); });
    for (const bool menuFirst : {false, true}) {
        pelmora::test::ShellFixture shell(QSize(480, 800), 160.0);
        WebView::setStage(shell.stage.get());
        shell.frames(20);
        QTest::mouseClick(shell.menu()->button(pelmora::SectionFactory::Section::Info), Qt::LeftButton);
        shell.frames(20);
        auto* screen = dynamic_cast<InfoView*>(shell.navigator()->activeScreen());
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(shell.menu()->isOpen());
        if (menuFirst) {
            // The menu button is tapped before the page is placed; the menu is still sliding up
            // over the screen when the delay ends.
            auto* menuButton = shell.navigator()->findChild<QAbstractButton*>(QStringLiteral("btnMenu"));
            ASSERT_NE(menuButton, nullptr);
            QTest::mouseClick(menuButton, Qt::LeftButton);
            ASSERT_TRUE(shell.menu()->isOpen());
        }
        shell.scope.loop.advance(InfoView::firstLoadDelayMs);
        if (menuFirst) {
            EXPECT_EQ(WebView::nativeView(), nullptr) << "no page over the menu";
            EXPECT_FALSE(WebView::hasContent());
        } else {
            ASSERT_NE(WebView::nativeView(), nullptr);
            EXPECT_EQ(WebView::nativeView()->viewport(), shell.stage->rectOnStage(screen));
            EXPECT_TRUE(WebView::address().endsWith(QStringLiteral("/inf.html")));
        }
        WebView::resetForTests();
    }
    WebView::setViewFactory({});
    pelmora::AppPaths::setStorageDir({});
}

} // namespace
