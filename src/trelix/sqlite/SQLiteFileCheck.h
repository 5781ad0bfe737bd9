#pragma once

#include <string>
#include <vector>

namespace trelix {

// A cheap look at a database file before it is trusted: a regular file whose size agrees with its
// header, that the engine opens without creating anything, whose integrity check says "ok" and
// that holds the named tables. Meant for small files: the integrity check reads every page.
class SQLiteFileCheck {
public:
    enum class Access { ReadOnly, ReadWrite };

    struct Result {
        bool ok = false;
        // What was wrong, for the diagnostic trace; empty when ok.
        std::string problem;
        explicit operator bool() const { return ok; }
    };

    SQLiteFileCheck() = delete;

    // ReadWrite lets the engine roll back a journal left beside the file by an interrupted write, as
    // any later opening would; ReadOnly changes nothing on disk (the shipped file).
    static Result check(const std::string& path, const std::vector<std::string>& requiredTables,
                        Access access = Access::ReadWrite);
};

} // namespace trelix
