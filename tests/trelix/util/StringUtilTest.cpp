/*
 * Pins down the text helpers: validation, accent folding, editing by position, path joining, masks
 * and HTML offsets. Tables of cases are used where one function has many edge cases, and the
 * failing input is usually printed with the result. Several expected values record exact quirks,
 * such as replacing only the first occurrence, so a change in the helpers that looks harmless can
 * fail here.
 */
#include "trelix/util/StringUtil.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <type_traits>

using trelix::StringUtil;

namespace {

// Only static operations: the class cannot be made.
static_assert(!std::is_default_constructible_v<trelix::StringUtil>);

TEST(StringUtil, IsEmptyTreatsAbsentAndWhiteSpaceOnlyTextsAsEmpty) {
    EXPECT_TRUE(StringUtil::isEmpty(std::nullopt));
    EXPECT_TRUE(StringUtil::isEmpty(""));
    EXPECT_TRUE(StringUtil::isEmpty(" \t\r\n\f  "));
    EXPECT_FALSE(StringUtil::isEmpty("  a "));
    EXPECT_FALSE(StringUtil::isEmpty("é"));
}

TEST(StringUtil, ValidateEmailAcceptsAndRefuses) {
    struct Case {
        const char* text;
        bool valid;
    };
    // Signs such as "+", ",", "#" and a double quote refuse the text even when its "@" and "." are
    // in order.
    const Case cases[] = {
        {"ana.souza@vezozi.com.br", true},
        {"@vezozi.com", true},      // empty part before "@"
        {"ana.s@localhost", true},  // the "." may stand before the "@"
        {"ana@localhost", false},   // no "." at all
        {"ana @ vezozi.com", true}, // blanks are not looked at
        {"ana@@vezozi.com", false}, // two "@"
        {"ana@v.com", false},       // one-character first piece after "@"
        {"ana@vezozi.c", false},    // one-character last piece
        {"ana+promo@vezozi.com", false},
        {"ana,bia@vezozi.com", false},
        {"ana¨@vezozi.com", false},
        {"\"ana\"@vezozi.com", false},
        {"ana#1@vezozi.com", false},
        {"ana", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringUtil::validateEmail(c.text), c.valid) << c.text;
    EXPECT_FALSE(StringUtil::validateEmail(std::nullopt));
}

TEST(StringUtil, AccentFoldingFirstOccurrenceVersusEvery) {
    // Each accented letter is folded only where it first occurs: "ç" and the first "ã" change, the
    // second "ã" stays. The next text has no accented letter twice, so all of them change.
    EXPECT_EQ(StringUtil::removeEmphasis("Maçã e mamão"), "Maca e mamão");
    EXPECT_EQ(StringUtil::removeEmphasis("ÀÉÎÕÜÇÑ àéîõüçñ ÿÝ"), "AEIOUCN aeioucn yY");
    // Here every occurrence is folded, the outer blanks are trimmed and the inner ones become
    // dashes.
    EXPECT_EQ(StringUtil::getAddressbarString("  Maçã e Mamão  "), "maca-e-mamao");
    // Capitals outside the folding table come out in lower case too.
    EXPECT_EQ(StringUtil::getAddressbarString("ŁÓDŹ Œuvre"), "łodź-œuvre");
    // Only the first blank and the first of each separator become "_".
    EXPECT_EQ(StringUtil::cleanString("Straße com açúcar/1°+2*"), "Strasse_com acucar_1__2_");
    // The "º", comma, semicolon, percent sign and full stop leave nothing behind, while the "&"
    // between two blanks ends as two dashes.
    EXPECT_EQ(StringUtil::getAddressbarString("Nº 1, Rua São João; 50% & mais."),
              "n-1-rua-sao-joao-50--mais");
    // "--" becomes "-" in one pass: five dashes leave three.
    EXPECT_EQ(StringUtil::getAddressbarString("Ação --- Nutrição"), "acao---nutricao");
}

TEST(StringUtil, PositionsCountCharactersNotBytes) {
    // "ã" takes two bytes, so byte 4 would fall inside it; character 4 is the "o".
    EXPECT_EQ(StringUtil::insertAt("mamão", "ç", 4), "mamãço");
    EXPECT_EQ(StringUtil::replaceAt("mamão", "a", 3), "mamao");
    // A position past the end leaves the text as it is, whereas insertAt() below moves such a
    // position to the nearest end.
    EXPECT_EQ(StringUtil::replaceAt("mamão", "a", 9), "mamão");
    EXPECT_EQ(StringUtil::removeLastChars("pão", 1), "pã");
    // A count of 0 still removes one character.
    EXPECT_EQ(StringUtil::removeLastChars("pão", 0), "pã");
    EXPECT_EQ(StringUtil::removeLastChars("pão", 9), "");
    EXPECT_EQ(StringUtil::insertAt("abc", "X", -4), "Xabc");
    EXPECT_EQ(StringUtil::insertAt("abc", "X", 99), "abcX");
}

TEST(StringUtil, MergeToPathJoinsAndKeepsTheSchemeSlashes) {
    struct Case {
        std::vector<std::string> pieces;
        std::optional<bool> closing;
        const char* expected;
    };
    // With closing set, the path ends in one slash or in none, whatever the last piece brought. In
    // the "https:" row the empty piece gives the second slash, which must survive because it
    // follows the scheme.
    const Case cases[] = {
        {{"assets", "images_site", "produtos"}, std::nullopt, "assets/images_site/produtos"},
        {{"assets/", "/images_site/", "x.jpg"}, std::nullopt, "assets/images_site/x.jpg"},
        {{"http://vezozi.com.br/", "/webservices", "Dados.ashx"},
         std::nullopt,
         "http://vezozi.com.br/webservices/Dados.ashx"},
        {{"https:", "", "vezozi.com.br"}, std::nullopt, "https://vezozi.com.br"},
        {{"/root", "dir"}, true, "/root/dir/"},
        {{"/root", "dir/"}, false, "/root/dir"},
        {{"/root", "dir/"}, true, "/root/dir/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringUtil::mergeToPath(c.pieces, c.closing), c.expected);
}

TEST(StringUtil, FormatWritesTheTextAlongTheMask) {
    struct Case {
        const char* text;
        const char* mask;
        const char* expected;
    };
    // A "9" takes the next digit of the text and other mask characters are written as they stand,
    // so separators already in the text are neither doubled nor carried over. "1198765" runs out
    // after the fifth digit of the second group, and the dash is then not written.
    const Case cases[] = {
        {"12345678901", "999.999.999-99", "123.456.789-01"},
        {"123.456.789-01", "99999999999", "12345678901"},
        {"(11) 98765-4321", "(99) 99999-9999", "(11) 98765-4321"},
        {"1198765", "(99) 99999-9999", "(11) 98765"}, // stops where the text ends
        {"01012020", "99/99/9999", "01/01/2020"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringUtil::format(c.text, c.mask), c.expected) << c.text;
}

TEST(StringUtil, SmallTextOperations) {
    EXPECT_EQ(StringUtil::trim(" \t\r\n ab c \n"), "ab c");
    // Only the space character is removed; the tab stays.
    EXPECT_EQ(StringUtil::removeWhiteSpaces(" a b\tc "), "ab\tc");
    EXPECT_EQ(StringUtil::removeBreakingLines("a\r\nb\nc"), "abc");
    // The replacement contains the searched text, so inserted text must not be searched again. An
    // empty search text changes nothing.
    EXPECT_EQ(StringUtil::replace("a-b-c", "-", "--"), "a--b--c");
    EXPECT_EQ(StringUtil::replace("abc", "", "x"), "abc");
    EXPECT_EQ(StringUtil::repeat("ab", 3), "ababab");
    EXPECT_EQ(StringUtil::repeat("ab", -1), "");

    EXPECT_TRUE(StringUtil::startsWith("vezozi", "vez"));
    EXPECT_FALSE(StringUtil::startsWith("vez", "vezozi"));
    // An empty prefix or suffix counts as no match, unlike the usual convention for strings.
    EXPECT_FALSE(StringUtil::startsWith("vezozi", ""));
    EXPECT_TRUE(StringUtil::endsWith("foto.jpg", ".jpg"));
    EXPECT_FALSE(StringUtil::endsWith("", ""));
    EXPECT_TRUE(StringUtil::contains("nutrição", "ção"));
    // The text must be whole repetitions of the piece: "ababa" ends in the middle of one.
    EXPECT_TRUE(StringUtil::containsOnly("ababab", "ab"));
    EXPECT_FALSE(StringUtil::containsOnly("ababa", "ab"));
    EXPECT_FALSE(StringUtil::containsOnly("a", "ab"));

    // Runs from the opening mark to the last closing mark, so the inner "</b>" is part of the
    // result. A closing mark that stands only before the opening one gives no result.
    EXPECT_EQ(StringUtil::getContentBetween("x<b>um</b>dois</b>y", "<b>", "</b>"), "um</b>dois");
    EXPECT_EQ(StringUtil::getContentBetween("x<b>um", "<b>", "</b>"), std::nullopt);
    EXPECT_EQ(StringUtil::getContentBetween("</b>x<b>", "<b>", "</b>"), std::nullopt);

    // Both kinds of slash end a directory, and only the last dot of the name starts the extension.
    EXPECT_EQ(StringUtil::getFileName("/a.b/c\\foto.final.jpg"), "foto.final");
    EXPECT_EQ(StringUtil::getFileName("produtos/sem_extensao"), "sem_extensao");

    for (const char* yes : {"0", "7", "1203"})
        EXPECT_TRUE(StringUtil::isNumeric(yes)) << yes;
    // Only unsigned whole numbers without a leading zero pass; "0" itself is allowed.
    for (const char* no : {"", "01", "1.5", "-3", "12a"})
        EXPECT_FALSE(StringUtil::isNumeric(no)) << no;
}

TEST(StringUtil, CalculateHtmlPositionSkipsTagsAndCountsEntitiesAndParagraphs) {
    const std::string html = "<P><B>ab</B>&amp;c</P><P>dé</P>";
    // Visible: a b & c \n d é
    struct Case {
        int visible;
        int expected;
    };
    // The tags "<P><B>" fill offsets 0 to 5, so visible 0 is at 6. "&amp;" is one visible
    // character but five in the source, which moves visible 3 to 12 + 5 = 17. Visible 4 is the
    // line break that stands for "</P>" at 18, and "d" follows the next "<P>" at 25.
    const Case cases[] = {{0, 6}, {1, 7}, {2, 12}, {3, 17}, {4, 18}, {5, 25}, {6, 26}, {-1, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(StringUtil::calculateHtmlPosition(html, c.visible), c.expected) << c.visible;
}

TEST(StringUtil, InvalidUtf8SurvivesTheCodePointRoundTrip) {
    // Holds a byte that UTF-8 never uses, a lead byte without its continuation, and a three-byte
    // sequence cut short at the end.
    const std::string broken = "a\xff\xc3(b\xe2\x82";
    EXPECT_EQ(StringUtil::fromCodePoints(StringUtil::toCodePoints(broken)), broken);
    EXPECT_EQ(StringUtil::toCodePoints("ação").size(), 4u);
}

} // namespace
