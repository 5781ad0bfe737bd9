#pragma once

#include "trelix/sqlite/SQLiteRecord.h"

#include <string>

namespace trelix {

class SQLiteTypeDescription;

// A stored procedure: a named SQL statement kept in the table SQLProcedure of the database file.
class SQLProcedure : public SQLiteRecord {
public:
    // Internal save procedures are named this prefix followed by the table name.
    static constexpr const char* SAVE_PREFIX = "$intern$save";

    SQLProcedure() = default;
    SQLProcedure(std::string procedureName, std::string sql)
        : name(std::move(procedureName)), query(std::move(sql)) {}

    std::string name;
    std::string query;

    // The record description: name (text primary key) and query (text).
    static const SQLiteTypeDescription& description();
    const SQLiteTypeDescription& typeDescription() const override { return description(); }

    // Four diagnostic lines: a header, the name, the query in "<...>", 27 asterisks.
    std::string toString() const;
};

} // namespace trelix
