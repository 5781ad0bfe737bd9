/*
 * Runs SQL straight through the SQLite C interface and turns the results into trelix objects that
 * tests can compare. The constructor opens the one connection that all methods share, and the
 * destructor closes it. rows and columns both start with prepare and finalize the statement they
 * got. Errors in queries become googletest failures, while runFile hands its message back to the
 * caller and a failed open shows in isOpen.
 */
#include "SqlTestDatabase.h"

#include "trelix/sqlite/SQLiteTextFunctions.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sstream>

SqlTestDatabase::SqlTestDatabase(const std::string& path, bool readOnly) {
    const int flags = readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it must still be closed.
        // The null makes isOpen false, and closing null again in the destructor does nothing.
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    sqlite3_exec(db_, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
    // A statement that calls one of these functions cannot be prepared until they are registered
    // on this connection.
    EXPECT_TRUE(trelix::SQLiteTextFunctions::registerOn(db_));
}

SqlTestDatabase::~SqlTestDatabase() {
    sqlite3_close(db_);
}

std::string SqlTestDatabase::runFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return "cannot read " + path;
    }
    std::ostringstream text;
    text << in.rdbuf();
    char* message = nullptr;
    if (sqlite3_exec(db_, text.str().c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string error = path + ": " + (message != nullptr ? message : "error");
        sqlite3_free(message);
        return error;
    }
    return {};
}

bool SqlTestDatabase::prepare(const std::string& sql, sqlite3_stmt*& stmt) {
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db_) << "\n  in: " << sql;
        return false;
    }
    return true;
}

std::vector<trelix::Object> SqlTestDatabase::rows(const std::string& sql, const trelix::Object& parameters) {
    std::vector<trelix::Object> result;
    sqlite3_stmt* stmt = nullptr;
    if (!prepare(sql, stmt))
        return result;
    for (const auto& [name, value] : parameters) {
        const int index = sqlite3_bind_parameter_index(stmt, name.c_str());
        EXPECT_GT(index, 0) << "no parameter " << name << " in: " << sql;
        // SQLite numbers parameters from 1 and answers 0 for an unknown name. SQLITE_TRANSIENT
        // makes it copy the text, because the temporary string is gone once the call ends.
        if (index > 0)
            sqlite3_bind_text(stmt, index, value.toText().c_str(), -1, SQLITE_TRANSIENT);
    }
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        trelix::Object row;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            trelix::Value value;
            switch (sqlite3_column_type(stmt, i)) {
            case SQLITE_INTEGER:
                value = trelix::Value(static_cast<std::int64_t>(sqlite3_column_int64(stmt, i)));
                break;
            case SQLITE_FLOAT:
                value = trelix::Value(sqlite3_column_double(stmt, i));
                break;
            case SQLITE_TEXT:
                value = trelix::Value(std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                                                  static_cast<std::size_t>(sqlite3_column_bytes(stmt, i))));
                break;
            // NULL and blob columns keep the default-constructed Value.
            default:
                break;
            }
            row.set(sqlite3_column_name(stmt, i), std::move(value));
        }
        result.push_back(std::move(row));
    }
    // A statement that yields no rows, such as an INSERT, reaches SQLITE_DONE on its first step,
    // so it can be run here too.
    if (rc != SQLITE_DONE) {
        ADD_FAILURE() << sqlite3_errmsg(db_) << "\n  in: " << sql;
    }
    sqlite3_finalize(stmt);
    return result;
}

std::vector<std::string> SqlTestDatabase::columns(const std::string& sql) {
    std::vector<std::string> names;
    sqlite3_stmt* stmt = nullptr;
    if (!prepare(sql, stmt))
        return names;
    // The names come from the prepared statement without stepping it, so they are there even when
    // the query finds nothing.
    for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
        names.emplace_back(sqlite3_column_name(stmt, i));
    }
    sqlite3_finalize(stmt);
    return names;
}
