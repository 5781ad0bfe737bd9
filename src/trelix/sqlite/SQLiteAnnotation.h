#pragma once

#include <string>
#include <utility>
#include <vector>

namespace trelix {

// One annotation of a record type or field: a tag ("primarykey", "relatedtable" ...) with its
// arguments as key/text pairs, kept in the order in which they were declared.
class SQLiteAnnotation {
public:
    using Arg = std::pair<std::string, std::string>;

    SQLiteAnnotation() = default;
    SQLiteAnnotation(std::string tag, std::vector<Arg> args = {});

    const std::string& tag() const { return tag_; }
    const std::vector<Arg>& args() const { return args_; }

    // Tag comparison without regard to letter case.
    bool is(const std::string& tag) const;
    bool hasArg(const std::string& key) const;
    // The text of the first argument with this key, or nullptr when there is none.
    const std::string* arg(const std::string& key) const;

private:
    std::string tag_;
    std::vector<Arg> args_;
};

} // namespace trelix
