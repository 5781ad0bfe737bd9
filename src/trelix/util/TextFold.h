#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trelix {

// Texts made comparable for searching: the words of a UTF-8 text in lower case and without
// accents, one blank between words. Only static operations.
class TextFold {
public:
    TextFold() = delete;

    // "Doença <b>Renal</b> Crônica: 1,5 kcal/mL" gives "doenca renal cronica 1.5 kcal ml".
    // Letters and digits make words and every other character parts them, except a point or a comma
    // between two digits, which stays as a point. Latin letters lose their accents ("ß" gives "ss",
    // "æ" gives "ae"); letters of other scripts stay as they are. Markup tags and character
    // references part words like blanks; a reference to an accented Latin letter ("&eacute;",
    // "&#233;") counts as that letter.
    static std::string fold(std::string_view text);
    // The words of the folded text, in order.
    static std::vector<std::string> words(std::string_view text);
    // Whether every one of `words` (folded) begins a word of `folded` (a folded text); false for no
    // words. "ren" begins "renal"; "enal" begins no word of "doenca renal".
    static bool startsWords(const std::vector<std::string>& words, std::string_view folded);
};

} // namespace trelix
