#include "trelix/util/TextFold.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using trelix::TextFold;

namespace {

TEST(TextFold, FoldsCaseAccentsMarkupAndSeparators) {
    struct Case {
        const char* text;
        const char* folded;
    };
    const Case cases[] = {
        {"", ""},
        {"   \t\n ", ""},
        {"Renal", "renal"},
        {"Diabético", "diabetico"},
        {"DOENÇA RENAL CRÔNICA", "doenca renal cronica"},
        {"ÀÁÂÃÄÅ àáâãäå ÈÉÊË èéêë ÌÍÎÏ ìíîï", "aaaaaa aaaaaa eeee eeee iiii iiii"},
        {"ÒÓÔÕÖØ òóôõöø ÙÚÛÜ ùúûü Ç ç Ñ ñ Ý ý ÿ", "oooooo oooooo uuuu uuuu c c n n y y y"},
        {"Straße Æther Œuvre Þór", "strasse aether oeuvre thor"},
        {"Łódź Šibenik İzmir", "lodz sibenik izmir"},
        // Decomposed accents (a letter and a combining mark) fold like composed ones.
        {"Diabe\xCC\x81tico", "diabetico"},
        // Punctuation, dashes and no-break spaces part words; ordinal indicators are letters.
        {"banana-prata, (mel); d'água", "banana prata mel d agua"},
        {"1ª dose\xC2\xA0\xE2\x80\x94 3º dia", "1a dose 3o dia"},
        // A point or a comma between digits stays, as a point; elsewhere it parts words.
        {"Standard 1.0 e 1,5 kcal/mL.", "standard 1.0 e 1.5 kcal ml"},
        {"fim. 2, 3 ,4", "fim 2 3 4"},
        // Tags and references part words; accented references are their letters.
        {"<p>Indicado para:</p><ul><li>Doen&ccedil;a <b>renal</b></li></ul>", "indicado para doenca renal"},
        {"<img src=\"renal.jpg\" alt=\"x\" />Texto", "texto"},
        {"Diab&eacute;tico &amp; Cr&#244;nico &#x00C9;", "diabetico cronico e"},
        {"a < 5 g e 3>2", "a 5 g e 3 2"},
        {"<sem fim", "sem fim"},
        // SQL stays words like any other text.
        {"'; DROP TABLE tbProduto; --", "drop table tbproduto"},
        {"100% _renal_", "100 renal"},
        // Other scripts stay as they are; broken bytes part words.
        {"Ωμέγα", "Ωμέγα"},
        {"re\xFFnal \xC3", "re nal"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextFold::fold(c.text), c.folded) << c.text;
}

TEST(TextFold, WordsAreTheFoldedTextSplitAtItsBlanks) {
    EXPECT_EQ(TextFold::words("  Doença   Renal, crônica "),
              (std::vector<std::string>{"doenca", "renal", "cronica"}));
    EXPECT_TRUE(TextFold::words(" -- ").empty());
}

TEST(TextFold, EveryWordMustBeginAWordOfTheText) {
    const std::string folded = TextFold::fold("Doença renal crônica em hemodiálise");
    struct Case {
        std::vector<std::string> words;
        bool starts;
    };
    const Case cases[] = {
        {{"renal"}, true},
        {{"ren", "cron"}, true},
        {{"hemodialise", "doenca"}, true},
        {{"enal"}, false},    // inside a word
        {{"dialise"}, false}, // the end of a word is no start
        {{"renal", "xarope"}, false},
        {{"doenca renal"}, true}, // a word holding a blank matches across words
        {{}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextFold::startsWords(c.words, folded), c.starts) << ::testing::PrintToString(c.words);
}

} // namespace
