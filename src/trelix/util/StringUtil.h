#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trelix {

// Text operations over UTF-8 texts. Positions and lengths count characters (code points), so an
// accented letter counts one. Only static operations.
class StringUtil {
public:
    StringUtil() = delete;

    // True for an absent text or one made only of blanks, tabs, line feeds, carriage returns and
    // form feeds.
    static bool isEmpty(std::optional<std::string_view> text);
    // The light address check of the registration form: no forbidden punctuation, exactly one "@",
    // some ".", and a first and last piece of at least two characters after the "@".
    static bool validateEmail(std::optional<std::string_view> text);

    static std::string trim(std::string_view text);
    static std::string removeWhiteSpaces(std::string_view text);
    // Drops the last n characters; n of 0 or less counts as 1.
    static std::string removeLastChars(std::string_view text, int n);
    // Inserts before the character at position (clamped to the text).
    static std::string insertAt(std::string_view text, std::string_view insertion, int position);
    static std::string removeBreakingLines(std::string_view text);
    // Replaces every occurrence; an empty search text changes nothing.
    static std::string replace(std::string_view text, std::string_view search, std::string_view replacement);
    // Replaces the one character at position; a position outside the text changes nothing.
    static std::string replaceAt(std::string_view text, std::string_view replacement, int position);
    static std::string repeat(std::string_view text, int count);
    static bool startsWith(std::string_view text, std::string_view part);
    static bool endsWith(std::string_view text, std::string_view part);
    static bool contains(std::string_view text, std::string_view part);
    // True when the text is the piece repeated a whole number of times.
    static bool containsOnly(std::string_view text, std::string_view piece);
    // Text between the first opening and the last closing text; absent when either is missing.
    static std::optional<std::string> getContentBetween(std::string_view text, std::string_view opening,
                                                        std::string_view closing);

    // Accent folding of the first letter of each letter group.
    static std::string removeEmphasis(std::string_view text);
    // Folding like removeEmphasis (first "ß" to "ss"), then the first of a few separators to "_".
    static std::string cleanString(std::string_view text);
    // Lower-case text fit for an address bar: every accent folded, separators turned into "-".
    static std::string getAddressbarString(std::string_view text);

    // Joins the pieces with "/", collapsing empty segments inside, keeping "scheme://" intact.
    // closing true makes the path end in "/", false removes a closing "/".
    static std::string mergeToPath(const std::vector<std::string>& pieces, std::optional<bool> closing = {});
    // The file name of a path without its extension.
    static std::string getFileName(std::string_view path);
    // Position in an HTML text (in characters) of the visible character at position; tags count
    // nothing, an entity counts one, a closing paragraph counts one. Negative positions give -1.
    static int calculateHtmlPosition(std::string_view html, int position);
    // "0" or a run of digits without a leading zero.
    static bool isNumeric(std::string_view text);
    // Writes the text (without "-", ".", "/", "(", ")" and blanks) along the mask, copying those
    // separators of the mask and filling every other mask position with the next character.
    static std::string format(std::string_view text, std::string_view mask);

    // Code point helpers shared by the text operations.
    static std::u32string toCodePoints(std::string_view text);
    static std::string fromCodePoints(std::u32string_view points);
};

} // namespace trelix
