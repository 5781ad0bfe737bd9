/*
 * Checks that a text area's height for a width stays right when the same widths are asked again
 * and when the text, font or margin changes in between. One area lives through a row of changes,
 * and after each its answers are compared with those of a new area given the same content.
 */
#include "pelmora/views/components/TextArea.h"

#include <QTextDocument>
#include <gtest/gtest.h>

using namespace pelmora;

namespace {

// The height a fresh area with the same text, font and margin reports: nothing remembered.
int freshHeight(const TextArea& shown, int width) {
    // Font and margin are copied by hand and the text goes over as HTML, so the two areas differ
    // in their past alone.
    TextArea fresh;
    fresh.document()->setDefaultFont(shown.document()->defaultFont());
    fresh.document()->setDocumentMargin(shown.document()->documentMargin());
    fresh.setHtml(shown.toHtml());
    return fresh.heightForWidth(width);
}

TEST(TextArea, TheHeightForAWidthFollowsEveryChangeOfTextFontAndMargin) {
    TextArea area;
    area.setHtml(QStringLiteral("<p>Uma linha.</p>"));
    const int oneLine = area.heightForWidth(200);
    EXPECT_EQ(area.heightForWidth(200), oneLine);
    const int narrow = area.heightForWidth(40);
    EXPECT_GT(narrow, oneLine) << "a narrow width wraps the text";
    EXPECT_EQ(area.heightForWidth(200), oneLine) << "asked again after another width";
    EXPECT_EQ(area.heightForWidth(40), narrow);

    struct Change {
        const char* name;
        void (*apply)(TextArea&);
    };
    // The changes add up on one area, and each must make it taller at width 200.
    const Change changes[] = {
        {"longer text",
         [](TextArea& a) {
             a.setHtml(QStringLiteral("<p>Primeira linha.</p><p>Segunda linha.</p><p>Terceira linha.</p>"));
         }},
        {"text added at the end", [](TextArea& a) { a.append(QStringLiteral("Mais uma linha de texto.")); }},
        {"larger font",
         [](TextArea& a) {
             QFont font = a.document()->defaultFont();
             font.setPixelSize(40);
             a.document()->setDefaultFont(font);
         }},
        {"wider margin", [](TextArea& a) { a.document()->setDocumentMargin(30); }},
    };
    for (const Change& c : changes) {
        // Both widths are asked before the change, so a height remembered for either would show up
        // afterwards as a stale answer.
        const int before = area.heightForWidth(200);
        (void)area.heightForWidth(40);
        c.apply(area);
        const int after = area.heightForWidth(200);
        EXPECT_GT(after, before) << c.name;
        EXPECT_EQ(after, freshHeight(area, 200)) << c.name;
        EXPECT_EQ(area.heightForWidth(40), freshHeight(area, 40)) << c.name << ", every width asked before";
    }
}

} // namespace
