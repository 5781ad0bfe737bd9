#include "trelix/sqlite/SQLiteConnection.h"

#include "trelix/sqlite/SQLiteEngineError.h"
#include "trelix/sqlite/SQLiteFileCheck.h"
#include "trelix/sqlite/SQLiteTextFunctions.h"

#include <sqlite3.h>

namespace trelix {

SQLiteConnection::~SQLiteConnection() {
    close();
}

void SQLiteConnection::open(const std::string& path, const std::optional<Blob>& encryptionKey) {
    // An earlier connection is given up first, even when the key check below then throws.
    close();
    if (encryptionKey)
        throw SQLiteEngineError("open",
                                "The database engine has no encryption: the file '" + path +
                                    "' was not opened, so that nothing is written unencrypted",
                                SQLITE_CANTOPEN);
    sqlite3* db = nullptr;
    // A link in the file's place is refused, never written through; its folder may be a link.
    const int rc = sqlite3_open_v2(
        SQLiteFileCheck::engineOpenPath(path).c_str(), &db,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open may still leave a handle, which holds the fuller message and has to be
        // closed.
        const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        throw SQLiteEngineError("open", message, rc);
    }
    if (!SQLiteTextFunctions::registerOn(db)) {
        // Copied before the close, because the text belongs to the handle.
        const std::string message = sqlite3_errmsg(db);
        sqlite3_close_v2(db);
        throw SQLiteEngineError("open", message, SQLITE_ERROR);
    }
    db_ = db;
    // Both settings take effect only while the file has no tables yet, which is what we want:
    // an existing file keeps its layout.
    try {
        exec("PRAGMA auto_vacuum = NONE", "open");
        exec("PRAGMA page_size = 1024", "open");
    } catch (...) {
        close();
        throw;
    }
}

void SQLiteConnection::close() {
    // The exchange gives the pointer to one caller only, so repeated closes cannot close it twice.
    if (sqlite3* db = db_.exchange(nullptr))
        sqlite3_close_v2(db);
}

void SQLiteConnection::exec(const std::string& sql, const std::string& operation) {
    sqlite3* db = db_;
    if (!db)
        throw SQLiteEngineError(operation, "The database is not open", SQLITE_MISUSE);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        throw SQLiteEngineError(operation, message, rc);
    }
}

bool SQLiteConnection::inTransaction() const {
    sqlite3* db = db_;
    // The engine switches autocommit off from BEGIN until the commit or rollback.
    return db && sqlite3_get_autocommit(db) == 0;
}

std::int64_t SQLiteConnection::lastInsertRowId() const {
    sqlite3* db = db_;
    return db ? sqlite3_last_insert_rowid(db) : 0;
}

std::int64_t SQLiteConnection::changes() const {
    sqlite3* db = db_;
    return db ? sqlite3_changes(db) : 0;
}

std::string SQLiteConnection::lastError() const {
    sqlite3* db = db_;
    return db ? sqlite3_errmsg(db) : "The database is not open";
}

} // namespace trelix
