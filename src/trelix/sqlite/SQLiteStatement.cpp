/*
 * Runs one SQL statement against an open connection and hands its outcome to the caller's handler.
 * The run prepares the text, binds the named parameters, steps through the rows into a list and
 * reads the connection's counters, throwing SQLiteEngineError on the first failure. The prepared
 * statement stays owned by the object afterwards, until release() drops it or takePrepared() moves
 * it out. Delivery is a separate step: callSuccessHandler takes the result that run returned.
 */
#include "trelix/sqlite/SQLiteStatement.h"

#include "trelix/sqlite/SQLiteConnection.h"
#include "trelix/sqlite/SQLiteEngineError.h"
#include "trelix/sqlite/SQLiteRecord.h"
#include "trelix/sqlite/SQLiteTypeDescription.h"

#include <cctype>
#include <sqlite3.h>

namespace trelix {

namespace {

// The connection's message describes its latest call, so this must run before another call on the
// same connection replaces it. Without a connection the text comes from the code alone.
SQLiteEngineError engineError(sqlite3* db, int rc) {
    return SQLiteEngineError("execute", db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), rc);
}

void bindValue(sqlite3* db, sqlite3_stmt* statement, int index, const std::string& name, const Value& value) {
    int rc = SQLITE_OK;
    switch (value.type()) {
    case Value::Type::Null:
        rc = sqlite3_bind_null(statement, index);
        break;
    case Value::Type::Bool:
        rc = sqlite3_bind_int(statement, index, value.toBool() ? 1 : 0);
        break;
    case Value::Type::Int:
        rc = sqlite3_bind_int64(statement, index, value.toInt());
        break;
    case Value::Type::Real:
        rc = sqlite3_bind_double(statement, index, value.toDouble());
        break;
    case Value::Type::Text:
        // The explicit length keeps zero bytes inside the text, and SQLITE_TRANSIENT makes the
        // engine copy it, so the value need not outlive the binding.
        rc = sqlite3_bind_text(statement, index, value.text().data(), static_cast<int>(value.text().size()),
                               SQLITE_TRANSIENT);
        break;
    case Value::Type::Bytes:
        rc = sqlite3_bind_blob(statement, index, value.blob().data(), static_cast<int>(value.blob().size()),
                               SQLITE_TRANSIENT);
        break;
    case Value::Type::Array:
    case Value::Type::Object:
        // A list or object has no column form; refuse it instead of storing something else.
        throw SQLiteEngineError("execute",
                                "The parameter " + name + " holds a list or object, which no column can take",
                                SQLITE_MISMATCH);
    }
    if (rc != SQLITE_OK)
        throw engineError(db, rc);
}

Value columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return Value(static_cast<std::int64_t>(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return Value(sqlite3_column_double(statement, column));
    case SQLITE_TEXT: {
        // The text is fetched before its length because the fetch may convert the value, and the
        // byte count must describe the converted form.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return Value(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))));
    }
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
        // The engine returns a null pointer for a blob of zero length, which becomes an empty Blob
        // and not a null Value.
        return Value(bytes ? Blob(bytes, bytes + size) : Blob{});
    }
    default:
        return Value();
    }
}

// True for a tail such as " -- done", false for " select 2". The text must end in a zero byte,
// which is where the scan stops.
bool onlySpaceOrComments(const char* text) {
    // The engine leaves comments and blanks after the first statement as its tail.
    while (*text) {
        if (std::isspace(static_cast<unsigned char>(*text))) {
            ++text;
        } else if (text[0] == '-' && text[1] == '-') {
            while (*text && *text != '\n')
                ++text;
        } else if (text[0] == '/' && text[1] == '*') {
            text += 2;
            while (*text && !(text[0] == '*' && text[1] == '/'))
                ++text;
            // An unclosed block comment ends at the terminator, and skipping two more characters
            // there would read past the text.
            if (*text)
                text += 2;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

void SQLiteStatement::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SQLiteStatement::SQLiteStatement(SQLite* owner, std::int32_t statementId) : id(statementId), sqlite(owner) {}
SQLiteStatement::~SQLiteStatement() = default;
SQLiteStatement::SQLiteStatement(SQLiteStatement&&) noexcept = default;
SQLiteStatement& SQLiteStatement::operator=(SQLiteStatement&&) noexcept = default;

SQLiteResult SQLiteStatement::run(SQLiteConnection& connection) {
    sqlite3* db = connection.handle();
    if (!db)
        throw SQLiteEngineError("execute", "The database is not open", SQLITE_MISUSE);
    // Finalises what an earlier run left behind before a new statement takes its place.
    prepared_.reset();
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    const int prepared = sqlite3_prepare_v2(db, text.c_str(), static_cast<int>(text.size()), &raw, &tail);
    if (prepared != SQLITE_OK)
        throw engineError(db, prepared);
    // Ownership is taken before the checks below, so an exception from them cannot leak the
    // engine's statement.
    prepared_.reset(raw);
    // Running only the first of several statements would report success for work not done.
    if (tail && !onlySpaceOrComments(tail))
        throw SQLiteEngineError("execute", "Only one SQL statement can be run at a time", SQLITE_MISUSE);

    SQLiteResult result;
    if (!raw)
        return result; // blanks or comments only: nothing to run, no rows

    for (const auto& [name, value] : parameters) {
        // The name must carry its "@" prefix as in the SQL. An index of 0 means the text does not
        // use that parameter, which is then skipped; a parameter in the text without a value stays
        // NULL.
        const int index = sqlite3_bind_parameter_index(raw, name.c_str());
        if (index > 0)
            bindValue(db, raw, index, name, value);
    }

    const int columns = sqlite3_column_count(raw);
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        const char* columnName = sqlite3_column_name(raw, c);
        names.emplace_back(columnName ? columnName : "");
    }

    List rows;
    int rc;
    // The loop ends on SQLITE_DONE or on an error. After an error the rows read so far are dropped
    // with the exception.
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        Object row;
        row.reserve(names.size());
        for (int c = 0; c < columns; ++c)
            row.set(names[static_cast<std::size_t>(c)], columnValue(raw, c));
        rows.emplace_back(std::move(row));
    }
    if (rc != SQLITE_DONE)
        throw engineError(db, rc);

    // With no rows the value stays null and does not become an empty list, which is what
    // callSuccessHandler tests for.
    if (!rows.empty())
        result.rows = Value(std::move(rows));
    // Both counters belong to the connection, not to this statement, so they are read before
    // anything else can run on it.
    result.lastInsertRowId = connection.lastInsertRowId();
    result.rowsAffected = connection.changes();
    return result;
}

void SQLiteStatement::callSuccessHandler(const SQLiteResult& result) {
    if (!successHandler)
        return;
    // The handler is moved out before the call, so a nested or repeated call finds none and it
    // runs at most once. A saved object takes precedence over rows, and missing rows over
    // collectionClass, which therefore never receives a null.
    const SuccessHandler handler = std::move(successHandler);
    successHandler = nullptr;
    if (saveObj)
        handler(Value(saveObj->typeDescription().values(*saveObj)));
    else if (!result.rows.isList())
        handler(Value());
    else if (collectionClass)
        handler(collectionClass(result.rows.list()));
    else
        handler(result.rows); // by reference: no copy of the rows
}

void SQLiteStatement::release() {
    parameters = Object{};
    // This finalises on the calling thread; to finalise on another one, call takePrepared() first.
    prepared_.reset();
    itemClass = nullptr;
    log = SQLiteLog{};
    successHandler = nullptr;
    errorHandler = nullptr;
    resultHandler = nullptr;
    sqlResult.reset();
    model.reset();
    sqlite = nullptr;
    saveObj.reset();
    executed = true;
    executing_ = false;
}

} // namespace trelix
