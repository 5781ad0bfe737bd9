/*
 * Visits three sections three times each, on a phone and on a tablet, and compares the palette of
 * the menu button found at each visit. A visit clicks the section's button, lets the slide finish,
 * reads the palette's cache key, and goes back through the menu button. A fake native web view and
 * a temporary storage folder stand in for the real ones and are taken back at the end.
 */
#include "pelmora/control/WebView.h"
#include "pelmora/views/MainButton.h"
#include "pelmora/views/SectionFactory.h"
#include "pelmora/web/FakeNativeWebView.h"
#include "support/ShellFixture.h"

#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using pelmora::SectionFactory;
using pelmora::SectionNames;
using Section = pelmora::Section;
using pelmora::WebView;

// More than one button may go by this name, so the visible one is chosen; null means that none is
// shown.
QToolButton* shownMenuButton(QWidget* stage) {
    for (QToolButton* button : stage->findChildren<QToolButton*>(QStringLiteral("btnMenu")))
        if (button->isVisible())
            return button;
    return nullptr;
}

// The style keeps its pictures of a pressed button under the button's palette. A section whose
// screens, made anew at every visit, gave their controls a new palette each time left one more
// picture of its menu button in the style's cache at every visit.
TEST(SectionVisits, EveryVisitGivesTheSectionsMenuButtonTheSamePalette) {
    QTemporaryDir storage;
    pelmora::AppPaths::setStorageDir(storage.path());
    WebView::resetForTests([] { return std::make_unique<pelmora::test::FakeNativeWebView>(); });
    struct Device {
        const char* name;
        QSize pixels;
        double dpi;
    };
    for (const Device& d :
         {Device{"phone", QSize(480, 800), 240.0}, Device{"tablet", QSize(1280, 800), 160.0}}) {
        pelmora::test::ShellFixture shell(d.pixels, d.dpi);
        WebView::setStage(shell.stage.get());
        shell.frames(20);
        for (Section section : {Section::Products, Section::Recipes, Section::Info}) {
            SCOPED_TRACE(std::string(d.name) + " " + SectionNames::pictureName(section).toStdString());
            std::vector<qint64> keys;
            for (int visit = 0; visit < 3; ++visit) {
                QTest::mouseClick(shell.menu()->button(section), Qt::LeftButton);
                // Forty frames are well over the 16 of a slide, so the panel has come to rest.
                shell.frames(40);
                ASSERT_FALSE(shell.menu()->isOpen());
                QToolButton* menuButton = shownMenuButton(shell.stage.get());
                ASSERT_NE(menuButton, nullptr);
                EXPECT_EQ(menuButton->palette().color(QPalette::Window), QColor(Qt::white));
                keys.push_back(menuButton->palette().cacheKey());
                QTest::mouseClick(menuButton, Qt::LeftButton);
                shell.frames(40);
                ASSERT_TRUE(shell.menu()->isOpen());
                // Carries out pending deleteLater() calls now, so screens given up in this visit
                // are gone before the next one looks for its button.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            // Equal cache keys mean shared palette data; a palette built anew has another key even
            // with the same colours.
            EXPECT_EQ(keys[1], keys[0]);
            EXPECT_EQ(keys[2], keys[0]);
        }
        WebView::resetForTests([] { return std::make_unique<pelmora::test::FakeNativeWebView>(); });
    }
    WebView::resetForTests();
    pelmora::AppPaths::setStorageDir({});
}

} // namespace
