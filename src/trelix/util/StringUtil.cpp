/*
 * Text helpers on UTF-8 strings. Functions that count positions or change single characters decode
 * with toCodePoints, work on UTF-32 and encode again with fromCodePoints; those that look only for
 * ASCII characters or whole byte sequences work on the bytes directly. Accent folding is shared:
 * foldAccents walks one ordered table, and its callers choose between the first match per group
 * and all matches. Nothing is remembered between calls.
 */
#include "trelix/util/StringUtil.h"

#include "trelix/util/DateUtil.h"

#include <algorithm>
#include <array>

namespace trelix {

namespace {

struct LetterGroup {
    std::u32string_view letters;
    char32_t plain;
};

// Letter groups of the accent folding, in the order in which they are applied.
constexpr std::array<LetterGroup, 16> kLetterGroups{{
    {U"ÀÁÂÃÄÅÆ", U'A'},
    {U"Ç", U'C'},
    {U"ÈÉÊË", U'E'},
    {U"ÌÍÎÏÐ", U'I'},
    {U"Ñ", U'N'},
    {U"ÒÓÔÕÖØ", U'O'},
    {U"ÙÚÛÜÞ", U'U'},
    {U"ßàáâãäåæ", U'a'},
    {U"ç", U'c'},
    {U"èéêë", U'e'},
    {U"ìíîïð", U'i'},
    {U"ñ", U'n'},
    {U"òóôõö", U'o'},
    {U"ùúûü", U'u'},
    {U"ÿý", U'y'},
    {U"Ý", U'Y'},
}};
// Counted from 0, so this is the eighth entry of the table. It must be changed whenever a group is
// added, removed or moved ahead of it.
constexpr std::size_t kSharpSGroup = 7; // "ß" is folded to "ss" just before this group
constexpr char32_t kSharpS = U'ß';

// Counts the form feed as blank, which isTrimChar does not: a text of form feeds is empty for
// isEmpty, yet trim leaves it whole.
bool isBlankChar(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\f';
}

// Replaces the first character of the text found in `set` by `with`; returns whether one was found.
bool replaceFirstOf(std::u32string& text, std::u32string_view set, std::u32string_view with) {
    const auto pos = text.find_first_of(set);
    if (pos == std::u32string::npos)
        return false;
    text.replace(pos, 1, with);
    return true;
}

// Builds a new text, so what was inserted is never searched again and a replacement may be longer
// than the one character it stands for.
void replaceEveryOf(std::u32string& text, std::u32string_view set, std::u32string_view with) {
    std::u32string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (set.find(c) != std::u32string_view::npos)
            out += with;
        else
            out += c;
    }
    text = std::move(out);
}

// Folds the accent groups; `every` folds all occurrences, otherwise only the first of each group.
// A non-null sharpS replaces "ß" (the first, or every) just before the group that contains it.
void foldAccents(std::u32string& text, bool every, const char32_t* sharpS) {
    // With every false, each group's own step changes at most one character: "éé" becomes "eé",
    // while "éà" becomes "ea" because the two letters belong to different groups.
    for (std::size_t g = 0; g < kLetterGroups.size(); ++g) {
        // The group at this index would turn "ß" into "a", so the caller's replacement has to come
        // first.
        if (g == kSharpSGroup && sharpS) {
            const std::u32string_view one(&kSharpS, 1);
            if (every)
                replaceEveryOf(text, one, sharpS);
            else
                replaceFirstOf(text, one, sharpS);
        }
        const std::u32string_view plain(&kLetterGroups[g].plain, 1);
        if (every)
            replaceEveryOf(text, kLetterGroups[g].letters, plain);
        else
            replaceFirstOf(text, kLetterGroups[g].letters, plain);
    }
}

// Every occurrence of search, left to right and without overlaps, replaced by with.
template <class Char>
std::basic_string<Char> replaceAll(std::basic_string_view<Char> text, std::basic_string_view<Char> search,
                                   std::basic_string_view<Char> with) {
    // An empty search text matches at every position without moving forward, so the loop below
    // would never end.
    if (search.empty())
        return std::basic_string<Char>(text);
    std::basic_string<Char> out;
    std::size_t from = 0;
    for (;;) {
        const auto pos = text.find(search, from);
        if (pos == std::basic_string_view<Char>::npos)
            break;
        out.append(text.substr(from, pos - from));
        out.append(with);
        // The search goes on behind the match in the source text, so replacements are not scanned
        // again: "---" with "--" replaced by "-" gives "--".
        from = pos + search.size();
    }
    out.append(text.substr(from));
    return out;
}

bool isTrimChar(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isFormatSeparator(char32_t c) {
    return c == U'-' || c == U'.' || c == U'/' || c == U'(' || c == U')' || c == U' ';
}

} // namespace

std::u32string StringUtil::toCodePoints(std::string_view text) {
    std::u32string out;
    // Each code point takes at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        // Stays 0 for a byte that cannot start a sequence: a continuation byte (80 to BF), C0, C1,
        // or F5 and above.
        int len = 0;
        char32_t cp = 0;
        if (b0 < 0x80) {
            len = 1;
            cp = b0;
        } else if ((b0 & 0xE0) == 0xC0 && b0 >= 0xC2) {
            len = 2;
            cp = b0 & 0x1F;
        } else if ((b0 & 0xF0) == 0xE0) {
            // Example: the euro sign is E2 82 AC. The lead byte gives 2, the next makes it 0x82,
            // and the last makes it 0x20AC.
            len = 3;
            cp = b0 & 0x0F;
        } else if ((b0 & 0xF8) == 0xF0 && b0 <= 0xF4) {
            len = 4;
            cp = b0 & 0x07;
        }
        // The length is checked before the loop, so a sequence cut off by the end of the text is
        // never read past that end.
        bool ok = len > 0 && i + static_cast<std::size_t>(len) <= text.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto bk = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((bk & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (bk & 0x3F);
        }
        // Refuses overlong forms, values above 10FFFF and encoded surrogates. Overlong two-byte
        // forms are already excluded by the C2 limit above. Refusing surrogates also keeps the
        // range used for raw bytes below free of decoded characters.
        if (ok && len > 1 &&
            ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
             (cp >= 0xD800 && cp <= 0xDFFF)))
            ok = false;
        if (!ok) {
            // A byte that is not valid UTF-8 is kept as a lone low surrogate so that it survives the
            // round trip unchanged.
            out += static_cast<char32_t>(0xDC00 + b0);
            // Only the first byte is given up; decoding resumes at the next one, so a good
            // character after a broken lead byte is still read. An ASCII byte never gets here, so
            // the marks lie between DC80 and DCFF, the range that fromCodePoints turns back into
            // bytes.
            ++i;
            continue;
        }
        out += cp;
        i += static_cast<std::size_t>(len);
    }
    return out;
}

std::string StringUtil::fromCodePoints(std::u32string_view points) {
    std::string out;
    out.reserve(points.size());
    for (char32_t cp : points) {
        // Has to be tested before the three-byte branch, which would otherwise encode the mark as
        // a character. U+DCFF becomes the single byte FF again.
        if (cp >= 0xDC80 && cp <= 0xDCFF) {
            out += static_cast<char>(cp - 0xDC00);
        } else if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            // Example: "é" is E9, which gives C3 from its upper bits and A9 from its lower six.
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

bool StringUtil::isEmpty(std::optional<std::string_view> text) {
    if (!text)
        return true;
    // An empty text passes as well, since all_of holds for an empty range. Blanks outside ASCII,
    // such as the no-break space, do not count.
    return std::all_of(text->begin(), text->end(),
                       [](char c) { return isBlankChar(static_cast<unsigned char>(c)); });
}

bool StringUtil::validateEmail(std::optional<std::string_view> text) {
    if (!text)
        return false;
    // Decoded because the forbidden set holds a character outside ASCII, which a byte search would
    // match by its single bytes.
    const std::u32string s = toCodePoints(*text);
    static constexpr std::u32string_view forbidden = U"':?/!#$%¨&*()+=|,\"";
    if (s.find_first_of(forbidden) != std::u32string::npos)
        return false;
    if (std::count(s.begin(), s.end(), U'@') != 1)
        return false;
    if (s.find(U'.') == std::u32string::npos)
        return false;
    const std::u32string domain = s.substr(s.find(U'@') + 1);
    const auto firstDot = domain.find(U'.');
    const auto lastDot = domain.rfind(U'.');
    // Only the parts before the first and after the last dot of the domain are measured.
    // "mail.com" gives 4 and 3 and passes; "ab.c" gives 2 and 1 and fails.
    const std::size_t firstLen = firstDot == std::u32string::npos ? domain.size() : firstDot;
    const std::size_t lastLen = lastDot == std::u32string::npos ? domain.size() : domain.size() - lastDot - 1;
    return firstLen >= 2 && lastLen >= 2;
}

std::string StringUtil::trim(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && isTrimChar(text[begin]))
        ++begin;
    // The lower bound is the begin found above, so an all-blank text ends as an empty one.
    while (end > begin && isTrimChar(text[end - 1]))
        --end;
    return std::string(text.substr(begin, end - begin));
}

std::string StringUtil::removeWhiteSpaces(std::string_view text) {
    std::string out(text);
    std::erase(out, ' ');
    return out;
}

std::string StringUtil::removeLastChars(std::string_view text, int n) {
    std::u32string s = toCodePoints(text);
    // A count below 1 still removes one character, and a count beyond the length empties the text.
    // Characters are code points: "café" with 1 gives "caf".
    const std::size_t drop = std::min(s.size(), static_cast<std::size_t>(std::max(1, n)));
    s.resize(s.size() - drop);
    return fromCodePoints(s);
}

std::string StringUtil::insertAt(std::string_view text, std::string_view insertion, int position) {
    std::u32string s = toCodePoints(text);
    // A negative position inserts at the start, and one past the end appends.
    const auto pos = static_cast<std::size_t>(std::clamp(position, 0, static_cast<int>(s.size())));
    s.insert(pos, toCodePoints(insertion));
    return fromCodePoints(s);
}

std::string StringUtil::removeBreakingLines(std::string_view text) {
    std::string out(text);
    std::erase_if(out, [](char c) { return c == '\n' || c == '\r'; });
    return out;
}

std::string StringUtil::replace(std::string_view text, std::string_view search,
                                std::string_view replacement) {
    // Byte-wise is safe for UTF-8: a valid search text can only match at character boundaries.
    return replaceAll(text, search, replacement);
}

std::string StringUtil::replaceAt(std::string_view text, std::string_view replacement, int position) {
    std::u32string s = toCodePoints(text);
    // A position equal to the length is already outside, so this cannot be used to append; the
    // text comes back unchanged.
    if (position < 0 || static_cast<std::size_t>(position) >= s.size())
        return std::string(text);
    s.replace(static_cast<std::size_t>(position), 1, toCodePoints(replacement));
    return fromCodePoints(s);
}

std::string StringUtil::repeat(std::string_view text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out.append(text);
    return out;
}

// An empty part gives false here and in endsWith, while contains gives true for it, because find
// matches an empty text at once.
bool StringUtil::startsWith(std::string_view text, std::string_view part) {
    if (text.empty() || part.empty() || text.size() < part.size())
        return false;
    return text.substr(0, part.size()) == part;
}

bool StringUtil::endsWith(std::string_view text, std::string_view part) {
    if (text.empty() || part.empty() || text.size() < part.size())
        return false;
    return text.substr(text.size() - part.size()) == part;
}

bool StringUtil::contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool StringUtil::containsOnly(std::string_view text, std::string_view piece) {
    // The remainder test ensures that the loop compares whole pieces only: "aba" with "ab" fails
    // here, "abab" goes on and passes.
    if (text.empty() || piece.empty() || text.size() < piece.size() || text.size() % piece.size() != 0)
        return false;
    for (std::size_t i = 0; i < text.size(); i += piece.size())
        if (text.substr(i, piece.size()) != piece)
            return false;
    return true;
}

std::optional<std::string> StringUtil::getContentBetween(std::string_view text, std::string_view opening,
                                                         std::string_view closing) {
    // Takes the first opening and the last closing mark, so "(a)(b)" between brackets gives
    // "a)(b".
    const auto open = text.find(opening);
    const auto close = text.rfind(closing);
    if (open == std::string_view::npos || close == std::string_view::npos)
        return std::nullopt;
    const std::size_t begin = open + opening.size();
    // Also covers equal marks that occur once: in "a|b" both searches find index 1, the content
    // would begin at 2, and the result is none.
    if (close < begin)
        return std::nullopt;
    return std::string(text.substr(begin, close - begin));
}

std::string StringUtil::removeEmphasis(std::string_view text) {
    std::u32string s = toCodePoints(text);
    foldAccents(s, false, nullptr);
    return fromCodePoints(s);
}

std::string StringUtil::cleanString(std::string_view text) {
    std::u32string s = toCodePoints(text);
    foldAccents(s, false, U"ss");
    // Each set holds one character, so the first occurrence of each is replaced on its own: "a b
    // c/d" becomes "a_b c_d".
    for (std::u32string_view set : {U" ", U"\\", U"/", U"°", U"º", U"+", U"*"})
        replaceFirstOf(s, set, U"_");
    return fromCodePoints(s);
}

std::string StringUtil::getAddressbarString(std::string_view text) {
    // Trimming comes first, otherwise outer blanks would turn into dashes.
    std::u32string s = toCodePoints(trim(text));
    foldAccents(s, true, U"ss");
    replaceEveryOf(s, U" \\°*+&%,;", U"-");
    replaceFirstOf(s, U"º", U"-");
    // Dots go before the dashes are paired up, since removing one can bring two dashes together:
    // "a . b" becomes "a-.-b", then "a--b", then "a-b".
    std::erase(s, U'.');
    // The character type is spelled out because a template cannot deduce it from arguments that
    // still need converting to views.
    s = replaceAll<char32_t>(s, U"--", U"-");
    // Capitals the folding left (Ł, Œ, Š ...) are lowered as well, not only the plain letters.
    return DateUtil::toLower(fromCodePoints(s));
}

std::string StringUtil::mergeToPath(const std::vector<std::string>& pieces, std::optional<bool> closing) {
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            joined += '/';
        joined += pieces[i];
    }
    // Splitting the joined text again lets empty inner segments be dropped wherever the extra
    // slashes came from. The first and last segments are kept even when empty, which preserves a
    // leading or trailing slash: "/a/" and "/b" join to "/a///b" and come out as "/a/b".
    std::vector<std::string> segments;
    std::size_t from = 0;
    for (;;) {
        const auto pos = joined.find('/', from);
        segments.push_back(joined.substr(from, pos == std::string::npos ? std::string::npos : pos - from));
        if (pos == std::string::npos)
            break;
        from = pos + 1;
    }
    std::string path;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const bool inner = i > 0 && i + 1 < segments.size();
        if (inner && segments[i].empty())
            continue;
        if (i > 0)
            path += '/';
        path += segments[i];
    }
    // "http://host" lost one of its slashes above: give it back.
    const auto schemeEnd = joined.find("://");
    // Applies only when the first slash of the text belongs to the scheme. Nothing before it was
    // dropped then, so the index found in joined also fits path: "http:/host" is cut after the
    // colon at index 4 and gets its second slash.
    if (schemeEnd != std::string::npos && schemeEnd > 0 && joined.find('/') == schemeEnd + 1 &&
        path.compare(schemeEnd, 3, "://") != 0 && path.compare(schemeEnd, 2, ":/") == 0)
        path = path.substr(0, schemeEnd + 1) + "/" + path.substr(schemeEnd + 1);
    // Without a value the end stays as it was joined. True turns an empty path into "/"; false
    // takes off one closing slash.
    if (closing) {
        const bool ends = !path.empty() && path.back() == '/';
        if (*closing && !ends)
            path += '/';
        else if (!*closing && ends)
            path.pop_back();
    }
    return path;
}

std::string StringUtil::getFileName(std::string_view path) {
    const auto slash = path.find_last_of("/\\");
    // The folder part is cut before the dot is looked for, so a dot in a folder name is not taken
    // for an extension. Only the last extension goes: "x.tar.gz" gives "x.tar", and ".profile"
    // gives an empty name.
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = name.rfind('.');
    if (dot != std::string_view::npos)
        name = name.substr(0, dot);
    return std::string(name);
}

// Walks the markup while counting visible characters and returns an index in code points, not
// bytes. Tags other than a paragraph end have no width, so the result lies behind any that precede
// the character: in "<b>ab</b>" position 0 gives 3 and position 1 gives 4.
int StringUtil::calculateHtmlPosition(std::string_view html, int position) {
    if (position < 0)
        return -1;
    const std::u32string s = toCodePoints(html);
    int visible = 0;
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] == U'<') {
            const auto close = s.find(U'>', i);
            // A tag that is never closed runs to the end of the text.
            const std::size_t end = close == std::u32string::npos ? s.size() : close + 1;
            std::u32string tag = s.substr(i, end - i);
            for (char32_t& c : tag)
                if (c >= U'a' && c <= U'z')
                    c = c - U'a' + U'A';
            if (tag == U"</P>") {
                // A paragraph end stands for one visible line break.
                if (visible == position)
                    return static_cast<int>(i);
                ++visible;
            }
            i = end;
            continue;
        }
        if (visible == position)
            return static_cast<int>(i);
        if (s[i] == U'&') {
            const auto semi = s.find(U';', i);
            // An entity such as "&amp;" counts as one visible character and is stepped over up to
            // its semicolon; an ampersand with no semicolon after it counts as itself.
            i = semi == std::u32string::npos ? i + 1 : semi + 1;
        } else {
            ++i;
        }
        ++visible;
    }
    // Reached when the position is not below the visible count; the length then serves as the end
    // position.
    return static_cast<int>(s.size());
}

bool StringUtil::isNumeric(std::string_view text) {
    if (text.empty())
        return false;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // Leading zeros are refused, so "007" fails while "0" passes. Signs and decimal points were
    // already refused above.
    return text == "0" || text.front() != '0';
}

std::string StringUtil::format(std::string_view text, std::string_view mask) {
    std::u32string digits = toCodePoints(text);
    // Separators already in the text are dropped, so a formatted text can be formatted again with
    // another mask.
    std::erase_if(digits, isFormatSeparator);
    const std::u32string m = toCodePoints(mask);
    std::u32string out;
    std::size_t next = 0;
    for (char32_t c : m) {
        // Tested before separators are copied, so a short text does not end in one: "123" with the
        // mask "000.000" gives "123", not "123.".
        if (next >= digits.size())
            break;
        // Any mask character that is not a separator is a placeholder for the next character, so
        // "12345678901" with "000.000.000-00" gives "123.456.789-01". Characters beyond the end of
        // the mask are left out.
        if (isFormatSeparator(c))
            out += c;
        else
            out += digits[next++];
    }
    return fromCodePoints(out);
}

} // namespace trelix
