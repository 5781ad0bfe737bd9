#pragma once

#include <string>

namespace trelix {

// Column types of the mapping, chosen by a field's value type name.
class SQLiteColumnType {
public:
    SQLiteColumnType() = delete;

    static constexpr const char* BOOL = "BOOL";
    static constexpr const char* DATETIME = "DATETIME";
    static constexpr const char* INTEGER = "INTEGER";
    static constexpr const char* REAL = "REAL";
    static constexpr const char* TEXT = "TEXT";
    static constexpr const char* XML = "XML";
    static constexpr const char* XMLLIST = "XMLLIST";
    static constexpr const char* BLOB = "BLOB";
    static constexpr const char* OBJECT = "OBJECT";

    static std::string getDataType(const std::string& valueTypeName);
};

} // namespace trelix
