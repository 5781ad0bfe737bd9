/*
 * Selects the child rows of one parent value and turns them into records: load passes the result
 * to take, at once in synchronous mode or from the success handler, and then calls onDone.
 */
#include "trelix/sqlite/SQLiteTableRelation.h"

#include "trelix/sqlite/SQLite.h"
#include "trelix/sqlite/SQLiteTypeDescription.h"

namespace trelix {

std::string SQLiteTableRelation::literal(const Value& value) {
    if (value.isNull())
        return "NULL";
    if (!value.isText())
        return value.toText();
    // The text O'Brien becomes 'O''Brien', so its quote does not end the literal early.
    std::string out = "'";
    for (char c : value.text()) {
        out += c;
        if (c == '\'')
            out += '\'';
    }
    return out + "'";
}

std::string SQLiteTableRelation::selectText(const Value& parentValue) const {
    return " SELECT * FROM " + tableName + " WHERE " + foreignKey + " = " + literal(parentValue);
}

void SQLiteTableRelation::load(const Value& parentValue, Done onDone) {
    const std::string sql = selectText(parentValue);
    if (sqlite->sync()) {
        take(sqlite->runQuery(sql, tableClass));
        onDone(*this);
        return;
    }
    // Set before runQuery starts the statement; the captured self is what keeps this relation
    // alive meanwhile.
    sqlite->successHandler = [self = shared_from_this(), onDone](const Value& loaded) {
        self->take(loaded);
        onDone(*self);
    };
    sqlite->runQuery(sql, tableClass);
}

// Rows that are not objects or yield no record are skipped, so data can be shorter than rows.
void SQLiteTableRelation::take(const Value& loaded) {
    rows = loaded.isList() ? loaded : Value(List{});
    data.clear();
    if (!tableClass)
        return;
    for (const Value& row : rows.list())
        if (row.isObject())
            if (auto record = tableClass->fromRow(row.object()))
                data.push_back(std::move(record));
}

} // namespace trelix
