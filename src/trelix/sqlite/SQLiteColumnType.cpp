/*
 * Maps a field's value type name to a column type by an exact, case-sensitive search, with OBJECT
 * for every name not listed.
 */
#include "trelix/sqlite/SQLiteColumnType.h"

#include "trelix/sqlite/SQLiteValueType.h"

namespace trelix {

std::string SQLiteColumnType::getDataType(const std::string& valueTypeName) {
    struct Entry {
        const char* valueType;
        const char* columnType;
    };
    // REAL stands on both sides of its row, first as the value type name, then as the column type.
    static const Entry table[] = {
        {SQLiteValueType::BOOLEAN, BOOL},     {SQLiteValueType::DATE_TIME, DATETIME},
        {SQLiteValueType::INT32, INTEGER},    {SQLiteValueType::REAL, REAL},
        {SQLiteValueType::TEXT, TEXT},        {SQLiteValueType::XML, XML},
        {SQLiteValueType::XML_LIST, XMLLIST}, {SQLiteValueType::BYTES, BLOB},
    };
    for (const auto& e : table)
        if (valueTypeName == e.valueType)
            return e.columnType;
    return OBJECT;
}

} // namespace trelix
