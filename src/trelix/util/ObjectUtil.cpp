/*
 * Copies, compares, parses and prints plain data values. Parsing runs from createObject, which
 * cuts a braced text at commas and colons, to castValue, which decides the type of each unquoted
 * piece. object2String goes the other way, one level deep, for entries that are text, numbers or
 * truth values. The only thing kept between calls is the pair of compiled patterns inside
 * castValue.
 */
#include "trelix/util/ObjectUtil.h"

#include "trelix/util/StringUtil.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <regex>

namespace trelix {

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The size test stops a lone quote mark from counting as its own closing mark; createObject relies
// on it when it subtracts 2 from the length.
bool isQuoted(std::string_view s) {
    return s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front();
}

} // namespace

Value ObjectUtil::clone(const Value& value) {
    // Values hold their lists and objects by value, so a copy shares nothing with the original.
    return Value(value);
}

bool ObjectUtil::compareObjects(const Value& first, const Value& second) {
    if (!first.isObject() || !second.isObject())
        return first == second;
    // Only the keys of first drive the loop, so {a:1} matches {a:1, b:2}, but the reverse call
    // fails at the missing b.
    for (const auto& [key, value] : first.object()) {
        if (!second.object().has(key))
            return false;
        const Value& other = second.object().get(key);
        // Only objects recurse. A list is compared with !=, so objects inside a list follow
        // Value's own equality and not the one-sided rule used here.
        if (value.isObject() ? !compareObjects(value, other) : value != other)
            return false;
    }
    return true;
}

Value ObjectUtil::createObject(std::string_view text) {
    // The first opening and the last closing brace bound the body; text outside them is ignored.
    const auto open = text.find('{');
    const auto close = text.rfind('}');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return Value();
    const std::string_view body = text.substr(open + 1, close - open - 1);
    Object result;
    std::size_t from = 0;
    for (;;) {
        const auto comma = body.find(',', from);
        const std::string_view piece =
            body.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from);
        // Only the first ":" separates key and value, so values such as addresses stay whole.
        const auto colon = piece.find(':');
        // A piece without a colon adds nothing, such as the single empty piece of "{}" or the one
        // after a trailing comma.
        if (colon != std::string_view::npos) {
            const std::string key = StringUtil::trim(piece.substr(0, colon));
            const std::string raw = StringUtil::trim(piece.substr(colon + 1));
            // Quotes decide the type: '12' is stored as the text 12, while a bare 12 goes through
            // castValue and becomes a number.
            if (!key.empty())
                result.set(key, isQuoted(raw) ? Value(raw.substr(1, raw.size() - 2)) : castValue(raw));
        }
        if (comma == std::string_view::npos)
            break;
        from = comma + 1;
    }
    return Value(std::move(result));
}

std::optional<std::string> ObjectUtil::object2String(const Value& object) {
    if (!object.isObject())
        return std::nullopt;
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : object.object()) {
        std::string written;
        if (value.isText())
            written = "'" + value.text() + "'";
        else if (value.isNumber() || value.isBool())
            written = value.toText();
        else
            continue;
        // Entries of other types were skipped above without touching the flag, so they leave no
        // stray separator behind.
        if (!first)
            out += ", ";
        first = false;
        out += key + ":" + written;
    }
    return out + "}";
}

std::string ObjectUtil::getTypeOf(const Value& value) {
    switch (value.type()) {
    case Value::Type::Null:
        return "null";
    case Value::Type::Bool:
        return "boolean";
    case Value::Type::Int:
    case Value::Type::Real:
        return "number";
    case Value::Type::Text:
        return "string";
    case Value::Type::Array:
        return "array";
    default:
        return "object";
    }
}

// Only the asked name needs lowering, because getTypeOf returns lower-case names; "Number"
// therefore matches.
bool ObjectUtil::isTypeOf(const Value& value, std::string_view name) {
    return getTypeOf(value) == lower(name);
}

Value ObjectUtil::castValue(std::string_view text) {
    const std::string low = lower(text);
    if (low == "true")
        return Value(true);
    if (low == "false")
        return Value(false);
    // Plain decimal numbers only: no empty text, no "inf", "nan" or hexadecimal.
    static const std::regex number(R"(\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*)");
    const std::string s(text);
    if (!std::regex_match(s, number))
        return Value(s);
    static const std::regex integer(R"(\s*[+-]?\d+\s*)");
    if (std::regex_match(s, integer)) {
        // strtoll sets errno on overflow but does not clear it on success, so an old error would
        // otherwise be taken for an overflow. On overflow the text falls through to the
        // floating-point reading: 9223372036854775808 is one above the 64-bit maximum and ends up
        // as a real number.
        errno = 0;
        const long long i = std::strtoll(s.c_str(), nullptr, 10);
        if (errno == 0)
            return Value(static_cast<std::int64_t>(i));
    }
    const double d = std::strtod(s.c_str(), nullptr);
    // A number text too large for a double, such as 1e999, reads as infinity and is kept as text.
    if (!std::isfinite(d))
        return Value(s);
    return Value(d);
}

} // namespace trelix
