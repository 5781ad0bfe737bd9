#pragma once

#include "trelix/util/Value.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace trelix {

class SQLite;
class SQLiteModel;
class SQLiteRecord;
class SQLiteTypeDescription;

// One pending load of related records: the rows of the child table whose foreign key equals the
// owning record's parent key, handed back to the owning record.
class SQLiteTableRelation : public std::enable_shared_from_this<SQLiteTableRelation> {
public:
    using Records = std::vector<std::shared_ptr<SQLiteRecord>>;
    using Done = std::function<void(SQLiteTableRelation&)>;

    std::string tableName;
    std::string holderColumn;
    std::string columnName;
    std::string foreignKey;
    std::string parentKey;
    const SQLiteTypeDescription* tableClass = nullptr;
    // The loaded rows, as records of tableClass (plain rows when the type is unknown).
    Records data;
    Value rows;
    SQLiteModel* model = nullptr;
    SQLite* sqlite = nullptr;

    // The SQL literal of a value: texts quoted with quotes doubled, null as NULL, others as text.
    static std::string literal(const Value& value);
    // The select statement for the given parent key value.
    std::string selectText(const Value& parentValue) const;

    // Runs the select on the layer; onDone is called with this relation once the rows are in
    // (at once in synchronous mode). The relation must be owned by a shared_ptr: the pending
    // statement keeps it alive until its rows arrive.
    void load(const Value& parentValue, Done onDone);

private:
    void take(const Value& loaded);
};

} // namespace trelix
