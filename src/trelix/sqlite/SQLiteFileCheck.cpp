/*
 * Decides whether a database file is usable, going from cheap tests to costly ones. Size and
 * header are read as plain bytes, then the engine opens the file and checks its integrity, and
 * last the required tables are looked up. The first step that fails ends the check with a short
 * reason, so each later step can build on the earlier ones.
 */
#include "trelix/sqlite/SQLiteFileCheck.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sqlite3.h>

namespace trelix {

namespace {

constexpr std::size_t headerSize = 100;
constexpr char magic[] = "SQLite format 3"; // followed by its terminating zero in the file

// Reads n bytes starting at offset at, most significant first; n may be at most 4. The bytes 0x10
// 0x00 give 4096.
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
    // The error_code overloads report trouble through ec instead of throwing, so it becomes a
    // failed result.
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status))
        return failed("no such file");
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
    // sizeof counts the terminating zero, so 16 bytes are compared.
    for (std::size_t i = 0; i < sizeof magic; ++i) {
        if (h[i] != static_cast<unsigned char>(magic[i]))
            return failed("not a database file (no database header)");
    }
    // Two bytes cannot hold 65536, so the file format stores 1 for that page size.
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
    // The page count is current only if the two counters agree. With 10 pages of 4096 bytes, a
    // file of 36864 bytes is reported as cut short of 40960. The cast keeps the product from
    // overflowing 32 bits.
    if (pageCount != 0 && validFor == changeCounter &&
        size < static_cast<std::uintmax_t>(pageCount) * pageSize)
        return failed("cut short: " + std::to_string(size) + " of " +
                      std::to_string(static_cast<std::uintmax_t>(pageCount) * pageSize) + " bytes");
    return {true, {}};
}

// Closes the handle whatever happens.
struct Handle {
    sqlite3* db = nullptr;
    ~Handle() { sqlite3_close_v2(db); }
};

} // namespace

SQLiteFileCheck::Result SQLiteFileCheck::check(const std::string& path,
                                               const std::vector<std::string>& requiredTables,
                                               Access access) {
    if (Result header = checkHeader(path); !header)
        return header;

    Handle h;
    const int flags = access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    // Neither flag includes SQLITE_OPEN_CREATE, so a missing file is an error and not a new
    // database. The engine can hand back a handle even when opening fails; h closes it on return.
    if (const int rc = sqlite3_open_v2(path.c_str(), &h.db, flags, nullptr); rc != SQLITE_OK)
        return failed(std::string("the engine cannot open it: ") +
                      (h.db ? sqlite3_errmsg(h.db) : sqlite3_errstr(rc)));

    sqlite3_stmt* raw = nullptr;
    std::string verdict;
    if (sqlite3_prepare_v2(h.db, "PRAGMA integrity_check(1)", -1, &raw, nullptr) == SQLITE_OK &&
        sqlite3_step(raw) == SQLITE_ROW) {
        // A null text leaves the verdict empty, which counts as a failure below.
        if (const unsigned char* text = sqlite3_column_text(raw, 0))
            verdict = reinterpret_cast<const char*>(text);
    } else {
        verdict = sqlite3_errmsg(h.db);
    }
    sqlite3_finalize(raw);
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
    // Names must match exactly, letter case included.
    for (const std::string& table : requiredTables) {
        if (!tables.count(table))
            return failed("the table " + table + " is missing");
    }
    return {true, {}};
}

} // namespace trelix
