/*
 * Compares annotation tags without regard to letter case and looks up arguments by exact key,
 * scanning in declaration order so that the first of duplicate keys wins.
 */
#include "trelix/sqlite/SQLiteAnnotation.h"

#include <algorithm>
#include <cctype>

namespace trelix {

SQLiteAnnotation::SQLiteAnnotation(std::string tag, std::vector<Arg> args)
    : tag_(std::move(tag)), args_(std::move(args)) {}

bool SQLiteAnnotation::is(const std::string& tag) const {
    return tag_.size() == tag.size() && std::equal(tag_.begin(), tag_.end(), tag.begin(), [](char a, char b) {
               // The casts are needed because std::tolower is undefined for negative char values.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

bool SQLiteAnnotation::hasArg(const std::string& key) const {
    return arg(key) != nullptr;
}

const std::string* SQLiteAnnotation::arg(const std::string& key) const {
    for (const auto& a : args_)
        if (a.first == key)
            return &a.second;
    return nullptr;
}

} // namespace trelix
