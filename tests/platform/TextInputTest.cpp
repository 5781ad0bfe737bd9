/*
 * Checks how TextInput cleans what a user enters. Typed, pasted and accessibility-supplied text
 * first passes the restriction, which drops unwanted characters, then an optional edit filter that
 * may rewrite the rest, and the result is announced through edited. Text set by the program skips
 * all of this and announces nothing.
 */
#include "platform/TextInput.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using platform::TextInput;
using Restriction = platform::TextInput::Restriction;

TEST(TextInput, TheRestrictionKeepsDigitsAndOneSeparator) {
    struct Case {
        const char* typed;
        Restriction restriction;
        const char* kept;
    };
    // In decimal mode the first separator wins, be it point or comma, and later ones are dropped:
    // "75.5,5" keeps its point and becomes "75.55". Signs, letters and digits of other scripts are
    // dropped too, so "-3e2" becomes "32".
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
    // Step by step: "7", the x is dropped, "75", then "75." becomes "75,", then "75,5". The last 5
    // would give "75,55", which the filter cuts back to four characters.
    QTest::keyClicks(&input, QStringLiteral("7x5.55"));
    EXPECT_EQ(input.text(), QStringLiteral("75,5"));
    EXPECT_EQ(seen.first(), QStringLiteral("7")) << "the letter never reached the filter";
    EXPECT_EQ(edited.last().at(0).toString(), QStringLiteral("75,5"));

    input.clear();
    // The restriction joins the digits to "62.34", the filter makes that "62,34" and then cuts it
    // to "62,3".
    QApplication::clipboard()->setText(QStringLiteral("kg 62.3 4"));
    input.paste();
    EXPECT_EQ(input.text(), QStringLiteral("62,3"));

    // The program's own text is taken as it is.
    input.setText(QStringLiteral("abc"));
    EXPECT_EQ(input.text(), QStringLiteral("abc"));
}

// Text set through the accessible interfaces (how voice control and screen readers fill a field)
// passes the restriction and the filter and is announced as an edit; the program's is not.
TEST(TextInput, TextSetThroughTheAccessibleInterfacesIsAnEdit) {
    TextInput input;
    input.setRestriction(Restriction::Decimal);
    input.setEditFilter([](const QString& text) {
        QString out = text;
        return out.replace(u'.', u',');
    });
    input.show();
    QSignalSpy edited(&input, &TextInput::edited);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&input);
    // Stops the test here if the interface is missing, since the cases below call through it.
    ASSERT_NE(face->editableTextInterface(), nullptr);
    struct Case {
        const char* name;
        std::function<void()> act;
        const char* result;
    };
    // The cases build on one another and must stay in this order: each edits the text the one
    // before left. The insert, for example, turns "62,3" into "1a62,3", and the restriction drops
    // the letter, giving "162,3".
    const Case cases[] = {
        {"value", [&] { face->setText(QAccessible::Value, QStringLiteral("7x0.5")); }, "70,5"},
        {"replace", [&] { face->editableTextInterface()->replaceText(0, 4, QStringLiteral("62.3")); },
         "62,3"},
        {"insert", [&] { face->editableTextInterface()->insertText(0, QStringLiteral("1a")); }, "162,3"},
        {"delete", [&] { face->editableTextInterface()->deleteText(0, 3); }, ",3"},
    };
    int announced = 0;
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(input.text(), QString::fromUtf8(c.result)) << c.name;
        // The expected count rises by one per case, so an action that announced its edit twice, or
        // not at all, would fail here.
        ASSERT_EQ(edited.count(), ++announced) << c.name;
        EXPECT_EQ(edited.last().at(0).toString(), QString::fromUtf8(c.result)) << c.name;
    }
    input.setText(QStringLiteral("8"));
    input.clear();
    EXPECT_EQ(edited.count(), announced) << "the program's texts announce no edit";
    // Typing is still announced once per key.
    QTest::keyClicks(&input, QStringLiteral("4."));
    EXPECT_EQ(input.text(), QStringLiteral("4,"));
    EXPECT_EQ(edited.count(), announced + 2);
}
