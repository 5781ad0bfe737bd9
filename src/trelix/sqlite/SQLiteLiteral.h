#pragma once

#include <string>

namespace trelix {

// Text written into statements as SQL literals.
class SQLiteLiteral {
public:
    SQLiteLiteral() = delete;

    // The text between single quotes, each quote inside it doubled.
    static std::string quoted(const std::string& text);
};

} // namespace trelix
