#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace trelix {

class SQLite;
class SQLiteColumnConstraint;
class SQLiteFieldDescription;
class SQLiteTable;
class SQLiteTypeDescription;

// One column of a mapped table, made from a read-write field of the record type.
class SQLiteColumn {
public:
    // Every column made, by layer path + "_" + table name + "_" + column name.
    static std::map<std::string, SQLiteColumn*> COLUMNS;
    static std::string key(const std::string& layerPath, const std::string& tableName,
                           const std::string& columnName);

    // Reads the field's type and annotations and enters the column in COLUMNS.
    SQLiteColumn(const SQLiteFieldDescription& field, SQLiteTable* table, SQLite* sqlite);
    ~SQLiteColumn();
    SQLiteColumn(const SQLiteColumn&) = delete;
    SQLiteColumn& operator=(const SQLiteColumn&) = delete;

    std::string name;
    bool primaryKey = false;
    bool autoIncrement = false;
    std::string dbDataType;
    std::string dataTypeClassName;
    std::string sortOrder;
    std::vector<std::shared_ptr<SQLiteColumnConstraint>> constraints;
    SQLiteTable* table = nullptr;
    std::string relatedTableName;
    std::string relatedTableFK;
    std::string parentTable;
    std::string parentKey;
    std::string ownersPrimaryKey;
    SQLiteColumn* childColumn = nullptr;
    SQLiteColumn* holderColumn = nullptr;
    SQLiteColumn* parentColumn = nullptr;
    const SQLiteTypeDescription* tableClass = nullptr;
    SQLite* sqlite = nullptr;

    // The value type is the plain list.
    bool isArray() const;
    // The value type is a typed list of records.
    bool isVector() const;
    // The value type is the observable list.
    bool isObservableList() const;
    bool hasRelatedTable() const { return !relatedTableName.empty(); }
    bool hasNotNullConstraint() const;
    // Name, a blank and the sort order.
    std::string pkDefinition() const;
    // The column's part of the create statement: name, type, null part and constraint texts.
    std::string definition() const;
    std::string toString() const { return name; }

private:
    void readAnnotations(const SQLiteFieldDescription& field);
    std::string registeredKey_;
};

} // namespace trelix
