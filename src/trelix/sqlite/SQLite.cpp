/*
 * Runs SQL against one database file per instance, on the calling thread or through a worker
 * thread. Each call becomes a statement whose id is its index in statements_; in asynchronous mode
 * startNext takes the first waiting one, execute hands it to the worker, and the completion calls
 * the handlers, destroys the statement and starts the next, so one runs at a time. Opening the
 * file also creates the table of stored procedures and loads them into proceduresDict_, which save
 * and callProcedure look names up in. Completions are posted back to the run loop of the
 * submitting thread, and those of an outdated opening are recognised by generation_ and dropped.
 */
#include "trelix/sqlite/SQLite.h"

#include "trelix/sqlite/SQLiteColumn.h"
#include "trelix/sqlite/SQLiteColumnType.h"
#include "trelix/sqlite/SQLiteConnection.h"
#include "trelix/sqlite/SQLiteEvent.h"
#include "trelix/sqlite/SQLiteLiteral.h"
#include "trelix/sqlite/SQLiteRecord.h"
#include "trelix/sqlite/SQLiteTable.h"
#include "trelix/sqlite/SQLiteTypeDescription.h"
#include "trelix/sqlite/SQLiteValueType.h"
#include "trelix/sqlite/SQLiteWorker.h"
#include "trelix/util/DateUtil.h"
#include "trelix/util/RunLoop.h"
#include "trelix/util/Trace.h"

#include <algorithm>
#include <cctype>
#include <sqlite3.h>

namespace trelix {

namespace {

// Only getInstance knows the address of this token.
const int singletonToken = 0;

// Instances live for the life of the process (entries are never removed), so the map is never
// destroyed: worker threads and posted completions may still refer to them at exit.
std::map<std::string, std::unique_ptr<SQLite>>& instances() {
    static auto* map = new std::map<std::string, std::unique_ptr<SQLite>>();
    return *map;
}

// Stands in for an engine error when there is no connection, so that such a statement takes the
// same path through logs and handlers as one the engine refused.
SQLiteEngineError notOpenError() {
    return SQLiteEngineError("execute", "The database is not open", SQLITE_MISUSE);
}

// The character goes through unsigned char because tolower is undefined for negative values, which
// a plain char above 127 can have.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Writes the bytes as an SQL blob literal, high half of each byte first: the bytes 1F and A0 (hex)
// give X'1FA0', and an empty blob gives X''.
std::string hexBlob(const Blob& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out = "X'";
    for (std::uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 0x0F];
    }
    return out + "'";
}

// Column type of a field's value type for the literal save.
std::string getDBType(const std::string& typeName) {
    if (typeName == SQLiteValueType::INT32)
        return "INTEGER";
    if (typeName == SQLiteValueType::DATE_TIME)
        return "DATETIME";
    if (typeName == SQLiteValueType::REAL)
        return "REAL";
    if (typeName == SQLiteValueType::TEXT)
        return "TEXT";
    if (typeName == SQLiteValueType::BOOLEAN)
        return "BOOL";
    if (typeName == SQLiteValueType::BYTES)
        return "BLOB";
    if (typeName == SQLiteValueType::OBSERVABLE_LIST)
        return "OBJECT";
    // An unknown value type counts as text, so literal() quotes it and the statement still parses.
    return "TEXT";
}

// A value written into the literal statement. Absent values are written as NULL rather than as text.
std::string literal(const Value& value, const std::string& dbType) {
    if (value.isNull())
        return "NULL";
    const std::string type = lower(dbType);
    // Comes before the other tests, so a date is written in its SQL form whatever kind of value
    // holds it. A value that does not convert to a date becomes NULL.
    if (type == "datetime") {
        const auto text = DateUtil::convertToSQLDate(SQLiteValueType::toDateTime(value));
        return text ? SQLiteLiteral::quoted(*text) : "NULL";
    }
    // Tested before the text types, so bytes held by a TEXT field keep their hexadecimal form and
    // are not turned into text.
    if (value.isBlob())
        return hexBlob(value.blob());
    // The column type decides before the value's own type: the number 5 in a TEXT field is written
    // as a quoted text, in an INTEGER field as a bare 5. A bool likewise becomes 1 or 0 only
    // outside text columns.
    if (type.find("text") != std::string::npos || type.find("varchar") != std::string::npos ||
        type.find("char") != std::string::npos)
        return SQLiteLiteral::quoted(value.toText());
    if (value.isBool())
        return value.toBool() ? "1" : "0";
    // Text in a column that is not a text type is quoted all the same; written bare it would be
    // read as SQL.
    if (value.isText())
        return SQLiteLiteral::quoted(value.text());
    return value.toText();
}

// Picks the fields that the literal save writes. Fields that hold other records have no single
// column value and stay out, as do those annotated Ignore.
bool isPlainField(const SQLiteFieldDescription& field) {
    return field.access == SQLiteAccess::ReadWrite && field.readable() && field.writable() &&
           !field.holdsRecords() && !field.hasAnnotationExactly("Ignore");
}

// What a finished statement leaves for the worker to free.
struct Leftovers {
    Leftovers(std::optional<SQLiteResult> finished, SQLiteStatement::Prepared engineStatement)
        : result(std::move(finished)), prepared(std::move(engineStatement)) {}
    ~Leftovers() {
        // Rows go last first. Measured on glibc: freed first to last, a large result merged back into
        // the top of the worker's heap, which was then handed back to the system, and the next query
        // faulted every page in again (some fifty faults a query at 1,000 rows); last first, the
        // memory stays with the worker for the next query.
        if (result && result->rows.isList()) {
            List& rows = result->rows.list();
            while (!rows.empty())
                rows.pop_back();
        }
    }
    Leftovers(const Leftovers&) = delete;
    Leftovers& operator=(const Leftovers&) = delete;

    std::optional<SQLiteResult> result;
    SQLiteStatement::Prepared prepared;
};

// Releases a finished statement and starts the next one, also when a handler throws.
class ReleaseGuard {
public:
    explicit ReleaseGuard(std::function<void()> release) : release_(std::move(release)) {}
    ~ReleaseGuard() { release_(); }
    ReleaseGuard(const ReleaseGuard&) = delete;
    ReleaseGuard& operator=(const ReleaseGuard&) = delete;

private:
    std::function<void()> release_;
};

} // namespace

// ---- instances ----------------------------------------------------------------------------------

SQLite& SQLite::getInstance(const std::string& dbPath, std::optional<Blob> encryptionKey) {
    // The path text is the key, so two spellings of one path give two instances. The encryption
    // key matters only in the call that creates the instance; later calls get the existing one and
    // their key is not used.
    auto& map = instances();
    auto it = map.find(dbPath);
    if (it == map.end()) {
        auto instance = std::make_unique<SQLite>(&singletonToken, dbPath, false, std::move(encryptionKey));
        it = map.emplace(dbPath, std::move(instance)).first;
    }
    return *it->second;
}

SQLite* SQLite::getUniqueSQLite() {
    const auto& map = instances();
    // With no instance, or with two or more, there is no single answer and the result is null.
    return map.size() == 1 ? map.begin()->second.get() : nullptr;
}

SQLite::SQLite(const void* token, std::string dbPath, bool sync, std::optional<Blob> encryptionKey) {
    if (token != &singletonToken)
        throw SQLiteError(SINGLETON_ERROR);
    // Starts in synchronous mode whatever was asked, so that open() below creates and loads the
    // stored procedures before the constructor returns. markAsInitialized then applies the wanted
    // mode; for an asynchronous instance that closes the file and opens it again through the
    // worker.
    isSync_ = true;
    tmpSync_ = sync;
    intialized_ = false;
    dbPath_ = std::move(dbPath);
    file_ = dbPath_;
    encryptionKey_ = std::move(encryptionKey);
    worker_ = std::make_unique<SQLiteWorker>();
    open();
    markAsInitialized();
}

SQLite::~SQLite() {
    // The worker finishes what it was given before the connection goes.
    worker_.reset();
    // Statements hold prepared engine statements, which have to be finalised before their
    // connection closes, hence this order.
    statements_.clear();
    conn_.reset();
}

std::string SQLite::toString() const {
    return "[SQLite " + dbPath_ + "]";
}

// ---- opening, closing, mode ---------------------------------------------------------------------

void SQLite::open() {
    // With a connection present the call closes it and opens nothing. A caller that wants the file
    // opened again must empty conn_ first, as onClosedDB does.
    if (conn_) {
        conn_->close();
        conn_.reset();
        return;
    }
    auto conn = std::make_shared<SQLiteConnection>();
    // Set before the file is open, so a statement issued during an asynchronous opening finds a
    // connection and is submitted to the worker after the opening.
    conn_ = conn;
    // Numbers this opening. If it is number 2 and setSync raises generation_ to 3 before the
    // worker is done, the completion carrying 2 no longer matches and leaves the newer connection
    // alone.
    const std::uint64_t generation = ++generation_;
    if (isSync_) {
        try {
            conn->open(file_, encryptionKey_);
        } catch (const SQLiteEngineError& error) {
            // Dropped before the error is reported, so a handler that asks isOpen gets false.
            conn_.reset();
            onDatabaseError(error);
            return;
        }
        onOpenedDatabase();
        return;
    }
    RunLoop* loop = &RunLoop::current();
    // Path and key are copied into the job, so the worker reads no members of this object while
    // opening. The shared pointer keeps the connection alive even if conn_ is emptied meanwhile.
    worker_->submit([this, conn, loop, generation, path = file_, key = encryptionKey_] {
        try {
            conn->open(path, key);
            RunLoop::postIfAlive(loop, [this, generation] {
                if (generation == generation_)
                    onOpenedDatabase();
            });
        } catch (const SQLiteEngineError& error) {
            RunLoop::postIfAlive(loop, [this, generation, error] {
                if (generation != generation_)
                    return;
                conn_.reset();
                onDatabaseError(error);
                startNext(); // statements waiting for this connection now fail one by one
            });
        }
    });
}

void SQLite::onOpenedDatabase() {
    // The procedures' table must exist before it can be selected from. If creating it fails in
    // synchronous mode, the loading is skipped; in asynchronous mode the outcome is not known yet
    // and both wait in the queue. startNext then also picks up statements issued before the
    // opening finished.
    const auto& type = SQLProcedure::description();
    if (initTable(type))
        checkStoredProcedures();
    startNext();
}

void SQLite::markAsInitialized() {
    if (intialized_)
        return;
    intialized_ = true;
    setSync(tmpSync_);
}

void SQLite::setSync(bool value) {
    // Without a connection there is nothing to reopen: the flag alone changes, and the next open()
    // follows it.
    if (value == isSync_ || !conn_) {
        isSync_ = value;
        return;
    }
    const bool wasSync = isSync_;
    // The mode is taken before the close is reported, so the file reopens in the new mode.
    isSync_ = value;
    // Leaves conn_ empty until onClosedDB opens the file again, while the local pointer keeps the
    // old connection alive until it has been closed.
    std::shared_ptr<SQLiteConnection> old = std::move(conn_);
    conn_.reset();
    const std::uint64_t generation = ++generation_;
    // In synchronous mode the connection is used on the calling thread alone, so it can be closed
    // right here without asking the worker.
    if (wasSync) {
        old->close();
        onClosedDB();
        return;
    }
    // The worker closes the connection after the statement it may be running.
    RunLoop* loop = &RunLoop::current();
    worker_->submit([this, old, loop, generation] {
        old->close();
        RunLoop::postIfAlive(loop, [this, generation] {
            if (generation == generation_)
                onClosedDB();
        });
    });
}

void SQLite::onClosedDB() {
    conn_.reset();
    open();
}

void SQLite::close() {
    // Acts in synchronous mode only. An asynchronous connection may be in use by the worker at
    // this moment, so the call leaves it open.
    if (!isSync_ || !conn_)
        return;
    conn_->close();
    conn_.reset();
    ++generation_;
}

void SQLite::onDatabaseError(const SQLiteEngineError& error) {
    SQLiteLog log;
    log.sqlError = error;
    sqlLog_ = log;
    printLog();
    keepError(error);
    if (errorHandler) {
        // Called through a copy, so the handler may replace or clear errorHandler while it runs.
        // It stays set afterwards and hears of later errors too.
        const ErrorHandler handler = errorHandler;
        handler(log);
    }
}

void SQLite::keepError(const SQLiteEngineError& error) {
    if (!keepErrors)
        return;
    // The list is made with the first kept error, so getErrors gives null, not an empty list,
    // while nothing has been kept.
    if (!errors_)
        errors_ = std::make_unique<std::vector<SQLiteEngineError>>();
    errors_->push_back(error);
}

const std::vector<SQLiteEngineError>* SQLite::getErrors() const {
    return errors_.get();
}

bool SQLite::isOpen() const {
    // conn_ alone is not enough: during an asynchronous opening it is already set while the file
    // is not open yet.
    return conn_ && conn_->isOpen();
}

const sqlite3* SQLite::connection() const {
    return conn_ ? conn_->handle() : nullptr;
}

// ---- the statement queue ------------------------------------------------------------------------

SQLiteStatement& SQLite::createStatement(const std::string& text, Collection collectionClass,
                                         bool takePending) {
    // The id is the index of the new entry. Entries are emptied but not erased when a statement
    // ends, so an id keeps its meaning and is not given out twice.
    const auto id = static_cast<std::int32_t>(statements_.size());
    auto statement = std::make_unique<SQLiteStatement>(this, id);
    statement->collectionClass = std::move(collectionClass);
    statement->text = text;
    // In synchronous mode the caller gets the rows as a return value, so no handlers are attached.
    if (!isSync_) {
        statement->errorHandler = errorHandler;
        // The success and result handlers and the model belong to one call and are moved out,
        // while errorHandler is copied and serves later statements too. Internal statements pass
        // false, so what the caller has set stays pending for the caller's own next call.
        if (takePending) {
            statement->successHandler = std::move(successHandler);
            statement->resultHandler = std::move(resultHandler);
            statement->model = std::move(sqliteModel);
        }
    }
    if (takePending) {
        // A moved-from function is left in an unspecified state, so it is cleared explicitly. In
        // synchronous mode this discards the pending handlers unused, and they cannot reach a
        // later statement.
        successHandler = nullptr;
        resultHandler = nullptr;
        sqliteModel.reset();
    }
    statements_.push_back(std::move(statement));
    // The statement lives on the heap, so the reference survives growth of the vector; it ends
    // with destroyStatement.
    return *statements_.back();
}

SQLiteStatement* SQLite::getNextStatement() {
    for (std::size_t i = firstLive_; i < statements_.size(); ++i) {
        SQLiteStatement* statement = statements_[i].get();
        if (!statement)
            continue;
        // This keeps one statement running at a time, in the order of issue: with 4 executing and
        // 5 waiting the answer is null, and 5 is found only once 4 has finished.
        if (statement->executing())
            return nullptr;
        if (!statement->executed)
            return statement;
    }
    return nullptr;
}

bool SQLite::hasStatement(std::int32_t id) const {
    // Covers ids out of range, such as the -1 of the reader in loadSchema, and entries already
    // emptied by destroyStatement.
    return id >= 0 && static_cast<std::size_t>(id) < statements_.size() &&
           statements_[static_cast<std::size_t>(id)];
}

SQLiteStatement* SQLite::statementAt(std::int32_t id) {
    return hasStatement(id) ? statements_[static_cast<std::size_t>(id)].get() : nullptr;
}

void SQLite::startNext() {
    if (SQLiteStatement* next = getNextStatement())
        execute(*next);
}

void SQLite::execute(SQLiteStatement& statement) {
    // Marked before anything else, so a startNext called meanwhile does not pick the same
    // statement again.
    statement.markExecuting();
    const std::int32_t id = statement.id;
    // This copy keeps the connection alive until the worker is done with it, even if the mode
    // changes and conn_ is emptied.
    std::shared_ptr<SQLiteConnection> conn = conn_;
    // The failure finishes the statement, which starts the next one; with the connection gone, the
    // waiting statements therefore fail in turn, each reported to its own handler.
    if (!conn) {
        onStatementError(id, notOpenError());
        return;
    }
    // Synchronous calls go through runSync instead; this branch serves statements still waiting in
    // the queue when the mode was changed to synchronous.
    if (isSync_) {
        SQLiteResult result;
        try {
            result = statement.run(*conn);
        } catch (const SQLiteEngineError& error) {
            onStatementError(id, error);
            return;
        }
        onStatementResult(id, std::move(result));
        return;
    }
    RunLoop* loop = &RunLoop::current();
    SQLiteStatement* running = &statement;
    worker_->submit([this, running, conn, loop, id] {
        // Only the prepared statement, its text and its parameters are touched here; the
        // user-interface thread leaves them alone until the completion below has been run.
        try {
            SQLiteResult result = running->run(*conn);
            // The id travels back, not the pointer, so a completion whose statement no longer
            // exists does nothing.
            RunLoop::postIfAlive(loop, [this, id, result = std::move(result)]() mutable {
                onStatementResult(id, std::move(result));
            });
        } catch (const SQLiteEngineError& error) {
            RunLoop::postIfAlive(loop, [this, id, error] { onStatementError(id, error); });
        } catch (const std::exception& failure) {
            // Anything else (out of memory) must not end the worker thread: it fails the statement.
            const SQLiteEngineError error("execute", failure.what(), SQLITE_ERROR);
            RunLoop::postIfAlive(loop, [this, id, error] { onStatementError(id, error); });
        }
    });
}

void SQLite::onStatementResult(std::int32_t id, SQLiteResult result) {
    SQLiteStatement* statement = statementAt(id);
    if (!statement)
        return;
    // Set up before the handlers are called: the statement must outlive them, and it is finished
    // on leaving the function whether they return or throw.
    ReleaseGuard guard([this, id] { finishStatement(id, SQLiteEvent::RESULT); });
    statement->executed = true;
    // Records are made here, not on the worker, from those rows that are objects.
    if (statement->itemClass && result.rows.isList()) {
        for (const Value& row : result.rows.list())
            if (row.isObject())
                result.records.push_back(statement->itemClass->fromRow(row.object()));
    }
    statement->sqlResult = std::move(result);
    // A result handler takes precedence, and the success handler is then not called. It is moved
    // out first, so it runs at most once and remains intact while it runs.
    if (statement->resultHandler) {
        const ResultHandler handler = std::move(statement->resultHandler);
        statement->resultHandler = nullptr;
        handler(*statement, *statement->sqlResult);
    } else {
        statement->callSuccessHandler(*statement->sqlResult);
    }
}

void SQLite::onStatementError(std::int32_t id, const SQLiteEngineError& error) {
    SQLiteStatement* statement = statementAt(id);
    if (!statement)
        return;
    ReleaseGuard guard([this, id] { finishStatement(id, SQLiteEvent::ERROR); });
    keepError(error);
    statement->executed = true;
    statement->log.sqlError = error;
    // Uses the statement's own log, since sqlLog_ may by now describe a call issued later.
    Trace::write("sqlite", statement->log.toString());
    if (statement->errorHandler) {
        const ErrorHandler handler = std::move(statement->errorHandler);
        statement->errorHandler = nullptr;
        handler(statement->log);
    }
}

void SQLite::finishStatement(std::int32_t id, const char* eventType) {
    // The event goes out while the statement still exists, so a listener can look it up by its id.
    // Only then is it destroyed, and the next one starts last.
    dispatchEvent(SQLiteEvent(eventType, id));
    destroyStatement(id);
    startNext();
}

void SQLite::destroyStatement(std::int32_t id) {
    SQLiteStatement* statement = statementAt(id);
    if (!statement)
        return;
    std::vector<std::shared_ptr<SQLiteRecord>> records;
    if (!isSync_) {
        // What the worker allocated (the rows, the engine's statement) goes back to it to be freed,
        // so the user-interface thread neither does the work nor frees into the worker's heap. The
        // freeing never wakes the worker and runs before its next statement at the latest, so that
        // statement reuses the memory, still warm, instead of growing the heap.
        // The records were made here and may still be held by handlers: they stay on this thread.
        if (statement->sqlResult)
            records = std::move(statement->sqlResult->records);
        auto leftovers =
            std::make_shared<Leftovers>(std::move(statement->sqlResult), statement->takePrepared());
        if (leftovers->result || leftovers->prepared)
            worker_->submitWhenAwake([leftovers]() mutable { leftovers.reset(); });
    }
    statement->release();
    statements_[static_cast<std::size_t>(id)].reset();
    // Moves the start of the search past emptied entries. If statement 1 goes before statement 0,
    // firstLive_ stays at 0; when 0 goes too it jumps to 2. Without it each search would walk over
    // all statements ever made.
    while (firstLive_ < statements_.size() && !statements_[firstLive_])
        ++firstLive_;
}

Value SQLite::runSync(SQLiteStatement& statement) {
    statement.markExecuting();
    const std::int32_t id = statement.id;
    Value rows;
    try {
        // Thrown inside the try, so a missing connection is logged and released like an engine
        // error.
        if (!conn_)
            throw notOpenError();
        SQLiteResult result = statement.run(*conn_);
        // Moved out before destroyStatement ends the statement. No completion handler is called on
        // this path: the caller has the rows or the exception.
        rows = std::move(result.rows);
    } catch (const SQLiteEngineError& error) {
        logError(error);
        destroyStatement(id);
        throw;
    }
    // Synchronous statements are released at once, so their engine statements do not pile up.
    destroyStatement(id);
    return rows;
}

Value SQLite::runQuery(const std::string& query, const SQLiteTypeDescription* castClass,
                       Collection collectionClass) {
    // The rows come back directly in synchronous mode. In asynchronous mode the value is an empty
    // list, and the rows reach the handlers that were set before the call.
    return run(query, castClass, std::move(collectionClass), true, nullptr);
}

Value SQLite::runBoundQuery(const std::string& query, const Object& parameters) {
    // Parameter names are passed on as given; unlike callProcedure, nothing here puts an "@" in
    // front.
    return run(query, nullptr, {}, true, nullptr, parameters);
}

Value SQLite::run(const std::string& query, const SQLiteTypeDescription* castClass,
                  Collection collectionClass, bool takePending, SuccessHandler own,
                  const Object& parameters) {
    // Returns before a statement is made, so pending handlers are not used up by an empty query.
    if (query.empty())
        return Value(List{});
    startLog(query);
    if (castClass)
        sqlLog_.castingClass = castClass->qualifiedName;
    for (const auto& [name, value] : parameters)
        sqlLog_.addParamter(name, value);
    SQLiteStatement& statement = createStatement(query, std::move(collectionClass), takePending);
    statement.itemClass = castClass;
    statement.parameters = parameters;
    // Each statement keeps a copy, because the next call starts sqlLog_ afresh while this one may
    // still be waiting.
    statement.log = sqlLog_;
    if (own && !isSync_)
        statement.successHandler = std::move(own);
    if (isSync_) {
        // runSync has already logged and kept the error, so here it only becomes an empty list.
        try {
            return runSync(statement);
        } catch (const SQLiteEngineError&) {
            return Value(List{});
        }
    }
    startNext();
    return Value(List{});
}

// ---- transactions and schema --------------------------------------------------------------------

void SQLite::runInternal(const std::string& sql, const std::string& operation, Callback onDone) {
    startLog(sql);
    if (isSync_) {
        // Runs directly on the connection without making a statement. onDone is called after a
        // failure too, as in the queue below.
        runOnConnection([&](SQLiteConnection& conn) { conn.exec(sql, operation); }, onDone);
        return;
    }
    SQLiteStatement& statement = createStatement(sql, {}, false);
    statement.log = sqlLog_;
    if (onDone) {
        statement.resultHandler = [onDone](SQLiteStatement&, const SQLiteResult&) { onDone(); };
        // A failed begin or commit still reports, so callers waiting on it go on.
        auto copied = statement.errorHandler;
        statement.errorHandler = [onDone, copied](const SQLiteLog& log) {
            if (copied)
                copied(log);
            onDone();
        };
    }
    startNext();
}

void SQLite::begin(const std::string& option, Callback onDone) {
    // Set when the call is made, not when BEGIN has run, so inTransaction is already true while
    // the statement waits. An option such as IMMEDIATE gives BEGIN IMMEDIATE.
    betweenBeginAndCommit_ = true;
    runInternal(option.empty() ? "BEGIN" : "BEGIN " + option, "begin", std::move(onDone));
}

void SQLite::commit(Callback onDone) {
    // Cleared at once; until the COMMIT has really run, inTransaction still answers true through
    // the connection itself.
    betweenBeginAndCommit_ = false;
    runInternal("COMMIT", "commit", std::move(onDone));
}

bool SQLite::inTransaction() const {
    return betweenBeginAndCommit_ || (conn_ && conn_->inTransaction());
}

void SQLite::loadSchema(Callback onDone) {
    static const std::string sql = "SELECT type, name, tbl_name, sql FROM sqlite_master";
    startLog(sql);
    if (isSync_) {
        // Emptied first, so a failed read leaves no old schema behind.
        schema_ = Value();
        runOnConnection(
            [this](SQLiteConnection& conn) {
                // A reader outside the queue: it is not in statements_ and is gone at the end of
                // this block, before anyone else uses the connection.
                SQLiteStatement reader(this, -1);
                reader.text = sql;
                schema_ = reader.run(conn).rows;
            },
            onDone);
        return;
    }
    // In the queue like any statement, so it reads the schema as the statements before it left it.
    SQLiteStatement& statement = createStatement(sql, {}, false);
    statement.log = sqlLog_;
    statement.resultHandler = [this, onDone](SQLiteStatement&, const SQLiteResult& result) {
        schema_ = result.rows;
        if (onDone)
            onDone();
    };
    startNext();
}

void SQLite::printLog() const {
    Trace::write("sqlite", sqlLog_.toString());
}

void SQLite::startLog(const std::string& sql) {
    // A fresh log, so the error, parameters and names of the previous call do not show up in this
    // one.
    sqlLog_ = SQLiteLog{};
    sqlLog_.query = sql;
}

void SQLite::logError(const SQLiteEngineError& error) {
    sqlLog_.sqlError = error;
    printLog();
    keepError(error);
}

void SQLite::runOnConnection(const std::function<void(SQLiteConnection&)>& work, const Callback& onDone) {
    try {
        if (!conn_)
            throw notOpenError();
        work(*conn_);
    } catch (const SQLiteEngineError& error) {
        logError(error);
    }
    // Reached after an engine error as well, so a caller that waits for onDone goes on either way.
    if (onDone)
        onDone();
}

// ---- stored procedures and records --------------------------------------------------------------

const SQLProcedure* SQLite::procedure(const std::string& name) const {
    auto it = proceduresDict_.find(name);
    // The pointer leads into the map, where storing or loading the same name again overwrites the
    // record it points to.
    return it == proceduresDict_.end() ? nullptr : &it->second;
}

bool SQLite::initTable(const SQLiteTypeDescription& type, bool createTable) {
    std::shared_ptr<SQLiteTable> table = SQLiteTable::initTable(type, this);
    // Without creation only the table description is set up, and no SQL is run.
    if (!createTable)
        return true;
    startLog(table->queryCreateTable);
    SQLiteStatement& statement = createStatement(table->queryCreateTable, {}, false);
    statement.log = sqlLog_;
    if (isSync_) {
        try {
            runSync(statement);
        } catch (const SQLiteEngineError&) {
            return false;
        }
    }
    // In asynchronous mode the create statement waits in the queue; the save below starts it. An
    // opening whose file already holds the same save procedure writes nothing: no journal and no
    // disk syncs while the program starts.
    const std::string name = SQLProcedure::SAVE_PREFIX + table->className;
    // The stored text is compared only in synchronous mode, where this thread may use the
    // connection itself; in asynchronous mode the save is written each time.
    const bool stored = isSync_ && storedProcedureText(table->className, name) == table->queryReplaceInto;
    storeProcedure(name, table->queryReplaceInto, !stored);
    return true;
}

void SQLite::checkStoredProcedures() {
    const auto& type = SQLProcedure::description();
    if (isSync_) {
        // The empty condition selects every stored procedure.
        addProcedures(load(type, std::string(), {}, false));
        return;
    }
    // The loading answers to its own handler, so a handler the caller left pending stays pending.
    loadWith(type, std::string(), [this](const Value& rows) { onLoadedProcedures(rows); });
}

void SQLite::onLoadedProcedures(const Value& rows) {
    addProcedures(rows);
}

void SQLite::addProcedures(const Value& rows) {
    if (rows.isList()) {
        for (const Value& row : rows.list()) {
            SQLProcedure record(row["name"].toText(), row["query"].toText());
            procedures_.push_back(record);
            proceduresDict_[record.name] = record;
        }
    }
    // Sent even when no rows came, so a listener waiting for the loading is not left hanging.
    dispatchEvent(SQLiteEvent(SQLiteEvent::ON_LOADED_PROCEDURES));
}

Value SQLite::load(const SQLiteTypeDescription& type, const std::string& where, Collection collectionClass) {
    return load(type, where, std::move(collectionClass), true);
}

std::string SQLite::selectText(const SQLiteTypeDescription& type, const std::string& where) const {
    std::shared_ptr<SQLiteTable> table = SQLiteTable::getTable(type);
    // The condition is given without its keyword: "id = 3" adds "WHERE id = 3" to the select, and
    // an empty one selects all rows.
    return table->querySelect + " " + (where.empty() ? std::string() : "WHERE " + where);
}

Value SQLite::load(const SQLiteTypeDescription& type, const std::string& where, Collection collectionClass,
                   bool takePending) {
    return run(selectText(type, where), &type, std::move(collectionClass), takePending, nullptr);
}

void SQLite::loadWith(const SQLiteTypeDescription& type, const std::string& where, SuccessHandler handler) {
    // Meant for asynchronous mode, the only one in which run attaches the handler.
    run(selectText(type, where), &type, {}, false, std::move(handler));
}

void SQLite::storeProcedure(const std::string& name, const std::string& sql) {
    storeProcedure(name, sql, true);
}

std::string SQLite::storedProcedureText(const std::string& table, const std::string& name) const {
    if (!conn_ || !conn_->handle())
        return {};
    sqlite3_stmt* statement = nullptr;
    // A table name cannot be a bound parameter, so it is joined into the text; the procedure name
    // is bound.
    const std::string sql = "SELECT query FROM " + table + " WHERE name = ?1";
    std::string text;
    // The steps stop at the first that fails, for instance when the table does not exist yet. The
    // text then stays empty, which initTable takes as not stored.
    if (sqlite3_prepare_v2(conn_->handle(), sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_bind_text(statement, 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT) ==
            SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        if (const unsigned char* value = sqlite3_column_text(statement, 0))
            text.assign(reinterpret_cast<const char*>(value),
                        static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
    }
    // Reached on success and failure alike; after a failed prepare the pointer is null, which the
    // engine accepts and ignores.
    sqlite3_finalize(statement);
    return text;
}

void SQLite::storeProcedure(const std::string& name, const std::string& sql, bool write) {
    // Each loading appends its rows, so a name can occur more than once. The search runs from the
    // back to find the newest entry.
    auto it = std::find_if(procedures_.rbegin(), procedures_.rend(),
                           [&name](const SQLProcedure& p) { return p.name == name; });
    SQLProcedure* record = nullptr;
    if (it == procedures_.rend()) {
        procedures_.emplace_back();
        record = &procedures_.back();
    } else {
        record = &*it;
    }
    record->name = name;
    record->query = sql;
    // Entered at once, so a call issued right after the store finds the new text even while the
    // save and the reload still wait in the queue.
    proceduresDict_[name] = *record;
    // A copy, because saving and reloading may append to procedures_ and move its elements, which
    // would leave record pointing at freed memory.
    const SQLProcedure saved = *record;
    if (write)
        saveLiteral(saved, false);
    // Reloads even when nothing was written, so the other procedures in the file are entered and
    // the loaded event is sent.
    checkStoredProcedures();
}

Value SQLite::save(const std::shared_ptr<SQLiteRecord>& record) {
    if (!record)
        throw SQLiteError("Nothing to save: the record is empty");
    const SQLiteTypeDescription& type = record->typeDescription();
    std::shared_ptr<SQLiteTable> table = SQLiteTable::getTable(type);
    const bool isProcedure = dynamic_cast<const SQLProcedure*>(record.get()) != nullptr;
    const std::string procName = SQLProcedure::SAVE_PREFIX + table->className;
    // Procedures themselves are always saved with literal values, as is a record whose save
    // procedure is not known; other records go through their stored save procedure with bound
    // values.
    if (!isProcedure && proceduresDict_.count(procName)) {
        Object values;
        for (SQLiteColumn* column : table->plainColumns()) {
            const SQLiteFieldDescription* field = type.field(column->name);
            // A column without a readable field is passed as null.
            Value value = field && field->readable() ? field->get(*record) : Value();
            // A key of 0 (or any id of 0 or less) is left for the engine to assign.
            const bool integerKey = column->primaryKey && column->dbDataType == SQLiteColumnType::INTEGER;
            // An id of -5 becomes null, while an integer key of another name keeps its -5 and is
            // replaced only when it is 0.
            if (value.isInt() &&
                ((integerKey && value.toInt() == 0) || (column->name == "id" && value.toInt() <= 0)))
                value = Value();
            values.set(column->name, value);
        }
        // Handed over through the member: callProcedure moves it into the statement, which holds
        // the record while an asynchronous save is under way.
        saveObj_ = record;
        callProcedure(procName, values);
        return Value();
    }
    return saveLiteral(*record, true);
}

Value SQLite::saveLiteral(const SQLiteRecord& record, bool takePending) {
    const SQLiteTypeDescription& type = record.typeDescription();
    std::shared_ptr<SQLiteTable> table = SQLiteTable::getTable(type);
    std::string columns;
    std::string values;
    // Adds to both lists together, so the n-th value always belongs to the n-th column; the comma
    // goes before each entry but the first.
    auto add = [&](const std::string& name, const std::string& text) {
        columns += (columns.empty() ? "" : ", ") + name;
        values += (values.empty() ? "" : ", ") + text;
    };
    if (const SQLiteFieldDescription* id = type.field("id"); id && id->readable()) {
        const Value value = id->get(record);
        // An id of -1 marks a record not yet stored: the column is left out and the engine assigns
        // it. Other values are written, 0 included.
        if (!(value.isNumber() && value.toDouble() == -1))
            add("id", literal(value, getDBType(id->typeName)));
    }
    for (const SQLiteFieldDescription& field : type.fields) {
        // The id was dealt with above; taken again here it would appear twice in the column list.
        if (field.name == "id" || !isPlainField(field))
            continue;
        add(field.name, literal(field.get(record), getDBType(field.typeName)));
    }
    // For a class Person with id 7 and name Ann this gives REPLACE INTO person (id, name) VALUES
    // (7, 'Ann'). REPLACE inserts a new row or overwrites the one with the same key.
    const std::string sql =
        "REPLACE INTO " + lower(table->className) + " (" + columns + ") VALUES (" + values + ")";
    return run(sql, nullptr, {}, takePending, nullptr);
}

Value SQLite::callProcedure(const std::string& name, const SQLiteTypeDescription* rowType,
                            const Object& values) {
    return callProcedure(name, values, rowType);
}

Value SQLite::callProcedure(const std::string& name, const Object& values,
                            const SQLiteTypeDescription* rowType) {
    sqlLog_ = SQLiteLog{};
    // Made before the name is looked up, so this call uses up the pending handlers even when the
    // procedure is unknown, and they do not pass to the next call.
    SQLiteStatement& statement = createStatement(std::string(), {}, true);
    statement.saveObj = std::move(saveObj_);
    saveObj_.reset();
    const std::int32_t id = statement.id;

    auto found = proceduresDict_.find(name);
    if (found == proceduresDict_.end()) {
        const SQLiteEngineError error("Procedure", "Stored procedure '" + name + "' not found");
        sqlLog_.sqlError = error;
        printLog();
        keepError(error);
        statement.log = sqlLog_;
        // Released at once: it never runs. Its error handler still hears of the failure.
        const ErrorHandler handler = statement.errorHandler;
        // Copied before the statement is destroyed, and apart from sqlLog_, which a handler that
        // issues another call would overwrite.
        const SQLiteLog log = sqlLog_;
        destroyStatement(id);
        if (handler)
            handler(log);
        return Value();
    }
    statement.text = found->second.query;
    sqlLog_.procName = name;
    sqlLog_.query = statement.text;
    if (rowType) {
        statement.itemClass = rowType;
        sqlLog_.castingClass = rowType->qualifiedName;
    }
    // A key is bound when its "@" form occurs anywhere in the text; the engine then binds it only
    // where a parameter of exactly that name exists.
    for (const auto& [key, value] : values) {
        // A value under the key name goes to the parameter @name; keys that the text does not
        // mention are left out of both the binding and the log.
        const std::string parameter = "@" + key;
        if (statement.text.find(parameter) == std::string::npos)
            continue;
        statement.parameters.set(parameter, value);
        sqlLog_.addParamter(parameter, value);
    }
    statement.log = sqlLog_;
    if (isSync_) {
        try {
            // Gives the procedure's rows directly; a failure gives a null value, where run gives
            // an empty list.
            return runSync(statement);
        } catch (const SQLiteEngineError&) {
            return Value();
        }
    }
    startNext();
    return Value();
}

} // namespace trelix
