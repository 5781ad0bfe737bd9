/*
 * Turns a record type's description into a table description with columns, constraints and SQL
 * text, and keeps a registry of these by qualified type name. The constructor does the work in a
 * fixed order: constraints, columns, statements, then links between tables. initTable adds the
 * finished description to the registry, which getTable reads. Foreign keys are linked through the
 * shared index SQLiteColumn::COLUMNS, and the pass over the registered tables is repeated for each
 * new description, so parent and child may be registered in either order.
 */
#include "trelix/sqlite/SQLiteTable.h"

#include "trelix/sqlite/SQLite.h"
#include "trelix/sqlite/SQLiteAnnotation.h"
#include "trelix/sqlite/SQLiteColumn.h"
#include "trelix/sqlite/SQLiteColumnType.h"
#include "trelix/sqlite/SQLiteError.h"
#include "trelix/sqlite/SQLiteRecord.h"
#include "trelix/sqlite/SQLiteTableConstraint.h"
#include "trelix/sqlite/SQLiteTypeDescription.h"

namespace trelix {

// The column index is defined here, ahead of the tables that own the columns: statics of one file
// are destroyed in reverse order, so it outlives every column whose destructor looks itself up in it.
std::map<std::string, SQLiteColumn*> SQLiteColumn::COLUMNS;
// Holds a share of each description that make() returns, so one replaced in storedDefinitions
// stays alive and raw column pointers into it remain valid.
std::vector<std::shared_ptr<SQLiteTable>> SQLiteTable::TABLES;
std::vector<std::shared_ptr<SQLiteTableConstraint>> SQLiteTable::TABLE_CONSTRAINTS;
// Keyed by the qualified name with its "::" separators, not by the dotted fullQualifiedClassName.
std::map<std::string, std::shared_ptr<SQLiteTable>> SQLiteTable::storedDefinitions;
std::vector<std::shared_ptr<SQLiteTable>> SQLiteTable::tablesCollection;

namespace {

std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out += separator;
        out += parts[i];
    }
    return out;
}

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, since it would match at every position
// and the loop would not end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
    return text;
}

} // namespace

// The description enters TABLES after its constructor has finished, so a constructor that throws
// leaves the list unchanged.
std::shared_ptr<SQLiteTable> SQLiteTable::make(const SQLiteTypeDescription& type, SQLite* layer) {
    auto table = std::make_shared<SQLiteTable>(type, layer);
    TABLES.push_back(table);
    return table;
}

// While the new description is being built, the map still holds the earlier one of the same name,
// which wireRelations leaves out. Registering a type twice replaces the map entry but adds a
// second element to tablesCollection.
std::shared_ptr<SQLiteTable> SQLiteTable::initTable(const SQLiteTypeDescription& type, SQLite* layer) {
    auto table = make(type, layer);
    storedDefinitions[type.qualifiedName] = table;
    tablesCollection.push_back(table);
    return table;
}

std::string SQLiteTable::notFoundMessage(const std::string& qualifiedName) {
    return "Table for model " + qualifiedName + " not found!" + "Make sure that the table was initialized " +
           "with mySQLiteInstance.initTable(MyModelClass).";
}

std::shared_ptr<SQLiteTable> SQLiteTable::getTable(const std::string& qualifiedName) {
    auto it = storedDefinitions.find(qualifiedName);
    if (it == storedDefinitions.end())
        throw SQLiteError(notFoundMessage(qualifiedName));
    return it->second;
}

// The lookup goes by name, so a different description object with the same qualified name finds
// the same table.
std::shared_ptr<SQLiteTable> SQLiteTable::getTable(const SQLiteTypeDescription& type) {
    return getTable(type.qualifiedName);
}

std::shared_ptr<SQLiteTable> SQLiteTable::getTable(const SQLiteRecord& record) {
    return getTable(record.typeDescription().qualifiedName);
}

// The description is copied and tableClass points to that copy, so the caller's object may go away
// afterwards. Statements need the finished constraints and columns, and wiring needs this table's
// columns in the index, so it comes last.
SQLiteTable::SQLiteTable(const SQLiteTypeDescription& type, SQLite* layer)
    : sqlite(layer), type_(std::make_shared<SQLiteTypeDescription>(type)) {
    tableClass = type_.get();
    // For example, "app::model::Person" becomes "app.model.Person".
    fullQualifiedClassName = replaceAll(type.qualifiedName, "::", ".");
    className = type.className();
    parseTableConstraints();
    for (const auto& field : type_->fields)
        if (field.access == SQLiteAccess::ReadWrite && !field.hasAnnotationExactly("Ignore"))
            columns.push_back(std::make_unique<SQLiteColumn>(field, this, sqlite));
    buildStatements();
    wireRelations(this);
}

SQLiteTable::~SQLiteTable() = default;

std::string SQLiteTable::layerPath() const {
    return sqlite ? sqlite->path() : std::string();
}

void SQLiteTable::parseTableConstraints() {
    for (const auto& a : type_->annotations) {
        std::shared_ptr<SQLiteTableConstraint> made;
        // Creates the constraint on the first argument that is recognised and returns the same one
        // for the following arguments. An annotation without such an argument therefore adds no
        // constraint.
        auto make = [&](const char* kind) {
            if (!made)
                made = std::make_shared<SQLiteTableConstraint>(kind, this);
            return made.get();
        };
        if (a.is("primarykey") || a.is("unique")) {
            const char* kind =
                a.is("primarykey") ? SQLiteTableConstraint::PRIMARY_KEY : SQLiteTableConstraint::UNIQUE;
            for (const auto& [k, v] : a.args()) {
                if (k == "columns")
                    make(kind)->columns = v;
                else if (k == "onConflict")
                    make(kind)->onConflict = v;
            }
        } else if (a.is("foreignkey")) {
            // The arguments may come in any order, because each one sets its own part of the same
            // constraint.
            for (const auto& [k, v] : a.args()) {
                if (k == "parentTable")
                    make(SQLiteTableConstraint::FOREIGN_KEY)->parentTable = v;
                else if (k == "parentKeys")
                    make(SQLiteTableConstraint::FOREIGN_KEY)->setParentKeys(v);
                else if (k == "childKeys")
                    make(SQLiteTableConstraint::FOREIGN_KEY)->setChildKeys(v);
                else if (k == "onUpdate")
                    make(SQLiteTableConstraint::FOREIGN_KEY)->onUpdate = v;
                else if (k == "onDelete")
                    make(SQLiteTableConstraint::FOREIGN_KEY)->onDelete = v;
            }
        } else if (a.is("check")) {
            // Every expression starts a new constraint; the last one is the one kept.
            for (const auto& [k, v] : a.args()) {
                if (k == "expression") {
                    made = std::make_shared<SQLiteTableConstraint>(SQLiteTableConstraint::CHECK, this);
                    made->expression = v;
                }
            }
        }
        if (made) {
            tableConstraints.push_back(made);
            TABLE_CONSTRAINTS.push_back(made);
        }
    }
}

// Needs columns and tableConstraints complete, as the texts are built once and later changes to
// either do not reach them.
void SQLiteTable::buildStatements() {
    std::vector<std::string> definitions;
    for (const auto& c : columns)
        definitions.push_back(c->definition());
    queryCreateTable = "CREATE TABLE IF NOT EXISTS " + className + " ( " + joined(definitions, ",");
    if (!tableConstraints.empty()) {
        std::vector<std::string> texts;
        for (const auto& t : tableConstraints)
            texts.push_back(t->toString());
        queryCreateTable += "," + joined(texts, ",");
    }
    queryCreateTable += " )";

    std::vector<std::string> names;
    std::vector<std::string> params;
    // Both lists are filled in the same pass, so names and parameters match by position. Columns
    // id and name of Person give "REPLACE INTO Person ( id, name ) values ( @id, @name )", and the
    // "@" names are the keys SQLiteStatement expects in its parameters.
    for (const auto* c : plainColumns()) {
        names.push_back(" " + c->name);
        params.push_back(" @" + c->name);
    }
    queryReplaceInto =
        "REPLACE INTO " + className + " (" + joined(names, ",") + " ) values (" + joined(params, ",") + " )";
    querySelect = "select " + joined(names, ",") + " from " + className;
}

void SQLiteTable::wireRelations(SQLiteTable* made) {
    // The current description of every registered type, and the one being made.
    std::vector<SQLiteTable*> current;
    // The description being made is not registered yet, so an older one of the same name is left
    // out and the new one added in its place.
    for (const auto& [name, table] : storedDefinitions)
        if (name != made->tableClass->qualifiedName)
            current.push_back(table.get());
    current.push_back(made);

    for (SQLiteTable* child : current) {
        for (const auto& constraint : child->tableConstraints) {
            if (constraint->kind() != SQLiteTableConstraint::FOREIGN_KEY || !constraint->parentTable)
                continue;
            const auto& childKeys = constraint->childKeysCollection();
            const auto& parentKeys = constraint->parentKeysCollection();
            // Keys pair up by position and the shorter list sets the end: child keys "a,b" with
            // parent key "x" link a to x and leave b alone.
            for (std::size_t i = 0; i < childKeys.size() && i < parentKeys.size(); ++i) {
                // The parent is looked up under the child's layer path, so links join tables of
                // the same path.
                auto parentIt = SQLiteColumn::COLUMNS.find(
                    SQLiteColumn::key(child->layerPath(), *constraint->parentTable, parentKeys[i]));
                auto childIt = SQLiteColumn::COLUMNS.find(
                    SQLiteColumn::key(child->layerPath(), child->tableName(), childKeys[i]));
                // The other table may not be registered yet; the pair is skipped now and tried
                // again when the next description is made.
                if (parentIt == SQLiteColumn::COLUMNS.end() || childIt == SQLiteColumn::COLUMNS.end())
                    continue;
                SQLiteColumn* parentColumn = parentIt->second;
                SQLiteColumn* childColumn = childIt->second;
                childColumn->parentColumn = parentColumn;
                // A column has room for one link in each direction, so when several children refer
                // to the same parent column, the last one visited stays.
                parentColumn->childColumn = childColumn;
                // Holders of the parent that collect this child table's rows by this key.
                const SQLiteAnnotation childName(child->tableName());
                for (const auto& holder : parentColumn->table->columns) {
                    // A holder qualifies when its foreign key equals the child key exactly and its
                    // related table name satisfies the annotation's name comparison.
                    if (holder->relatedTableFK != childKeys[i] || !childName.is(holder->relatedTableName))
                        continue;
                    holder->ownersPrimaryKey = parentKeys[i];
                    holder->childColumn = childColumn;
                    holder->parentColumn = parentColumn;
                    childColumn->holderColumn = holder.get();
                }
            }
        }
    }
}

// Goes by the flag on the columns and does not consult tableConstraints. A key of another type is
// passed over, so callers must expect nullptr even for a table with a key.
SQLiteColumn* SQLiteTable::getPrimaryKeyColumn() const {
    for (const auto& c : columns)
        if (c->primaryKey && c->dbDataType == SQLiteColumnType::INTEGER)
            return c.get();
    return nullptr;
}

// The comparison is exact, including case, and an unknown name gives nullptr. The table keeps
// ownership of the column.
SQLiteColumn* SQLiteTable::column(const std::string& columnName) const {
    for (const auto& c : columns)
        if (c->name == columnName)
            return c.get();
    return nullptr;
}

// Keeps the order of the fields, which fixes the column order in the select and replace
// statements.
std::vector<SQLiteColumn*> SQLiteTable::plainColumns() const {
    std::vector<SQLiteColumn*> out;
    for (const auto& c : columns)
        if (!c->hasRelatedTable())
            out.push_back(c.get());
    return out;
}

// The complement of plainColumns: together the two cover all columns without overlap.
std::vector<SQLiteColumn*> SQLiteTable::holderColumns() const {
    std::vector<SQLiteColumn*> out;
    for (const auto& c : columns)
        if (c->hasRelatedTable())
            out.push_back(c.get());
    return out;
}

} // namespace trelix
