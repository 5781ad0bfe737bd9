#pragma once

#include "trelix/util/Value.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace trelix {

// Operations on lists of plain data values. Only static operations; not meant to be constructed.
class ArrayUtil {
public:
    ArrayUtil() = delete;

    // Cuts the text at the separator (into characters for an empty separator) and casts every
    // piece with ObjectUtil::castValue.
    static List parseToArray(std::string_view text, std::string_view separator);
    // A copy of the list; when deep, nested lists and objects are copied through as well.
    static List clone(const List& list, bool deep = true);
    static bool contains(const List& list, const Value& item);
    // A random element; absent for an empty list.
    static std::optional<Value> randomChoose(const List& list);
    // Removes a random element and returns it in a one-element list; absent for an empty list.
    static std::optional<List> randomPick(List& list);
    // Removes the first element equal to the item; false when none is found or the item is null.
    static bool remove(List& list, const Value& item);
    // Without repeats: distinct whole numbers of [lowest, highest] in random order, at most count of
    // them. With repeats: count random whole numbers of [lowest, highest].
    static std::vector<std::int64_t> getIntArray(std::int64_t lowest, std::int64_t highest,
                                                 bool repeats = false, int count = 10);
};

} // namespace trelix
