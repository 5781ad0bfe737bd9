/*
 * Builds, once per qualified type name, the names, column types and key clauses of a record type,
 * and keeps them in a process-wide map. A hit returns the shared entry at once. A miss reads the
 * registered table, so the type must go through SQLiteTable::initTable first.
 */
#include "trelix/sqlite/SQLiteModelTypeInfos.h"

#include "trelix/sqlite/SQLiteColumn.h"
#include "trelix/sqlite/SQLiteTable.h"
#include "trelix/sqlite/SQLiteTypeDescription.h"
#include "trelix/sqlite/SQLiteValueType.h"

namespace trelix {

std::map<std::string, std::shared_ptr<const SQLiteModelTypeInfos>>& SQLiteModelTypeInfos::cache() {
    static std::map<std::string, std::shared_ptr<const SQLiteModelTypeInfos>> c;
    return c;
}

std::shared_ptr<const SQLiteModelTypeInfos> SQLiteModelTypeInfos::get(const SQLiteTypeDescription& type) {
    auto& c = cache();
    if (auto it = c.find(type.qualifiedName); it != c.end())
        return it->second;

    // Throws for an unregistered type before anything is cached, so a call after registration can
    // still succeed.
    std::shared_ptr<SQLiteTable> table = SQLiteTable::getTable(type);
    auto infos = std::make_shared<SQLiteModelTypeInfos>();
    // The entry keeps the caller's address, not a copy, so the description must outlive the cache.
    infos->xmlDefinition = &type;
    infos->modelClass = &type;
    infos->fullQualifiedClassName = type.qualifiedName;
    infos->tableName = type.className();
    infos->vectorClass = SQLiteValueType::vectorOf(type.qualifiedName);
    infos->observableListClass = SQLiteValueType::OBSERVABLE_LIST;
    for (const auto& column : table->columns) {
        infos->columnTypes[column->name] = column->dataTypeClassName;
        if (!column->primaryKey)
            continue;
        // The last key column wins; an integer key also gives the first and last clauses.
        infos->primaryKeyName = column->name;
        if (column->dataTypeClassName == SQLiteValueType::INT32) {
            const std::string& key = column->name;
            // Key id of table Person gives "id=(SELECT min(id) FROM Person)".
            infos->findFirstClause = key + "=(SELECT min(" + key + ") FROM " + infos->tableName + ")";
            infos->findLastClause = key + "=(SELECT max(" + key + ") FROM " + infos->tableName + ")";
        }
    }
    c[type.qualifiedName] = infos;
    return infos;
}

} // namespace trelix
