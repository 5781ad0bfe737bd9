/*
 * Tests the information section from several sides: InfoView with a recording fake view on virtual
 * time, the whole shell from the menu button onwards, the text of InfoHTML, and the page as the
 * desktop view lays it out and exposes it to accessibility. In the tests on virtual time a delayed
 * step runs only when the loop is advanced, so the moments before and after a delay can be checked
 * exactly. The fake reports a finished load only when told to. WebView, AppPaths and the current
 * run loop are shared static state, so the tests that change them put them back.
 */
#include "pelmora/views/info/InfoView.h"

#include "FakeNativeWebView.h"
#include "pelmora/BuildConfig.h"
#include "pelmora/control/DesktopWebView.h"
#include "pelmora/control/HTML.h"
#include "pelmora/control/RichTextPage.h"
#include "pelmora/control/WebView.h"
#include "pelmora/model/InfoHTML.h"
#include "pelmora/util/AppPaths.h"
#include "pelmora/views/MainButton.h"
#include "pelmora/views/SectionFactory.h"
#include "pelmora/views/components/BusyIndicator.h"
#include "support/ShellFixture.h"
#include "trelix/util/ManualRunLoop.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>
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
        // Storage is set before the screen is made, because the page file is expected to exist as
        // soon as the screen does.
        pelmora::AppPaths::setStorageDir(storage.path());
        // The current loop has to be remembered before install() replaces it, so that TearDown can
        // put it back.
        previous = &trelix::RunLoop::current();
        loop.install();
        // From here on WebView builds fakes, which is what makes the static_cast in view() valid.
        WebView::resetForTests([] { return std::make_unique<FakeNativeWebView>(); });
        surface.resize(360, 640);
        // The surface is both the stage and the screen's parent, so the screen's geometry and the
        // view's viewport can be compared directly.
        WebView::setStage(&surface);
        screen = new InfoView(&surface);
        screen->setGeometry(0, 60, 360, 580);
        surface.show();
    }
    void TearDown() override {
        // The pointer is null if the test has already deleted the screen, and deleting null does
        // nothing. The screen goes first, while WebView's stage and the virtual loop it was made
        // under are still in place.
        delete screen.data();
        WebView::resetForTests();
        // The virtual loop is a member of the fixture, so it must stop being the current one
        // before the fixture is destroyed.
        trelix::RunLoop::setCurrent(previous);
        pelmora::AppPaths::setStorageDir({});
    }
    FakeNativeWebView* view() const { return static_cast<FakeNativeWebView*>(WebView::nativeView()); }

    QTemporaryDir storage;
    trelix::RunLoop* previous = nullptr;
    trelix::ManualRunLoop loop;
    QWidget surface;
    // Becomes null by itself when the screen is deleted, which lets a test delete the screen early
    // without TearDown deleting it twice.
    QPointer<InfoView> screen;
};

TEST_F(InformationScreen, WritesThePageAndShowsItOverTheScreenAfterASecond) {
    EXPECT_EQ(screen->title(), QStringLiteral("Informações"));
    ASSERT_FALSE(screen->pagePath().isEmpty());
    // No time has been advanced yet, so the page is written when the screen is made and only its
    // display is delayed.
    QFile page(screen->pagePath());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    const QString maker = QString::fromUtf8(pelmora::BuildConfig::makerUrl);
    // One arg() call fills both places marked %1, so the link's target and its visible text must
    // be the same address, followed by a full stop.
    EXPECT_TRUE(text.contains(QStringLiteral("<a href=\"%1\">%1</a>.").arg(maker)));
    EXPECT_TRUE(text.contains(QStringLiteral("<h1>Sobre a Corvanta Vezozi</h1>")));
    QStringList sections;
    // The lazy match ends at the nearest closing tag. A greedy one could run from the first
    // heading to the last when they share a line.
    static const QRegularExpression heading(QStringLiteral("<h2>(.*?)</h2>"));
    for (auto it = heading.globalMatch(text); it.hasNext();)
        sections << it.next().captured(1);
    EXPECT_EQ(sections, (QStringList{QStringLiteral("KVS®"), QStringLiteral("EAT-10"),
                                     QStringLiteral("CALCULADORA DE VELOCIDADE DA TNE"),
                                     QStringLiteral("PRODUTOS"), QStringLiteral("RECEITAS")}));

    // One millisecond short of the delay and then one more: together they pin the first load to
    // exactly firstLoadDelayMs.
    loop.advance(InfoView::firstLoadDelayMs - 1);
    EXPECT_FALSE(WebView::hasContent()) << "nothing before the delay";
    loop.advance(1);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->viewport(), QRect(0, 60, 360, 580));
    // Comparing the whole list also proves that the page was loaded only once.
    EXPECT_EQ(view()->loads, QStringList{QUrl::fromLocalFile(screen->pagePath()).toString()});
}

// The screen says it is busy while its page waits to be shown, and while the page waits to be
// placed again after a change of size, instead of showing a white page or the old, cut-off layout.
TEST_F(InformationScreen, ShowsItIsBusyUntilThePageIsPlacedAndAgainAfterAResize) {
    pelmora::BusyIndicator* busy = screen->busyIndicator();
    ASSERT_NE(busy, nullptr);
    EXPECT_TRUE(busy->isVisible()) << "during the first second";
    EXPECT_FALSE(busy->isCancelable());
    loop.advance(InfoView::firstLoadDelayMs);
    ASSERT_NE(view(), nullptr);
    // The fake does not finish a load by itself; until this call the view would stay unattached
    // and the indicator would go on showing.
    view()->completeLoad();
    EXPECT_FALSE(busy->isVisible());
    EXPECT_TRUE(view()->isAttached());

    screen->setGeometry(0, 60, 640, 300); // the tablet is turned
    // Checked before the loop is advanced: the old view must come off during the resize itself,
    // not when the delay ends.
    EXPECT_FALSE(view()->isAttached()) << "the old layout is not left on screen";
    EXPECT_TRUE(busy->isVisible());
    loop.advance(InfoView::resizeDelayMs);
    ASSERT_NE(view(), nullptr);
    // No completeLoad() is needed this time, because WebView already holds the address and
    // attaches the newly placed view at once.
    EXPECT_TRUE(view()->isAttached());
    EXPECT_EQ(view()->viewport(), QRect(0, 60, 640, 300));
    EXPECT_FALSE(busy->isVisible());
}

TEST_F(InformationScreen, ADelayedStepFindingTheScreenGoneDoesNothing) {
    // Deleted while the first load is still pending, so the delayed step comes due with no screen
    // to work on.
    delete screen.data();
    // Twice the delay leaves no doubt that the pending step has come due.
    loop.advance(2 * InfoView::firstLoadDelayMs);
    EXPECT_EQ(WebView::nativeView(), nullptr);
    EXPECT_FALSE(WebView::hasContent());
}

TEST_F(InformationScreen, ANewSizePlacesAFreshViewAndShowsIt) {
    loop.advance(InfoView::firstLoadDelayMs);
    view()->completeLoad();
    // Hidden beforehand, so that the view found attached at the end can only have been shown by
    // the new placement.
    WebView::hide();
    screen->setGeometry(0, 60, 640, 300);
    // The second size arrives before any time has passed, so both changes fall within one delay
    // and only 640 x 320 may be placed.
    screen->setGeometry(0, 60, 640, 320);
    loop.advance(InfoView::resizeDelayMs);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->viewport(), QRect(0, 60, 640, 320)) << "the last size wins";
    EXPECT_TRUE(view()->isAttached());
    // Each fake starts with an empty list. A view used again would carry its earlier load too and
    // count 2.
    EXPECT_EQ(view()->loads.size(), 1) << "the new view reloads the kept page";
}

} // namespace

namespace {

TEST(InformationSection, TheMenusInfoButtonOpensTheScreenAndItsPageUnlessTheMenuComesBackFirst) {
    QTemporaryDir storage;
    pelmora::AppPaths::setStorageDir(storage.path());
    WebView::resetForTests([] { return std::make_unique<FakeNativeWebView>(); });
    for (const bool menuFirst : {false, true}) {
        // Each pass builds its own shell, so the second starts with the menu in its first state
        // and with nothing left over from the first.
        pelmora::test::ShellFixture shell(QSize(480, 800), 160.0);
        // The stage belongs to this pass's shell and therefore has to be handed to WebView again.
        WebView::setStage(shell.stage.get());
        shell.frames(20);
        QTest::mouseClick(shell.menu()->button(pelmora::Section::Info), Qt::LeftButton);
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
        // The same delay ends in both passes; only the menu's state differs, so that alone decides
        // whether a view is made.
        shell.scope.loop.advance(InfoView::firstLoadDelayMs);
        if (menuFirst) {
            EXPECT_EQ(WebView::nativeView(), nullptr) << "no page over the menu";
            EXPECT_FALSE(WebView::hasContent());
        } else {
            ASSERT_NE(WebView::nativeView(), nullptr);
            EXPECT_EQ(WebView::nativeView()->viewport(), shell.stage->rectOnStage(screen));
            // Only the file name is compared, because the directory before it is temporary and
            // differs from run to run.
            EXPECT_TRUE(WebView::address().endsWith(QStringLiteral("/inf.html")));
        }
        // Done while the shell still exists, since WebView was given its stage. It also makes the
        // next pass start without a view or an address.
        WebView::resetForTests([] { return std::make_unique<FakeNativeWebView>(); });
    }
    // The reset without a factory removes the fakes, so they are not passed on to later tests in
    // the same process.
    WebView::resetForTests();
    pelmora::AppPaths::setStorageDir({});
}

} // namespace

namespace {

// The page's literature is real and can be looked up: two references under KVS, one under EAT-10
// and two numbered ones under the products, each with its journal, year, volume and pages.
TEST(InformationPage, CitesRealLiteratureWhereEachSectionNeedsIt) {
    QTextDocument page;
    // The page is parsed and turned into plain text, so the references are compared as they read,
    // whatever tags stand inside them.
    page.setHtml(pelmora::InfoHTML::text());
    const QString text = page.toPlainText();
    // Cuts out one section, from its heading up to but not including the next one: headings at 100
    // and 400 give 300 characters. The checks in it do not abort, because GoogleTest's fatal
    // assertions cannot be used in a function that returns a value.
    auto between = [&](const QString& from, const QString& to) {
        const int a = text.indexOf(from);
        const int b = text.indexOf(to, a);
        EXPECT_GE(a, 0) << qPrintable(from);
        EXPECT_GT(b, a) << qPrintable(to);
        return text.mid(a, b - a);
    };
    // The line break after "EAT-10" selects the heading, which ends its line. Without it the
    // search could stop at a mention in running text, such as the "(EAT-10)." in a title.
    const struct {
        QString section;
        QString next;
        QStringList references;
    } cases[] = {
        {QStringLiteral("KVS®"),
         QStringLiteral("EAT-10\n"),
         {QStringLiteral(
              "Kondrup J, Allison SP, Elia M, et al. ESPEN guidelines for nutrition screening 2002. "
              "Clin Nutr. 2003;22(4):415-21."),
          QStringLiteral("Cederholm T, Barazzoni R, Austin P, et al. ESPEN guidelines on definitions and "
                         "terminology of clinical nutrition. Clin Nutr. 2017;36(1):49-64.")}},
        {QStringLiteral("EAT-10\n"),
         QStringLiteral("CALCULADORA"),
         {QStringLiteral("Belafsky PC, Mouadeb DA, Rees CJ, et al. Validity and reliability of the Eating "
                         "Assessment Tool (EAT-10). Ann Otol Rhinol Laryngol. 2008;117(12):919-24.")}},
        {QStringLiteral("PRODUTOS"),
         QStringLiteral("RECEITAS"),
         {QStringLiteral("1. McClave SA, Taylor BE, Martindale RG, et al. Guidelines for the provision and "
                         "assessment of nutrition support therapy in the adult critically ill patient"),
          QStringLiteral("JPEN J Parenter Enteral Nutr. 2016;40(2):159-211."),
          QStringLiteral("2. Singer P, Blaser AR, Berger MM, et al. ESPEN guideline on clinical nutrition in "
                         "the intensive care unit. Clin Nutr. 2019;38(1):48-79.")}},
    };
    for (const auto& c : cases) {
        const QString part = between(c.section, c.next);
        for (const QString& reference : c.references)
            EXPECT_TRUE(part.contains(reference)) << qPrintable(reference);
    }
    for (const char* invented : {"Cad Nutr Clín", "Rev Deglut", "Bol Nutr Hosp", "Editora Travessa"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(invented))) << invented;

    // Two references under KVS, one under EAT-10, as lists.
    QStringList items;
    // textList() is null for blocks outside a list. The product references carry their "1." and
    // "2." as plain text and are not list items, so the count is 3 although the table above names
    // five works.
    for (QTextBlock b = page.begin(); b.isValid(); b = b.next())
        if (b.textList())
            items << b.text();
    EXPECT_EQ(items.size(), 3);

    const QString maker = QString::fromUtf8(pelmora::BuildConfig::makerUrl);
    EXPECT_TRUE(text.trimmed().endsWith(maker + QLatin1Char('.')))
        << "the closing line ends with its full stop";
}

} // namespace

namespace {

// The information page as the desktop view shows it on a wide tablet: reading-size text in a
// column of readable lines, no blank gaps before the product references or the closing line, and
// Tab going from link to link and then on out of the page.
class InformationPageOnTablet : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(storage.isValid());
        pelmora::AppPaths::setStorageDir(storage.path());
        // No factory is passed, so these tests get the real desktop view, unlike those on virtual
        // time.
        WebView::resetForTests();
        surface.resize(1280, 800);
        // Gives Tab somewhere to go when it leaves the page. The surface is its parent and deletes
        // it.
        next = new QPushButton(QStringLiteral("Menu principal"), &surface);
        next->setGeometry(1220, 8, 40, 40);
        surface.show();
        // Widgets receive keyboard focus only in the active window, which the Tab test depends on.
        surface.activateWindow();
        WebView::setStage(&surface);
        const QString path = pelmora::HTML::saveHTML(pelmora::InfoHTML::text(), QStringLiteral("inf.html"));
        // The page takes the width of the surface and the height left under a 56 px bar: 56 + 744
        // = 800.
        WebView::setBounds(QRect(0, 56, 1280, 744));
        WebView::loadHTML(QUrl::fromLocalFile(path).toString());
        QTRY_VERIFY(page() && page()->isVisible());
    }
    void TearDown() override {
        WebView::resetForTests();
        pelmora::AppPaths::setStorageDir({});
    }
    // Null until a desktop view exists, so the wait in SetUp can call it before the page is there.
    pelmora::RichTextPage* page() const {
        auto* view = dynamic_cast<pelmora::DesktopWebView*>(WebView::nativeView());
        return view ? view->page() : nullptr;
    }
    // The laid-out lines of running text, in order.
    QStringList lines() const {
        QStringList out;
        for (QTextBlock b = page()->document()->begin(); b.isValid(); b = b.next())
            if (QTextLayout* layout = b.layout())
                for (int i = 0; i < layout->lineCount(); ++i)
                    out << b.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
        return out;
    }
    // The top of the block whose text starts with `start`, in document pixels.
    qreal topOf(const QString& start) const {
        for (QTextBlock b = page()->document()->begin(); b.isValid(); b = b.next())
            if (b.text().startsWith(start))
                return page()->document()->documentLayout()->blockBoundingRect(b).top();
        // Records the failure and carries on with 0, since a function that returns a value cannot
        // use a fatal assertion. The message names the text that was not found.
        ADD_FAILURE() << "no block " << qPrintable(start);
        return 0;
    }
    // Searches as topOf() does, taking the first block that matches, but returns its lower edge.
    // The top of the next text minus this value is the gap between the two.
    qreal bottomOf(const QString& start) const {
        for (QTextBlock b = page()->document()->begin(); b.isValid(); b = b.next())
            if (b.text().startsWith(start))
                return page()->document()->documentLayout()->blockBoundingRect(b).bottom();
        ADD_FAILURE() << "no block " << qPrintable(start);
        return 0;
    }

    QTemporaryDir storage;
    QWidget surface;
    QPushButton* next = nullptr;
};

TEST_F(InformationPageOnTablet, ReadsAtTheReadingSizeInAColumnOfReadableLines) {
    EXPECT_EQ(page()->document()->defaultFont().pixelSize(), pelmora::RichTextPage::readingTextPx);
    int longest = 0;
    for (const QString& line : lines())
        longest = std::max(longest, static_cast<int>(line.trimmed().size()));
    // The upper limit catches text that runs across the full 1280 px, the lower one a column
    // squeezed too narrow. Lines are trimmed first, so the space at a wrap does not count.
    EXPECT_LE(longest, 85) << "lines of about 75 characters";
    EXPECT_GE(longest, 55) << "and still a full column";
}

TEST_F(InformationPageOnTablet, NoBlankGapsBeforeTheReferencesAndTheClosingLine) {
    // Measuring in line spacings lets the limit follow the font size: with a spacing of 24 px a
    // gap of 47 passes and one of 48 fails.
    const qreal line = QFontMetricsF(page()->document()->defaultFont()).lineSpacing();
    const struct {
        const char* before;
        const char* after;
    } joins[] = {{"O catálogo dos produtos", "1. McClave"}, {"Receitas preparadas", "Para saber mais"}};
    for (const auto& j : joins) {
        const qreal gap = topOf(QString::fromUtf8(j.after)) - bottomOf(QString::fromUtf8(j.before));
        EXPECT_LT(gap, 2 * line) << j.after << ": a gap of " << gap << " px";
    }
}

TEST_F(InformationPageOnTablet, TabGoesToTheLinkAndThenOutOfThePage) {
    page()->setFocus(Qt::TabFocusReason);
    // Focus can arrive later, once the window has become active, so it is waited for before any
    // key is sent.
    QTRY_VERIFY(page()->hasFocus());
    // Puts the page back at its top, so the first Tab starts from the same position whatever
    // focusing did to the scrolling.
    page()->verticalScrollBar()->setValue(0);
    QTest::keyClick(page(), Qt::Key_Tab);
    ASSERT_TRUE(page()->hasFocus());
    const QTextCursor cursor = page()->textCursor();
    // The page marks the link reached by Tab by selecting it, so the text cursor tells where the
    // focus stands inside the page.
    ASSERT_TRUE(cursor.hasSelection());
    EXPECT_TRUE(cursor.charFormat().isAnchor() || cursor.selectedText() == pelmora::InfoHTML::makerUrl())
        << qPrintable(cursor.selectedText());
    // The page has a single link, as the accessibility test below also expects, so the second Tab
    // must leave it.
    QTest::keyClick(page(), Qt::Key_Tab);
    EXPECT_FALSE(page()->hasFocus()) << "after the last link the focus moves on";
}

// Through the accessibility interface the page is a document whose headings and link can be
// reached one by one, and whose text can be read.
TEST_F(InformationPageOnTablet, IsADocumentWithItsHeadingsAndItsLink) {
    QAccessibleInterface* document = QAccessible::queryAccessibleInterface(page());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->role(), QAccessible::Document);
    QAccessibleTextInterface* text = document->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->text(0, text->characterCount()).contains(QStringLiteral("Kondrup J")));
    QStringList headings;
    QStringList links;
    for (int i = 0; i < document->childCount(); ++i) {
        QAccessibleInterface* item = document->child(i);
        ASSERT_NE(item, nullptr);
        // Parent and index have to lead back to the same item, because assistive software moves
        // between items in both directions.
        EXPECT_EQ(item->parent(), document);
        EXPECT_EQ(document->indexOfChild(item), i);
        // A heading is read by its name, a link by its value, which holds the address it leads to.
        if (item->role() == QAccessible::Heading)
            headings << item->text(QAccessible::Name);
        else if (item->role() == QAccessible::Link)
            links << item->text(QAccessible::Value);
    }
    // The list is compared in order, so the children must also follow the order of the document.
    EXPECT_EQ(headings,
              (QStringList{QStringLiteral("Sobre a Corvanta Vezozi"), QStringLiteral("KVS®"),
                           QStringLiteral("EAT-10"), QStringLiteral("CALCULADORA DE VELOCIDADE DA TNE"),
                           QStringLiteral("PRODUTOS"), QStringLiteral("RECEITAS")}));
    EXPECT_EQ(links, QStringList{pelmora::InfoHTML::makerUrl()});
}

} // namespace
