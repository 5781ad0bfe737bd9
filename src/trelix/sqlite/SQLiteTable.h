#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace trelix {

class SQLite;
class SQLiteColumn;
class SQLiteRecord;
class SQLiteTableConstraint;
class SQLiteTypeDescription;

// The description of one table derived from a record type: columns, constraints and the create,
// select and replace statements.
class SQLiteTable {
public:
    // Every description made, in order.
    static std::vector<std::shared_ptr<SQLiteTable>> TABLES;
    // Every table constraint made.
    static std::vector<std::shared_ptr<SQLiteTableConstraint>> TABLE_CONSTRAINTS;
    // Qualified type name to its current description.
    static std::map<std::string, std::shared_ptr<SQLiteTable>> storedDefinitions;
    // Every description registered by initTable.
    static std::vector<std::shared_ptr<SQLiteTable>> tablesCollection;

    // Registers the type: a new description, stored under the type's qualified name (replacing an
    // earlier one) and appended to tablesCollection.
    static std::shared_ptr<SQLiteTable> initTable(const SQLiteTypeDescription& type, SQLite* sqlite);
    // The registered description; throws SQLiteError "Table for model ... not found!..." otherwise.
    static std::shared_ptr<SQLiteTable> getTable(const SQLiteTypeDescription& type);
    static std::shared_ptr<SQLiteTable> getTable(const SQLiteRecord& record);
    static std::shared_ptr<SQLiteTable> getTable(const std::string& qualifiedName);
    // The text of the error raised for an unregistered type.
    static std::string notFoundMessage(const std::string& qualifiedName);

    // A new description, appended to TABLES (without registering it under the type's name).
    static std::shared_ptr<SQLiteTable> make(const SQLiteTypeDescription& type, SQLite* sqlite);

    // Use make(): the constructor alone does not enter the description in TABLES.
    SQLiteTable(const SQLiteTypeDescription& type, SQLite* sqlite);
    ~SQLiteTable();
    SQLiteTable(const SQLiteTable&) = delete;
    SQLiteTable& operator=(const SQLiteTable&) = delete;

    const SQLiteTypeDescription& xmlDescription() const { return *type_; }
    std::string fullQualifiedClassName;
    std::string className;
    std::string queryCreateTable;
    std::string queryReplaceInto;
    std::string querySelect;
    const SQLiteTypeDescription* tableClass = nullptr;
    std::vector<std::unique_ptr<SQLiteColumn>> columns;
    std::vector<std::shared_ptr<SQLiteTableConstraint>> tableConstraints;
    SQLite* sqlite = nullptr;

    const std::string& name() const { return className; }
    const std::string& tableName() const { return className; }
    // The first primary-key column of type INTEGER, or nullptr.
    SQLiteColumn* getPrimaryKeyColumn() const;
    SQLiteColumn* column(const std::string& name) const;
    // The columns without a related table, as the replace and select statements name them.
    std::vector<SQLiteColumn*> plainColumns() const;
    // The columns that hold related records.
    std::vector<SQLiteColumn*> holderColumns() const;
    // The layer's path as used in column keys (empty without a layer).
    std::string layerPath() const;

private:
    void parseTableConstraints();
    void buildStatements();
    static void wireRelations(SQLiteTable* made);

    std::shared_ptr<const SQLiteTypeDescription> type_;
};

} // namespace trelix
