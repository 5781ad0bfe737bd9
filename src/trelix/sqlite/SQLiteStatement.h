#pragma once

#include "trelix/sqlite/SQLiteLog.h"
#include "trelix/sqlite/SQLiteResult.h"
#include "trelix/util/Value.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct sqlite3_stmt;

namespace trelix {

class SQLite;
class SQLiteConnection;
class SQLiteRecord;
class SQLiteTypeDescription;

// One SQL statement of the layer's queue. It is prepared when it executes and finalised when the
// layer releases it; statements are never reused. Move-only.
class SQLiteStatement {
public:
    // Receives the rows: a list of row objects, or null when the statement gave no rows. For a
    // statement that saved an object, it receives that object's values instead.
    using SuccessHandler = std::function<void(const Value& rows)>;
    // Receives the log of the failed statement, its error recorded.
    using ErrorHandler = std::function<void(const SQLiteLog& log)>;
    // Receives the statement itself with the engine's result (used by records saving themselves).
    using ResultHandler = std::function<void(SQLiteStatement& statement, const SQLiteResult& result)>;
    // How rows are handed over: empty hands the row list unchanged, otherwise the rows are wrapped.
    using Collection = std::function<Value(List rows)>;

    SQLiteStatement(SQLite* owner, std::int32_t id);
    ~SQLiteStatement();
    SQLiteStatement(SQLiteStatement&&) noexcept;
    SQLiteStatement& operator=(SQLiteStatement&&) noexcept;
    SQLiteStatement(const SQLiteStatement&) = delete;
    SQLiteStatement& operator=(const SQLiteStatement&) = delete;

    // Index in the layer's queue.
    std::int32_t id = -1;
    // Set when execution starts, and again on result, error and release.
    bool executed = false;
    SuccessHandler successHandler;
    ErrorHandler errorHandler;
    ResultHandler resultHandler;
    SQLiteLog log;
    std::optional<SQLiteResult> sqlResult;
    // The pending record of a save in progress, if any.
    std::any model;
    SQLite* sqlite = nullptr;
    Collection collectionClass;
    // The record this statement saves; when set, the success handler receives its values.
    std::shared_ptr<SQLiteRecord> saveObj;

    std::string text;
    // Row type: when set, the result also holds one record of this type per row.
    const SQLiteTypeDescription* itemClass = nullptr;
    // Values of named parameters, keyed by their "@" name.
    Object parameters;

    // Started and not yet released.
    bool executing() const { return executing_; }
    void markExecuting() {
        executed = true;
        executing_ = true;
    }

    // Prepares the text on the connection, binds the parameters and steps every row; the prepared
    // statement is finalised on release.
    // Runs on the calling thread; throws SQLiteEngineError on failure.
    SQLiteResult run(SQLiteConnection& connection);
    // Calls the success handler once, if set: with the saved object's values, null for no rows, or
    // the rows (wrapped as collectionClass says).
    void callSuccessHandler(const SQLiteResult& result);

    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    // The engine's statement; finalised when the owner goes.
    using Prepared = std::unique_ptr<sqlite3_stmt, Finalizer>;

    // Takes the engine's statement out, so that it can be finalised elsewhere (on the thread that
    // ran it); the statement is left without one.
    Prepared takePrepared() { return std::move(prepared_); }

    // Drops parameters, handlers, result, model, owner and save object; counts as executed.
    void release();

private:
    Prepared prepared_;
    bool executing_ = false;
};

} // namespace trelix
