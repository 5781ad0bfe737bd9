#include "trelix/util/TextFold.h"

#include <cstddef>
#include <cstdint>

namespace trelix {

namespace {

// Base letters of U+00C0 to U+017F, one character per code point: '*' parts words, and the digits
// stand for two letters (1 "ae", 2 "th", 3 "ss", 4 "ij", 5 "oe").
constexpr std::string_view latin1 = "aaaaaa1ceeeeiiiidnooooo*ouuuuy23"
                                    "aaaaaa1ceeeeiiiidnooooo*ouuuuy2y";
constexpr std::string_view latinExtendedA = "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii44jjkkk"
                                            "llllllllllnnnnnnnnnoooooo55rrrrrrsssssssstttttt"
                                            "uuuuuuuuuuuuwwyyyzzzzzzs";
static_assert(latin1.size() == 0x40);
static_assert(latinExtendedA.size() == 0x80);

constexpr char32_t invalid = 0xFFFFFFFF;

bool isAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

// The code point at text[at], advancing at past it; `invalid` (one byte consumed) for a broken
// sequence.
char32_t next(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        return invalid;
    }
    if (at + static_cast<std::size_t>(extra) > text.size())
        return invalid;
    for (int i = 0; i < extra; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        if ((byte & 0xC0) != 0x80)
            return invalid;
        c = (c << 6) | (byte & 0x3F);
    }
    at += static_cast<std::size_t>(extra);
    return c;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Characters that part words although they are not ASCII: Latin-1 punctuation and signs, the
// general punctuation block (dashes, quotes, spaces), the ideographic space and the byte-order mark.
bool isSeparator(char32_t c) {
    if (c >= 0x80 && c <= 0xBF)
        return c != 0xAA && c != 0xBA; // the ordinal indicators are letters
    return c == 0xD7 || c == 0xF7 || (c >= 0x2000 && c <= 0x206F) || c == 0x3000 || c == 0xFEFF ||
           c == invalid;
}

// Builds the folded text, writing each word straight after the one before it.
class Folder {
public:
    explicit Folder(std::size_t room) { out_.reserve(room); }

    // Adds one code point; `digitAfter` says whether the next character is a digit.
    void add(char32_t c, bool digitAfter) {
        if (isAsciiLetter(c)) {
            letter(static_cast<char>(c | 0x20));
        } else if (isDigit(c)) {
            letter(static_cast<char>(c));
            lastDigit_ = true;
            return;
        } else if ((c == '.' || c == ',') && lastDigit_ && digitAfter) {
            out_ += '.';
        } else if (c >= 0xC0 && c <= 0xFF) {
            base(latin1[c - 0xC0]);
        } else if (c >= 0x100 && c <= 0x17F) {
            base(latinExtendedA[c - 0x100]);
        } else if (c == 0xAA) {
            letter('a');
        } else if (c == 0xBA) {
            letter('o');
        } else if (c >= 0x300 && c <= 0x36F) {
            // A combining accent: the letter before it stands alone.
        } else if (c < 0x80 || isSeparator(c)) {
            part();
        } else {
            open();
            appendUtf8(out_, c);
        }
        lastDigit_ = false;
    }
    void part() {
        inWord_ = false;
        lastDigit_ = false;
    }
    std::string take() { return std::move(out_); }

private:
    // The blank before a new word.
    void open() {
        if (!inWord_ && !out_.empty())
            out_ += ' ';
        inWord_ = true;
    }
    void letter(char c) {
        open();
        out_ += c;
    }
    void letters(const char* two) {
        open();
        out_ += two;
    }
    void base(char b) {
        switch (b) {
        case '*':
            part();
            break;
        case '1':
            letters("ae");
            break;
        case '2':
            letters("th");
            break;
        case '3':
            letters("ss");
            break;
        case '4':
            letters("ij");
            break;
        case '5':
            letters("oe");
            break;
        default:
            letter(b);
        }
    }

    std::string out_;
    bool inWord_ = false;
    bool lastDigit_ = false;
};

// A tag begins with "<" and a letter, "/", "!" or "?", and ends at the next ">". The position after
// it, or npos when text[at] opens no tag.
std::size_t tagEnd(std::string_view text, std::size_t at) {
    if (at + 1 >= text.size())
        return std::string_view::npos;
    const char c = text[at + 1];
    if (!isAsciiLetter(static_cast<unsigned char>(c)) && c != '/' && c != '!' && c != '?')
        return std::string_view::npos;
    const std::size_t close = text.find('>', at + 1);
    return close == std::string_view::npos ? close : close + 1;
}

// A character reference "&name;" or "&#number;" at text[at]: the position after it, or npos, and the
// code point it stands for (a space for references that are not letters).
std::size_t referenceEnd(std::string_view text, std::size_t at, char32_t& meaning) {
    const std::size_t semicolon = text.find(';', at + 1);
    if (semicolon == std::string_view::npos || semicolon - at < 2 || semicolon - at > 10)
        return std::string_view::npos;
    const std::string_view name = text.substr(at + 1, semicolon - at - 1);
    meaning = ' ';
    if (name[0] == '#') {
        char32_t value = 0;
        const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
        const std::size_t first = hex ? 2 : 1;
        if (first >= name.size())
            return std::string_view::npos;
        for (std::size_t i = first; i < name.size(); ++i) {
            const char d = name[i];
            int digit = -1;
            if (d >= '0' && d <= '9')
                digit = d - '0';
            else if (hex && d >= 'a' && d <= 'f')
                digit = d - 'a' + 10;
            else if (hex && d >= 'A' && d <= 'F')
                digit = d - 'A' + 10;
            if (digit < 0)
                return std::string_view::npos;
            value = value * (hex ? 16 : 10) + static_cast<char32_t>(digit);
            if (value > 0x10FFFF)
                return std::string_view::npos;
        }
        meaning = value;
        return semicolon + 1;
    }
    for (char c : name)
        if (!isAsciiLetter(static_cast<unsigned char>(c)) && !isDigit(static_cast<unsigned char>(c)))
            return std::string_view::npos;
    // "&eacute;", "&ccedil;", "&Atilde;" ...: the letter the accent sits on.
    static constexpr std::string_view accents[] = {"acute", "grave", "circ", "tilde", "uml", "cedil", "ring"};
    for (std::string_view accent : accents) {
        if (name.size() == accent.size() + 1 && name.substr(1) == accent) {
            meaning = static_cast<char32_t>(name[0]);
            break;
        }
    }
    if (name == "szlig")
        meaning = 0xDF;
    return semicolon + 1;
}

} // namespace

std::string TextFold::fold(std::string_view text) {
    Folder folder(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const char byte = text[at];
        if (byte == '<') {
            const std::size_t end = tagEnd(text, at);
            if (end != std::string_view::npos) {
                folder.part();
                at = end;
                continue;
            }
        } else if (byte == '&') {
            char32_t meaning = ' ';
            const std::size_t end = referenceEnd(text, at, meaning);
            if (end != std::string_view::npos) {
                const bool digitAfter = end < text.size() && isDigit(static_cast<unsigned char>(text[end]));
                folder.add(meaning, digitAfter);
                at = end;
                continue;
            }
        }
        const char32_t c = next(text, at);
        const bool digitAfter = at < text.size() && isDigit(static_cast<unsigned char>(text[at]));
        folder.add(c, digitAfter);
    }
    return folder.take();
}

std::vector<std::string> TextFold::words(std::string_view text) {
    std::vector<std::string> out;
    const std::string folded = fold(text);
    std::size_t start = 0;
    while (start < folded.size()) {
        std::size_t end = folded.find(' ', start);
        if (end == std::string::npos)
            end = folded.size();
        out.emplace_back(folded.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

bool TextFold::startsWords(const std::vector<std::string>& words, std::string_view folded) {
    if (words.empty())
        return false;
    for (const std::string& word : words) {
        bool found = false;
        for (std::size_t at = folded.find(word); at != std::string_view::npos;
             at = folded.find(word, at + 1)) {
            if (at == 0 || folded[at - 1] == ' ') {
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

} // namespace trelix
