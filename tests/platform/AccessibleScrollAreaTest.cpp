/*
 * Checks two accessible interfaces through QAccessible: which children a scroll area hands out as
 * its bar comes and goes, and where a marked label says its characters are drawn. The scroll area
 * tests keep one interface across layout changes, so its answers must follow the widget's present
 * state. A text view, though it scrolls too, must keep the interface that exposes its text. The
 * label test compares character rectangles with the label's box in screen coordinates.
 */
#include "platform/private/AccessibleScrollArea.h"

#include "platform/AccessibleLabel.h"
#include "platform/private/AccessibleLabelText.h"

#include <QAccessible>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// A scroll area whose page is taller than the area, so that its vertical bar shows.
struct TallPage {
    // The page's minimum height of 1000 against an area of 200 forces the vertical bar to show.
    // The area takes ownership of the page in setWidget(), and waiting for exposure lets the
    // layout settle before a test counts children.
    TallPage() {
        platform::AccessibleScrollArea::install();
        page->setMinimumSize(100, 1000);
        area.setWidget(page);
        area.resize(200, 200);
        area.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&area));
    }
    QScrollArea area;
    QWidget* page = new QWidget;
};

} // namespace

// The interface and the bar's child are fetched once and used after the bar hides, as a reader
// with an earlier count would do.
TEST(AccessibleScrollArea, AChildCountedBeforeTheScrollBarHidIsNoLongerHandedOut) {
    TallPage f;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&f.area);
    ASSERT_NE(dynamic_cast<platform::AccessibleScrollArea*>(iface), nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Client);
    ASSERT_EQ(iface->childCount(), 2) << "the viewport and the bar's container";
    QAccessibleInterface* bar = iface->child(1);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(iface->indexOfChild(bar), 1);
    EXPECT_EQ(iface->child(0)->object(), f.area.viewport());

    // The page shrinks: the bar hides, and a reader that counted two children asks for the second.
    f.page->setMinimumSize(100, 50);
    // The area does not resize its page by itself here, so the page is shrunk by hand; the minimum
    // has to be lowered first, or it would hold the height at 1000.
    f.page->resize(100, 50);
    QTRY_VERIFY(!f.area.verticalScrollBar()->isVisible());
    EXPECT_EQ(iface->childCount(), 1);
    // Index 1 was valid a moment ago, 2 was past the end even then, and -1 is below the range;
    // each must give null.
    for (int index : {1, 2, -1})
        EXPECT_EQ(iface->child(index), nullptr) << index;
    EXPECT_EQ(iface->indexOfChild(bar), -1);
    EXPECT_EQ(iface->child(0)->object(), f.area.viewport());

    // Hiding the whole area (a page change) hides its bars too.
    f.page->setMinimumSize(100, 1000);
    // Raising the minimum makes the page grow back to 1000, which brings the bar back without a
    // resize() call.
    QTRY_VERIFY(f.area.verticalScrollBar()->isVisible());
    f.area.hide();
    EXPECT_EQ(iface->childCount(), 1);
    EXPECT_EQ(iface->child(1), nullptr);
}

TEST(AccessibleScrollArea, TextViewsKeepTheirOwnInterface) {
    platform::AccessibleScrollArea::install();
    QTextEdit edit;
    edit.setPlainText(QStringLiteral("Texto"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&edit);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(dynamic_cast<platform::AccessibleScrollArea*>(iface), nullptr);
    ASSERT_NE(iface->textInterface(), nullptr);
    EXPECT_EQ(iface->textInterface()->text(0, iface->textInterface()->characterCount()),
              QStringLiteral("Texto"));
}

namespace {

struct LabelCase {
    const char* what;
    bool wrap;
    int height;
    bool allInside;
};

// Where the characters of a marked label are said to be drawn, against the label's own box.
bool everyCharacterInside(QLabel& label) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&label);
    QAccessibleTextInterface* text = iface ? iface->textInterface() : nullptr;
    if (!text)
        return false;
    // The box is mapped to the screen because characterRect() answers in screen coordinates.
    const QRect box(label.mapToGlobal(QPoint(0, 0)), label.size());
    bool inside = true;
    for (int i = 0; i < text->characterCount(); ++i) {
        // Blanks are skipped, so a space at the end of a line does not decide the result.
        if (text->text(i, i + 1).trimmed().isEmpty())
            continue;
        const QRect c = text->characterRect(i);
        // A rectangle without width counts as a miss. The box is widened by one pixel at the right
        // and bottom, so a label 160 wide accepts characters up to 161.
        inside = inside && c.width() > 0 && box.adjusted(0, 0, 1, 1).contains(c);
    }
    return inside;
}

} // namespace

TEST(AccessibleLabel, CharactersAreWhereTheLabelDrawsThem) {
    // The width is fixed at 160 for all three, so only wrapping and height differ: unwrapped, the
    // sentence runs past the right edge; wrapped, it fits a height of 200 but not one of 20.
    const LabelCase cases[] = {
        {"one line cut at the edge", false, 200, false},
        {"wrapped with room", true, 200, true},
        {"wrapped but too low for its lines", true, 20, false},
    };
    for (const LabelCase& c : cases) {
        QLabel label(
            QStringLiteral("Não foi possível efetuar o cadastro no sistema, pois o e-mail não é válido."));
        platform::AccessibleLabel::mark(&label);
        label.setWordWrap(c.wrap);
        label.setFixedSize(160, c.height);
        label.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&label)) << c.what;
        EXPECT_EQ(everyCharacterInside(label), c.allInside) << c.what;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&label);
        ASSERT_NE(dynamic_cast<platform::AccessibleLabelText*>(iface), nullptr) << c.what;
        EXPECT_EQ(iface->role(), QAccessible::StaticText) << c.what;
        EXPECT_EQ(iface->text(QAccessible::Name), label.text()) << c.what;
    }
}
