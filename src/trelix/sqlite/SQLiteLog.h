#pragma once

#include "trelix/sqlite/SQLiteEngineError.h"
#include "trelix/util/Value.h"

#include <optional>
#include <string>
#include <vector>

namespace trelix {

// What one operation of the database layer did, kept for diagnostics.
class SQLiteLog {
public:
    std::optional<std::string> procName;
    std::optional<std::string> query;
    // Name of the row type the rows are cast to.
    std::optional<std::string> castingClass;
    std::optional<SQLiteEngineError> sqlError;

    // Adds the line "name: value".
    void addParamter(const std::string& name, const Value& value);
    const std::vector<std::string>& parameters() const { return parameters_; }

    // The diagnostic text block written by SQLite::printLog.
    std::string toString() const;

private:
    std::vector<std::string> parameters_;
};

} // namespace trelix
