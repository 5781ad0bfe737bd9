#pragma once

#include "trelix/events/EventDispatcher.h"
#include "trelix/sqlite/SQLProcedure.h"
#include "trelix/sqlite/SQLiteLog.h"
#include "trelix/sqlite/SQLiteStatement.h"
#include "trelix/util/Value.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace trelix {

class SQLiteConnection;
class SQLiteRecord;
class SQLiteTypeDescription;
class SQLiteWorker;

// The database layer: one instance per database file. It runs the SQL handed to it one statement at a
// time, in the order issued, and hands each statement's rows to the success handler that was pending
// when the statement was created. It also keeps stored procedures in the table SQLProcedure of the
// file itself and saves records.
//
// Usage:  db.successHandler = [](const Value& rows) { ... };  db.runQuery("SELECT ...");
//
// In asynchronous mode statements run on the instance's worker thread and their completion is posted
// to the user-interface thread through RunLoop::current(), where the handlers run and the next
// statement starts. In synchronous mode everything runs on the calling thread.
class SQLite : public EventDispatcher {
public:
    using SuccessHandler = SQLiteStatement::SuccessHandler;
    using ErrorHandler = SQLiteStatement::ErrorHandler;
    using ResultHandler = SQLiteStatement::ResultHandler;
    using Collection = SQLiteStatement::Collection;
    using Callback = std::function<void()>;

    static constexpr const char* SINGLETON_ERROR =
        "SQLite is a singleton class, use SQLite.getInstance($dbPath) instead";

    // The instance for the path, made on first request (opened synchronously, the procedure setup run,
    // then reopened for asynchronous work). Later calls return it whatever key they pass.
    static SQLite& getInstance(const std::string& dbPath, std::optional<Blob> encryptionKey = std::nullopt);
    // The only instance when exactly one exists, otherwise nullptr.
    static SQLite* getUniqueSQLite();

    // Only getInstance holds the token; any other token makes the constructor throw SQLiteError with
    // SINGLETON_ERROR.
    SQLite(const void* token, std::string dbPath, bool sync, std::optional<Blob> encryptionKey);
    ~SQLite() override;
    SQLite(const SQLite&) = delete;
    SQLite& operator=(const SQLite&) = delete;

    // One-shot: taken by the next statement created.
    SuccessHandler successHandler;
    // Copied by every statement created.
    ErrorHandler errorHandler;
    // One-shot like successHandler; when set, the statement calls it with itself and the engine's
    // result instead of calling its success handler (records saving themselves).
    ResultHandler resultHandler;
    // The record of a save in progress; taken by the next statement created.
    std::any sqliteModel;
    // Keep engine errors in getErrors().
    bool keepErrors = false;

    // Runs SQL text. Synchronous mode: returns the rows, or null when there are none. Asynchronous
    // mode: returns an empty list at once; the rows reach the success handler later. An empty query
    // returns an empty list, makes no statement and leaves the pending handler pending. An engine
    // error is recorded in the log, the log printed, and an empty list returned.
    Value runQuery(const std::string& query, const SQLiteTypeDescription* castClass = nullptr,
                   Collection collectionClass = {});
    // runQuery with named parameters: each value of `parameters` is bound to the parameter of its
    // key ("@text"), so no value is ever written into the SQL text. The log lists the parameters.
    Value runBoundQuery(const std::string& query, const Object& parameters);

    // Registers the record type's table; with createTable it also creates the table and stores the
    // type's save procedure. False when creating the table failed synchronously.
    bool initTable(const SQLiteTypeDescription& type, bool createTable = true);
    // Selects rows of the type's table ("WHERE " + where when given), as records of that type.
    // Throws SQLiteError when the type was never registered.
    Value load(const SQLiteTypeDescription& type, const std::string& where = std::string(),
               Collection collectionClass = {});
    // Saves the record through its table's save procedure (returns null; the success handler later
    // receives the record's values) or, for procedure records and tables without one, by a literal
    // REPLACE statement (returns what runQuery returns). Throws SQLiteError for unregistered types.
    Value save(const std::shared_ptr<SQLiteRecord>& record);
    // Stores or replaces the named procedure, in the table and in the index.
    void storeProcedure(const std::string& name, const std::string& sql);
    // Runs a stored procedure, binding each value whose "@" name occurs in its SQL. Synchronous mode
    // returns the rows; asynchronous mode returns null and hands the rows to the success handler.
    Value callProcedure(const std::string& name, const Object& values = {},
                        const SQLiteTypeDescription* rowType = nullptr);
    Value callProcedure(const std::string& name, const SQLiteTypeDescription* rowType,
                        const Object& values = {});

    // Transactions: begin runs "BEGIN" + option; both go through the statement queue in asynchronous
    // mode and call the completion callback when done.
    void begin(const std::string& option = std::string(), Callback onDone = {});
    void commit(Callback onDone = {});
    bool inTransaction() const;
    // Closes the connection; acts only in synchronous mode.
    void close();

    // Reads the schema (type, name, tbl_name, sql of every object) from the file; in asynchronous mode
    // through the queue, calling onDone when getSchemaResult holds it.
    void loadSchema(Callback onDone = {});
    const Value& getSchemaResult() const { return schema_; }

    // The kept engine errors, or nullptr when none were ever kept.
    const std::vector<SQLiteEngineError>* getErrors() const;

    // Writes the current log's text block to the diagnostic trace.
    void printLog() const;
    const SQLiteLog& log() const { return sqlLog_; }
    const std::string& path() const { return dbPath_; }
    bool sync() const { return isSync_; }
    // Switching mode closes the connection and opens the file again in the new mode.
    void setSync(bool value);
    const std::vector<SQLProcedure>& procedures() const { return procedures_; }
    // The indexed procedure of that name, or nullptr.
    const SQLProcedure* procedure(const std::string& name) const;
    // The engine's connection (nullptr while closed), read only.
    const sqlite3* connection() const;
    bool isOpen() const;
    bool intialized() const { return intialized_; }

    // Queue inspection: number of slots ever made, and whether a slot still holds a statement.
    std::size_t statementCount() const { return statements_.size(); }
    bool hasStatement(std::int32_t id) const;

    // "[SQLite <path>]".
    std::string toString() const;

private:
    // A new statement at the end of the queue. With takePending it takes the pending success handler,
    // result handler and model (asynchronous mode) and clears them; internal statements leave them.
    SQLiteStatement& createStatement(const std::string& text, Collection collectionClass, bool takePending);
    SQLiteStatement* getNextStatement();
    SQLiteStatement* statementAt(std::int32_t id);
    void startNext();
    void execute(SQLiteStatement& statement);
    void onStatementResult(std::int32_t id, SQLiteResult result);
    void onStatementError(std::int32_t id, const SQLiteEngineError& error);
    // Announces the statement's outcome, releases it and starts the next one.
    void finishStatement(std::int32_t id, const char* eventType);
    void destroyStatement(std::int32_t id);
    // Runs the statement on this thread and releases it; logs, prints and rethrows engine errors.
    Value runSync(SQLiteStatement& statement);
    Value run(const std::string& query, const SQLiteTypeDescription* castClass, Collection collectionClass,
              bool takePending, SuccessHandler own, const Object& parameters = {});
    void runInternal(const std::string& sql, const std::string& operation, Callback onDone);
    void open();
    void onOpenedDatabase();
    void onClosedDB();
    void onDatabaseError(const SQLiteEngineError& error);
    void keepError(const SQLiteEngineError& error);
    // A fresh log for the statement about to run.
    void startLog(const std::string& sql);
    // Puts the error in the log, prints the log and keeps the error.
    void logError(const SQLiteEngineError& error);
    // Runs work on the open connection on this thread, logs an engine error, then calls onDone.
    void runOnConnection(const std::function<void(SQLiteConnection&)>& work, const Callback& onDone);
    void markAsInitialized();
    void checkStoredProcedures();
    void onLoadedProcedures(const Value& rows);
    void addProcedures(const Value& rows);
    // The text the file holds for a procedure, read on the open synchronous connection; empty when
    // it holds none.
    std::string storedProcedureText(const std::string& table, const std::string& name) const;
    void storeProcedure(const std::string& name, const std::string& sql, bool write);
    std::string selectText(const SQLiteTypeDescription& type, const std::string& where) const;
    Value load(const SQLiteTypeDescription& type, const std::string& where, Collection collectionClass,
               bool takePending);
    void loadWith(const SQLiteTypeDescription& type, const std::string& where, SuccessHandler handler);
    Value saveLiteral(const SQLiteRecord& record, bool takePending);

    std::shared_ptr<SQLiteConnection> conn_;
    std::string file_;
    std::map<std::string, SQLProcedure> proceduresDict_;
    SQLiteLog sqlLog_;
    bool isSync_ = true;
    bool tmpSync_ = true;
    bool intialized_ = false;
    std::string dbPath_;
    std::vector<SQLProcedure> procedures_;
    std::vector<std::unique_ptr<SQLiteStatement>> statements_;
    std::size_t firstLive_ = 0;
    std::unique_ptr<std::vector<SQLiteEngineError>> errors_;
    bool betweenBeginAndCommit_ = false;
    std::shared_ptr<SQLiteRecord> saveObj_;
    std::optional<Blob> encryptionKey_;
    std::unique_ptr<SQLiteWorker> worker_;
    Value schema_;
    // Bumped at every open, so completions of a closed connection's jobs are told apart.
    std::uint64_t generation_ = 0;
};

} // namespace trelix
