#pragma once

#include "trelix/util/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace trelix {

// Operations on plain data values. Only static operations; not meant to be constructed.
class ObjectUtil {
public:
    ObjectUtil() = delete;

    // A deep copy of a plain data value.
    static Value clone(const Value& value);
    // True when every key of `first` has an equal value in `second`; nested objects are compared
    // the same way, keys only in `second` are not looked at. Non-objects compare by equality.
    static bool compareObjects(const Value& first, const Value& second);
    // Reads "{key: value, ...}": keys trimmed, values through castValue, quoted texts unquoted.
    // Absent (null) when the text has no braces.
    static Value createObject(std::string_view text);
    // "{key:value, ...}" of the number, text and truth-value entries, texts in single quotes.
    // Absent for a value that is not an object.
    static std::optional<std::string> object2String(const Value& object);
    // "null", "boolean", "number", "string", "array" or "object".
    static std::string getTypeOf(const Value& value);
    static bool isTypeOf(const Value& value, std::string_view name);
    // "true"/"false" in any case become truth values, a number text becomes that number, other
    // texts stay texts.
    static Value castValue(std::string_view text);
};

} // namespace trelix
