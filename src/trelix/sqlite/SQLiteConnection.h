#pragma once

#include "trelix/util/Value.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace trelix {

// Owner of one engine connection; the handle is closed when the owner goes. Opened in create mode
// (read and write, the file made when missing) with 1024-byte pages and no automatic compaction; a
// symbolic link in the file's place, or in its journals' places, is refused.
// The engine is built in serialised mode, so the handle may be used from the worker thread and the
// user-interface thread in turn.
class SQLiteConnection {
public:
    SQLiteConnection() = default;
    ~SQLiteConnection();
    SQLiteConnection(const SQLiteConnection&) = delete;
    SQLiteConnection& operator=(const SQLiteConnection&) = delete;

    // Opens the file; throws SQLiteEngineError on failure. The stock engine has no encryption, so a
    // given key fails the open rather than writing the data in the clear.
    void open(const std::string& path, const std::optional<Blob>& encryptionKey);
    void close();
    bool isOpen() const { return db_ != nullptr; }

    // Runs SQL text without rows (begin, commit, pragmas); throws SQLiteEngineError.
    void exec(const std::string& sql, const std::string& operation);
    // An open transaction on the engine's side.
    bool inTransaction() const;
    std::int64_t lastInsertRowId() const;
    std::int64_t changes() const;
    // The engine's last error message on this connection.
    std::string lastError() const;

    sqlite3* handle() const { return db_; }

private:
    // Atomic: the worker opens and closes while the user-interface thread may ask isOpen().
    std::atomic<sqlite3*> db_{nullptr};
};

} // namespace trelix
