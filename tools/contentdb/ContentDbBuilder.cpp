/*
 * Feeds SQL text to SQLite one statement at a time inside a single transaction and then copies the
 * result to disk. The constructor opens the transaction, load() adds the files in the order of its
 * calls, and write() checks, commits and puts the finished file in place. inTransaction_ tells
 * whether load() and write() may still work, and error_ carries the reason of a failure to the
 * caller. After the commit neither is accepted again, so one builder makes one output.
 */
#include "ContentDbBuilder.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sqlite3.h>
#include <sstream>

namespace pelmora {

namespace {

int lineOf(const std::string& text, std::size_t offset) {
    int line = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
        }
    }
    return line;
}

// Offset of the first character after blanks and SQL comments.
std::size_t skipBlanks(const std::string& text, std::size_t i) {
    while (i < text.size()) {
        // The cast is needed because isspace() is undefined for negative values, which bytes above
        // 127 can be.
        if (std::isspace(static_cast<unsigned char>(text[i])) != 0) {
            ++i;
        } else if (text.compare(i, 2, "--") == 0) {
            const std::size_t end = text.find('\n', i);
            i = end == std::string::npos ? text.size() : end + 1;
        } else if (text.compare(i, 2, "/*") == 0) {
            const std::size_t end = text.find("*/", i + 2);
            i = end == std::string::npos ? text.size() : end + 2;
        } else {
            break;
        }
    }
    return i;
}

// Makes an SQL text literal by doubling each single quote: it's becomes 'it''s'.
std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        out += c;
        if (c == '\'') {
            out += '\'';
        }
    }
    return out + "'";
}

} // namespace

// The order of the set-up matters: SQLite ignores foreign_keys inside a transaction, so it
// precedes BEGIN, while defer_foreign_keys lasts only until the next commit, so it follows.
ContentDbBuilder::ContentDbBuilder() {
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK) {
        error_ = "cannot open an in-memory database";
        return;
    }
    // Keys are checked at the end, so the data files need not be ordered by their references.
    exec("PRAGMA foreign_keys = ON; BEGIN; PRAGMA defer_foreign_keys = ON;", "set-up");
    inTransaction_ = error_.empty();
}

ContentDbBuilder::~ContentDbBuilder() {
    // SQLite can hand out a handle even when opening fails, so it is closed in that case too;
    // closing null does nothing.
    sqlite3_close(db_);
}

bool ContentDbBuilder::load(const std::string& path) {
    if (!inTransaction_) {
        if (error_.empty()) {
            error_ = "database not ready";
        }
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error_ = path + ": cannot read the file";
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();

    const char* begin = text.c_str();
    const char* cursor = begin;
    while (*cursor != '\0') {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        const std::size_t offset = static_cast<std::size_t>(cursor - begin);
        // Compiles just the first statement and sets tail behind it. Statements cannot all be
        // compiled ahead, because a later one may need a table that an earlier one creates.
        if (sqlite3_prepare_v2(db_, cursor, -1, &stmt, &tail) != SQLITE_OK) {
            error_ = path + ":" + std::to_string(lineOf(text, skipBlanks(text, offset))) + ": " +
                     sqlite3_errmsg(db_);
            return false;
        }
        cursor = tail;
        if (stmt == nullptr) {
            continue; // only blanks or comments were left
        }
        // A stray transaction control in a source would end the build's own transaction.
        const std::size_t start = skipBlanks(text, offset);
        // The first word, up to a blank or semicolon, so "COMMIT;" gives "COMMIT". If neither
        // follows, substr() cuts the oversized length at the end of the text.
        const std::string head = text.substr(start, text.find_first_of(" \t\r\n;", start) - start);
        const std::string where = path + ":" + std::to_string(lineOf(text, start)) + ": ";
        for (const char* word : {"BEGIN", "COMMIT", "END", "ROLLBACK", "SAVEPOINT", "RELEASE", "VACUUM"}) {
            // Compared without regard to case, before the statement has been run.
            if (sqlite3_stricmp(head.c_str(), word) == 0) {
                sqlite3_finalize(stmt);
                error_ = where + head + " is not allowed in content sources";
                return false;
            }
        }
        int rc = SQLITE_ROW;
        // Rows are thrown away; stepping on to the end makes sure the statement runs completely.
        while (rc == SQLITE_ROW) {
            rc = sqlite3_step(stmt);
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) {
            error_ = where + sqlite3_errmsg(db_);
            return false;
        }
        ++statements_;
    }
    return true;
}

bool ContentDbBuilder::write(const std::string& outputPath) {
    if (!inTransaction_) {
        if (error_.empty()) {
            error_ = "database not ready";
        }
        return false;
    }
    // The check comes before the commit because it can list the offending rows, whereas a refused
    // COMMIT gives only a general message.
    if (!checkForeignKeys() || !exec("COMMIT", "commit")) {
        return false;
    }
    // Cleared before the later steps, since VACUUM cannot run inside a transaction.
    inTransaction_ = false;
    if (!checkIntegrity()) {
        return false;
    }

    namespace fs = std::filesystem;
    const fs::path out(outputPath);
    // Stands beside the output, so the rename stays within one directory.
    const fs::path tmp = out.string() + ".tmp";
    std::error_code ec;
    if (out.has_parent_path()) {
        fs::create_directories(out.parent_path(), ec);
    }
    // VACUUM INTO refuses a target that already has content, so a leftover of an interrupted run
    // must go first.
    fs::remove(tmp, ec);
    // VACUUM INTO writes a fresh, compact file: no free pages, no journal, a fixed change counter.
    if (!exec("VACUUM INTO " + quoted(tmp.string()), outputPath)) {
        fs::remove(tmp, ec);
        return false;
    }
    // Comes last, so an earlier output stays in place until the new file is complete.
    fs::rename(tmp, out, ec);
    if (ec) {
        error_ = outputPath + ": " + ec.message();
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

bool ContentDbBuilder::exec(const std::string& sql, const std::string& where) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        error_ = where + ": " + (message != nullptr ? message : sqlite3_errmsg(db_));
        // The message is allocated by SQLite and must be freed by it; null is accepted.
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool ContentDbBuilder::checkForeignKeys() {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA foreign_key_check", -1, &stmt, nullptr) != SQLITE_OK) {
        error_ = std::string("foreign key check: ") + sqlite3_errmsg(db_);
        return false;
    }
    std::string found;
    // Each row is one violation: the table, the rowid and the table referred to. In a WITHOUT
    // ROWID table the rowid is null and prints as 0.
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* table = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        const auto* parent = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
        found += std::string("\n  ") + (table != nullptr ? table : "?") + " rowid " +
                 std::to_string(sqlite3_column_int64(stmt, 1)) + " refers to a missing row of " +
                 (parent != nullptr ? parent : "?");
    }
    sqlite3_finalize(stmt);
    if (!found.empty()) {
        error_ = "foreign key violations:" + found;
        return false;
    }
    return true;
}

bool ContentDbBuilder::checkIntegrity() {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &stmt, nullptr) != SQLITE_OK) {
        error_ = std::string("integrity check: ") + sqlite3_errmsg(db_);
        return false;
    }
    std::string result;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        result += text != nullptr ? text : "";
    }
    sqlite3_finalize(stmt);
    // SQLite answers with the single row "ok" or with descriptions of the problems, so anything
    // else, even no row, is a failure.
    if (result != "ok") {
        error_ = "integrity check: " + result;
        return false;
    }
    return true;
}

} // namespace pelmora
