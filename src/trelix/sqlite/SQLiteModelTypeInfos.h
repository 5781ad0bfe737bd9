#pragma once

#include <map>
#include <memory>
#include <string>

namespace trelix {

class SQLiteTypeDescription;

// What a record type of SQLiteModel needs at every construction, worked out once per type.
class SQLiteModelTypeInfos {
public:
    // The cached information of the type, made on first request. Throws SQLiteError when the
    // type's table was never registered.
    static std::shared_ptr<const SQLiteModelTypeInfos> get(const SQLiteTypeDescription& type);

    std::string primaryKeyName;
    std::string findLastClause;
    std::string findFirstClause;
    const SQLiteTypeDescription* xmlDefinition = nullptr;
    std::string fullQualifiedClassName;
    const SQLiteTypeDescription* modelClass = nullptr;
    std::string tableName;
    std::string vectorClass;
    std::string observableListClass;
    // Column name to the field's value type name.
    std::map<std::string, std::string> columnTypes;

private:
    static std::map<std::string, std::shared_ptr<const SQLiteModelTypeInfos>>& cache();
};

} // namespace trelix
