/*
 * Turns a record field into a table column and writes the column's text for the create statement.
 * The constructor maps the field's type name to a database type, then reads the annotations into
 * constraints, key settings and relation names. A column with an owning table also enters itself
 * in the shared map COLUMNS, and the destructor takes it out again. definition() depends on what
 * was collected during construction: it joins name, type and null part with the text each
 * constraint writes for itself.
 */
#include "trelix/sqlite/SQLiteColumn.h"

#include "trelix/sqlite/SQLiteColumnConstraint.h"
#include "trelix/sqlite/SQLiteColumnType.h"
#include "trelix/sqlite/SQLiteFieldDescription.h"
#include "trelix/sqlite/SQLiteTable.h"
#include "trelix/sqlite/SQLiteValueType.h"

namespace trelix {

// COLUMNS is defined with the table statics in SQLiteTable.cpp, so that it is destroyed after them.

std::string SQLiteColumn::key(const std::string& layerPath, const std::string& tableName,
                              const std::string& columnName) {
    return layerPath + "_" + tableName + "_" + columnName;
}

SQLiteColumn::SQLiteColumn(const SQLiteFieldDescription& field, SQLiteTable* owner, SQLite* layer)
    : name(field.name), dbDataType(SQLiteColumnType::getDataType(field.typeName)),
      dataTypeClassName(field.typeName), table(owner), tableClass(owner ? owner->tableClass : nullptr),
      sqlite(layer) {
    readAnnotations(field);
    if (owner) {
        // The key is kept so that the destructor can find the entry without calling the table. A
        // later column with the same key replaces this one in the map.
        registeredKey_ = key(owner->layerPath(), owner->tableName(), name);
        COLUMNS[registeredKey_] = this;
    }
}

SQLiteColumn::~SQLiteColumn() {
    auto it = COLUMNS.find(registeredKey_);
    // The entry may by now belong to a newer column with the same key, which must stay registered.
    // A column made without a table has an empty key and finds nothing, since key() always puts in
    // two underscores.
    if (it != COLUMNS.end() && it->second == this)
        COLUMNS.erase(it);
}

void SQLiteColumn::readAnnotations(const SQLiteFieldDescription& field) {
    // The five simple constraints read their argument only when it is the annotation's only one.
    auto soleArg = [](const SQLiteAnnotation& a, const char* key) -> const std::string* {
        return a.args().size() == 1 ? a.arg(key) : nullptr;
    };
    for (const auto& a : field.annotations) {
        std::shared_ptr<SQLiteColumnConstraint> c;
        if (a.is("primarykey")) {
            c = std::make_shared<SQLiteColumnConstraint>(SQLiteColumnConstraint::PRIMARY_KEY, this);
            primaryKey = true;
            for (const auto& [k, v] : a.args()) {
                if (k == "sortOrder") {
                    c->sortOrder = v;
                    sortOrder = v;
                } else if (k == "onConflict") {
                    c->onConflict = v;
                } else if (k == "autoIncrement") {
                    // Only the exact text "true" keeps the flag set; any other text turns off the
                    // constraint's default of true.
                    c->autoIncrement = v == "true";
                }
            }
        } else if (a.is("notnull") || a.is("unique")) {
            c = std::make_shared<SQLiteColumnConstraint>(
                a.is("notnull") ? SQLiteColumnConstraint::NOT_NULL : SQLiteColumnConstraint::UNIQUE, this);
            if (const auto* v = soleArg(a, "onConflict"))
                c->onConflict = *v;
        } else if (a.is("check")) {
            c = std::make_shared<SQLiteColumnConstraint>(SQLiteColumnConstraint::CHECK, this);
            if (const auto* v = soleArg(a, "expression"))
                c->expression = *v;
        } else if (a.is("default")) {
            c = std::make_shared<SQLiteColumnConstraint>(SQLiteColumnConstraint::DEFAULT, this);
            if (const auto* v = soleArg(a, "value"))
                c->defaultValue = *v;
        } else if (a.is("collate")) {
            c = std::make_shared<SQLiteColumnConstraint>(SQLiteColumnConstraint::COLLATE, this);
            if (const auto* v = soleArg(a, "collationName"))
                c->collationName = *v;
        } else if (a.is("relatedtable")) {
            // A related table fills in names only and makes no constraint. Each name has two
            // accepted keys, and the last one declared wins.
            for (const auto& [k, v] : a.args()) {
                if (k == "foreignKey" || k == "fk")
                    relatedTableFK = v;
                else if (k == "table" || k == "model")
                    relatedTableName = v;
            }
        }
        // Still empty for relatedtable and for unknown tags, which therefore add nothing to the
        // definition.
        if (c)
            constraints.push_back(std::move(c));
    }
}

bool SQLiteColumn::isArray() const {
    return dataTypeClassName == SQLiteValueType::LIST;
}

bool SQLiteColumn::isVector() const {
    return dataTypeClassName.find("::Vector") != std::string::npos;
}

bool SQLiteColumn::isObservableList() const {
    return dataTypeClassName == SQLiteValueType::OBSERVABLE_LIST;
}

bool SQLiteColumn::hasNotNullConstraint() const {
    for (const auto& c : constraints)
        if (c->kind() == SQLiteColumnConstraint::NOT_NULL)
            return true;
    return false;
}

std::string SQLiteColumn::pkDefinition() const {
    return name + " " + sortOrder;
}

std::string SQLiteColumn::definition() const {
    std::string out = name + " " + dbDataType;
    // A NOT NULL constraint writes its own text; a key that is not numeric must not be null.
    if (!hasNotNullConstraint()) {
        // Only INTEGER and REAL count as numeric, so a BOOL or DATETIME key also gets NOT NULL. An
        // INTEGER field "id" with a primary key sorted ASC gives "id INTEGER NULL", a blank, then
        // " PRIMARY KEY ASC".
        const bool numeric = dbDataType == SQLiteColumnType::INTEGER || dbDataType == SQLiteColumnType::REAL;
        out += primaryKey && !numeric ? " NOT NULL" : " NULL";
    }
    out += " ";
    for (std::size_t i = 0; i < constraints.size(); ++i) {
        if (i > 0)
            out += " ";
        out += constraints[i]->toString();
    }
    return out;
}

} // namespace trelix
