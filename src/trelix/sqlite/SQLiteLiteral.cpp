/*
 * Doubles single quotes so that text fits an SQL literal: it's becomes 'it''s'.
 */
#include "trelix/sqlite/SQLiteLiteral.h"

namespace trelix {

std::string SQLiteLiteral::quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        out += c;
        if (c == '\'')
            out += '\'';
    }
    return out + "'";
}

} // namespace trelix
