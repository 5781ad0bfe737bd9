/*
 * Judges a database file in stages, from cheap to costly, and stops at the first problem with a
 * text saying what it was. The header is read as plain bytes first, so a missing, linked or
 * truncated file never reaches the engine. Then the file is opened without the create flag, and
 * the engine is asked for its integrity, its table names and, on request, its columns. The column
 * reader serves both public entry points, so a list taken from one file by readColumns can be
 * compared with another file in check.
 */
#include "trelix/sqlite/SQLiteFileCheck.h"

#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sqlite3.h>

namespace trelix {

namespace {

constexpr std::size_t headerSize = 100;
constexpr char magic[] = "SQLite format 3"; // followed by its terminating zero in the file

// Joins n bytes from offset at, highest byte first: 0x10 0x00 gives 4096. The result has room for
// four bytes, and at + n must stay within the header.
std::uint32_t bigEndian(const std::array<unsigned char, headerSize>& h, std::size_t at, std::size_t n) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < n; ++i)
        v = (v << 8) | h[at + i];
    return v;
}

SQLiteFileCheck::Result failed(std::string problem) {
    return {false, std::move(problem)};
}

// Size and header: the magic text, a power-of-two page size, and (when the header's page count is
// current) at least that many whole pages, so that a file cut short is caught before it is opened.
SQLiteFileCheck::Result checkHeader(const std::string& path) {
    std::error_code ec;
    // Not followed: a link in the file's place would lead every write into another file.
    const auto status = std::filesystem::symlink_status(path, ec);
    // The link itself is examined, so one that points nowhere still counts as existing and gets
    // the link message below.
    if (ec || !std::filesystem::exists(status))
        return failed("no such file");
    if (std::filesystem::is_symlink(status))
        return failed("a symbolic link, not the file itself");
    if (!std::filesystem::is_regular_file(status))
        return failed("not a regular file");
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec)
        return failed("its size cannot be read");
    if (size < headerSize)
        return failed("shorter than a database header (" + std::to_string(size) + " bytes)");

    std::array<unsigned char, headerSize> h{};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(h.data()), static_cast<std::streamsize>(h.size())))
        return failed("its header cannot be read");
    // sizeof counts the terminating zero, so 16 bytes are compared and a longer text with the same
    // beginning does not match.
    for (std::size_t i = 0; i < sizeof magic; ++i) {
        if (h[i] != static_cast<unsigned char>(magic[i]))
            return failed("not a database file (no database header)");
    }
    // The two-byte field cannot hold 65536, so the file format stores 1 for that size.
    std::uint32_t pageSize = bigEndian(h, 16, 2);
    if (pageSize == 1)
        pageSize = 65536;
    // A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 1000 & 999 is
    // 992.
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return failed("the header's page size is invalid");
    if (size % pageSize != 0)
        return failed("not a whole number of pages");
    const std::uint32_t changeCounter = bigEndian(h, 24, 4);
    const std::uint32_t pageCount = bigEndian(h, 28, 4);
    const std::uint32_t validFor = bigEndian(h, 92, 4);
    // With 1024-byte pages and a count of 10, a file of 8192 bytes passes the whole-page test but
    // fails here against 10240. The product is widened first, because a large page count would
    // overflow 32 bits.
    if (pageCount != 0 && validFor == changeCounter &&
        size < static_cast<std::uintmax_t>(pageCount) * pageSize)
        return failed("cut short: " + std::to_string(size) + " of " +
                      std::to_string(static_cast<std::uintmax_t>(pageCount) * pageSize) + " bytes");
    return {true, {}};
}

// Closes the handle whatever happens.
struct Handle {
    sqlite3* db = nullptr;
    // Also covers a failed open that left a handle; closing null does nothing.
    ~Handle() { sqlite3_close_v2(db); }
};

// The handle goes into the caller's Handle even on failure, so its message can be read here and it
// is closed when the caller returns.
SQLiteFileCheck::Result open(const std::string& path, SQLiteFileCheck::Access access, Handle& h) {
    const int flags =
        (access == SQLiteFileCheck::Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) |
        SQLITE_OPEN_NOFOLLOW;
    if (const int rc = sqlite3_open_v2(SQLiteFileCheck::engineOpenPath(path).c_str(), &h.db, flags, nullptr);
        rc != SQLITE_OK)
        return failed(std::string("the engine cannot open it: ") +
                      (h.db ? sqlite3_errmsg(h.db) : sqlite3_errstr(rc)));
    return {true, {}};
}

// One query over the schema and the table_info pragma: no table's rows are read.
SQLiteFileCheck::Result columnsOf(sqlite3* db, const std::vector<std::string>& tables,
                                  SQLiteFileCheck::Columns& out) {
    // Tables are added one at a time further down, so a failed call can leave out partly filled;
    // use it only when the result is ok.
    out.clear();
    sqlite3_stmt* raw = nullptr;
    const char* sql = "SELECT m.name, c.name, c.type, c.\"notnull\", c.pk FROM sqlite_master AS m, "
                      "pragma_table_info(m.name) AS c WHERE m.type = 'table' ORDER BY m.name, c.cid";
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK)
        return failed(std::string("its columns cannot be read: ") + sqlite3_errmsg(db));
    const auto text = [raw](int i) {
        const unsigned char* t = sqlite3_column_text(raw, i);
        return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
    };
    SQLiteFileCheck::Columns all;
    int rc = SQLITE_OK;
    // The last step result is kept, so that an error midway is not mistaken for the end of the
    // rows.
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW)
        all[text(0)].push_back(text(1) + ' ' + text(2) + ' ' + text(3) + ' ' + text(4));
    sqlite3_finalize(raw);
    if (rc != SQLITE_DONE)
        return failed(std::string("its columns cannot be read: ") + sqlite3_errmsg(db));
    for (const std::string& table : tables) {
        auto found = all.find(table);
        if (found == all.end())
            return failed("the table " + table + " is missing");
        // The list is moved, which relies on each table being named once; check passes map keys,
        // which are distinct.
        out[table] = std::move(found->second);
    }
    return {true, {}};
}

} // namespace

// If the folder "data" is a link to "/srv/store", "data/app.db" becomes "/srv/store/app.db". The
// last part is never resolved, so a link there is still seen by the engine's no-follow flag.
std::string SQLiteFileCheck::engineOpenPath(const std::string& path) {
    // The engine's own names (an in-memory or temporary database, a URI) are no files to resolve.
    if (path.empty() || path == ":memory:" || path.rfind("file:", 0) == 0)
        return path;
    const std::filesystem::path p(path);
    if (!p.has_filename())
        return path;
    // A bare file name has no parent part and is resolved against the current folder.
    const std::filesystem::path folder = p.has_parent_path() ? p.parent_path() : std::filesystem::path(".");
    char resolved[PATH_MAX];
    // Fails when the folder does not exist, for example; the path then goes on unchanged and the
    // open reports the trouble.
    if (!::realpath(folder.c_str(), resolved))
        return path;
    return (std::filesystem::path(resolved) / p.filename()).string();
}

SQLiteFileCheck::Result SQLiteFileCheck::readColumns(const std::string& path,
                                                     const std::vector<std::string>& tables, Columns& out) {
    if (Result header = checkHeader(path); !header)
        return header;
    Handle h;
    if (Result opened = open(path, Access::ReadOnly, h); !opened)
        return opened;
    return columnsOf(h.db, tables, out);
}

SQLiteFileCheck::Result SQLiteFileCheck::check(const std::string& path,
                                               const std::vector<std::string>& requiredTables, Access access,
                                               const Columns* columns) {
    if (Result header = checkHeader(path); !header)
        return header;

    Handle h;
    if (Result opened = open(path, access, h); !opened)
        return opened;

    sqlite3_stmt* raw = nullptr;
    std::string verdict;
    // The argument 1 ends the check at the first problem, so a single row is enough: "ok" or a
    // description of the damage.
    if (sqlite3_prepare_v2(h.db, "PRAGMA integrity_check(1)", -1, &raw, nullptr) == SQLITE_OK &&
        sqlite3_step(raw) == SQLITE_ROW) {
        if (const unsigned char* text = sqlite3_column_text(raw, 0))
            verdict = reinterpret_cast<const char*>(text);
    } else {
        verdict = sqlite3_errmsg(h.db);
    }
    sqlite3_finalize(raw);
    // A verdict left empty by a null text fails here as well.
    if (verdict != "ok")
        return failed("the integrity check failed: " + verdict);

    std::set<std::string> tables;
    raw = nullptr;
    if (sqlite3_prepare_v2(h.db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &raw, nullptr) !=
        SQLITE_OK)
        return failed(std::string("its tables cannot be listed: ") + sqlite3_errmsg(h.db));
    while (sqlite3_step(raw) == SQLITE_ROW) {
        if (const unsigned char* name = sqlite3_column_text(raw, 0))
            tables.insert(reinterpret_cast<const char*>(name));
    }
    sqlite3_finalize(raw);
    for (const std::string& table : requiredTables) {
        // Names are compared exactly, letter case included.
        if (!tables.count(table))
            return failed("the table " + table + " is missing");
    }
    if (!columns)
        return {true, {}};
    // A table of the right name with other columns would fail every query that names them.
    std::vector<std::string> names;
    for (const auto& [table, expected] : *columns)
        names.push_back(table);
    Columns found;
    // A table missing from the file already fails here, so the loop below finds an entry for each
    // name.
    if (Result read = columnsOf(h.db, names, found); !read)
        return read;
    for (const auto& [table, expected] : *columns) {
        // Number, order and text of the columns must all agree: "id INTEGER 0 1" does not equal
        // "id INT 0 1".
        if (found[table] != expected)
            return failed("the table " + table + " has other columns than the shipped one");
    }
    return {true, {}};
}

} // namespace trelix
