/*
 * Holds the parts of one table constraint and renders them as the clause that SQLiteTable puts
 * into its create statement. Foreign keys are kept twice, as written for the SQL and split into
 * lists for linking columns, so they are set through the setters, which update both.
 */
#include "trelix/sqlite/SQLiteTableConstraint.h"

#include "trelix/util/DateUtil.h"

namespace trelix {

namespace {

// "id, name" gives "id" and "name". An empty text gives one empty key, not an empty list.
std::vector<std::string> splitKeys(const std::string& keys) {
    std::string compact;
    for (char c : keys)
        if (c != ' ')
            compact += c;
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = compact.find(',', start);
        out.push_back(compact.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return out;
}

} // namespace

SQLiteTableConstraint::SQLiteTableConstraint(std::string kind, SQLiteTable* owner)
    : table(owner), kind_(std::move(kind)) {}

void SQLiteTableConstraint::setParentKeys(const std::string& value) {
    parentKeys_ = value;
    parentKeysCollection_ = splitKeys(value);
}

void SQLiteTableConstraint::setChildKeys(const std::string& value) {
    childKeys_ = value;
    childKeysCollection_ = splitKeys(value);
}

std::string SQLiteTableConstraint::toString() const {
    if (kind_ == PRIMARY_KEY || kind_ == UNIQUE) {
        std::string out = kind_;
        // A conflict rule counts only together with columns: "a,b" with "replace" adds "(a,b) ON
        // CONFLICT REPLACE" to the kind.
        if (!columns.empty()) {
            out += "(" + columns + ") ";
            if (!onConflict.empty())
                out += "ON CONFLICT " + DateUtil::toUpper(onConflict);
        }
        return out;
    }
    if (kind_ == CHECK)
        return expression.empty() ? std::string() : kind_ + " (" + expression + ")";
    if (kind_ == FOREIGN_KEY) {
        // Without both key lists and the parent table there is no clause, so the result is empty.
        if (!parentKeys_ || !parentTable || !childKeys_)
            return {};
        std::string out =
            kind_ + "(" + *childKeys_ + ") REFERENCES " + *parentTable + " (" + *parentKeys_ + ") ";
        if (onUpdate)
            out += " ON UPDATE " + *onUpdate;
        if (onDelete)
            out += " ON DELETE " + *onDelete;
        return out;
    }
    return {};
}

} // namespace trelix
