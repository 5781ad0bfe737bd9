/*
 * Checks a constraint's kind when it is made and writes its text for the column definition.
 * toString() picks its branch by kind and reads only the settings that kind uses, so values set
 * for another kind have no effect. For a default value, isDateLike() and readsAsNumber() decide
 * between parentheses and a quoted literal.
 */
#include "trelix/sqlite/SQLiteColumnConstraint.h"

#include "trelix/sqlite/SQLiteColumnConstraintError.h"
#include "trelix/sqlite/SQLiteLiteral.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace trelix {

namespace {

bool known(const std::string& kind) {
    for (const char* k : {SQLiteColumnConstraint::PRIMARY_KEY, SQLiteColumnConstraint::UNIQUE,
                          SQLiteColumnConstraint::NOT_NULL, SQLiteColumnConstraint::CHECK,
                          SQLiteColumnConstraint::DEFAULT, SQLiteColumnConstraint::COLLATE})
        if (kind == k)
            return true;
    return false;
}

} // namespace

SQLiteColumnConstraint::SQLiteColumnConstraint(const std::string& kind, SQLiteColumn* owner)
    : column(owner), kind_(kind) {
    if (!known(kind))
        throw SQLiteColumnConstraintError("Please define a valid column constraint");
}

bool SQLiteColumnConstraint::isDateLike(const std::string& text) {
    // The search is case-sensitive and matches anywhere in the text, so "datetime('now')" is found
    // by it while the upper-case keywords need their own comparisons.
    return text.find("date") != std::string::npos || text.find("time") != std::string::npos ||
           text == "CURRENT_TIME" || text == "CURRENT_DATETIME" || text == "CURRENT_DATE" ||
           text == "CURRENT_TIMESTAMP";
}

bool SQLiteColumnConstraint::readsAsNumber(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    if (begin == end)
        return true;
    const std::string body = text.substr(begin, end - begin);
    char* stop = nullptr;
    const double d = std::strtod(body.c_str(), &stop);
    // The whole trimmed text must be consumed: "12" passes, but "12abc" stops after the 2 and is
    // refused. NaN is refused too, although strtod accepts it.
    return stop == body.c_str() + body.size() && !std::isnan(d);
}

std::string SQLiteColumnConstraint::toString() const {
    std::string out = " " + kind_;
    if (kind_ == NOT_NULL || kind_ == UNIQUE) {
        if (!onConflict.empty())
            out += " ON CONFLICT " + onConflict;
    } else if (kind_ == PRIMARY_KEY) {
        if (!sortOrder.empty())
            out += " " + sortOrder;
        if (!onConflict.empty())
            out += " ON CONFLICT " + onConflict;
    } else if (kind_ == CHECK) {
        out += " (" + expression + ")";
    } else if (kind_ == DEFAULT) {
        if (!defaultValue.isNull()) {
            // The text "5" becomes " DEFAULT (5)", while "new" matches neither test and goes
            // through SQLiteLiteral::quoted.
            const std::string text = defaultValue.toText();
            // Keywords, expressions and numbers go in parentheses; other texts are literals, quotes doubled.
            if (isDateLike(text) || defaultValue.isNumber() || readsAsNumber(text))
                out += " (" + text + ")";
            else
                out += " " + SQLiteLiteral::quoted(text);
        }
    } else if (kind_ == COLLATE) {
        if (!collationName.empty())
            out += " " + collationName;
    }
    return out;
}

} // namespace trelix
