/*
 * Checks a text field that cleans its input in two steps: a restriction drops characters that are
 * not allowed, then a filter given by the caller may rewrite the rest. Typing and pasting take
 * both steps, while text set by the program skips them.
 */
#include "platform/TextInput.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using platform::TextInput;
using Restriction = platform::TextInput::Restriction;

TEST(TextInput, TheRestrictionKeepsDigitsAndOneSeparator) {
    struct Case {
        const char* typed;
        Restriction restriction;
        const char* kept;
    };
    // The first separator is kept as typed and later ones are dropped, so "75.5,5" becomes
    // "75.55". Signs, exponents and digits outside ASCII go as well.
    const Case cases[] = {
        {"12a3", Restriction::Digits, "123"},      {"1,5", Restriction::Digits, "15"},
        {"75.5,5", Restriction::Decimal, "75.55"}, {"7,,5", Restriction::Decimal, "7,5"},
        {"-3e2", Restriction::Decimal, "32"},      {"٣4", Restriction::Decimal, "4"},
        {"abc", Restriction::None, "abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextInput::restrict(QString::fromUtf8(c.typed), c.restriction), QString::fromUtf8(c.kept))
            << c.typed;
}

TEST(TextInput, TypedAndPastedTextPassTheRestrictionThenTheFilter) {
    TextInput input;
    input.setRestriction(Restriction::Decimal);
    EXPECT_TRUE(input.inputMethodHints() & Qt::ImhFormattedNumbersOnly);
    QStringList seen;
    // Like the weight field: a point becomes a comma, at most four characters once it is there.
    input.setEditFilter([&seen](const QString& text) {
        seen << text;
        QString out = text;
        out.replace(u'.', u',');
        return out.contains(u',') ? out.left(4) : out;
    });
    QSignalSpy edited(&input, &TextInput::edited);
    input.show();
    // The x is dropped, the point turns "75." into "75,", and the last 5 gives "75,55", which is
    // cut to "75,5".
    QTest::keyClicks(&input, QStringLiteral("7x5.55"));
    EXPECT_EQ(input.text(), QStringLiteral("75,5"));
    EXPECT_EQ(seen.first(), QStringLiteral("7")) << "the letter never reached the filter";
    EXPECT_EQ(edited.last().at(0).toString(), QStringLiteral("75,5"));

    input.clear();
    QApplication::clipboard()->setText(QStringLiteral("kg 62.3 4"));
    input.paste();
    // The restriction leaves "62.34" from the pasted text; the filter makes it "62,34" and cuts it
    // to four characters.
    EXPECT_EQ(input.text(), QStringLiteral("62,3"));

    // The program's own text is taken as it is.
    input.setText(QStringLiteral("abc"));
    EXPECT_EQ(input.text(), QStringLiteral("abc"));
}
