#pragma once

#include "trelix/util/Value.h"

#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// A bare SQLite connection for query tests: loads SQL files and returns rows as plain values
// keyed by column name, so the query texts are checked apart from the database layer. It has the
// SQL functions the layer adds to its connections.
class SqlTestDatabase {
public:
    // ":memory:" or a file path; a file is opened read-only when readOnly is set.
    explicit SqlTestDatabase(const std::string& path = ":memory:", bool readOnly = false);
    ~SqlTestDatabase();
    SqlTestDatabase(const SqlTestDatabase&) = delete;
    SqlTestDatabase& operator=(const SqlTestDatabase&) = delete;

    bool isOpen() const { return db_ != nullptr; }
    // Runs every statement of the file; returns the engine's message on failure, else "".
    std::string runFile(const std::string& path);
    // Runs one query, binding each parameter by its "@" name. On failure records a test failure and
    // returns no rows.
    std::vector<trelix::Object> rows(const std::string& sql, const trelix::Object& parameters = {});
    // Result column names of a query, in order.
    std::vector<std::string> columns(const std::string& sql);

private:
    // Prepares the query into stmt; on failure records a test failure and returns false.
    bool prepare(const std::string& sql, sqlite3_stmt*& stmt);

    sqlite3* db_ = nullptr;
};
