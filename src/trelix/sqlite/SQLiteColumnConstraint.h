#pragma once

#include "trelix/util/Value.h"

#include <string>

namespace trelix {

class SQLiteColumn;

// One constraint of a column (primary key, unique, not null, check, default, collate) and its text
// in the column definition.
class SQLiteColumnConstraint {
public:
    static constexpr const char* PRIMARY_KEY = "PRIMARY KEY";
    static constexpr const char* UNIQUE = "UNIQUE";
    static constexpr const char* NOT_NULL = "NOT NULL";
    static constexpr const char* CHECK = "CHECK";
    static constexpr const char* DEFAULT = "DEFAULT";
    static constexpr const char* COLLATE = "COLLATE";

    // Throws SQLiteColumnConstraintError("Please define a valid column constraint") for other kinds.
    SQLiteColumnConstraint(const std::string& kind, SQLiteColumn* column = nullptr);

    const std::string& kind() const { return kind_; }
    SQLiteColumn* column = nullptr;
    std::string sortOrder;
    std::string onConflict;
    Value defaultValue = Value("");
    std::string collationName;
    std::string expression;
    bool autoIncrement = true;

    // The text in the column definition; it begins with a blank.
    std::string toString() const;

    // Whether a default value is written unquoted as a date-time keyword or expression.
    static bool isDateLike(const std::string& text);
    // Whether the text converts to a number (the empty text counts as 0).
    static bool readsAsNumber(const std::string& text);

private:
    std::string kind_;
};

} // namespace trelix
