#pragma once

#include <map>
#include <string>
#include <vector>

namespace trelix {

// A cheap look at a database file before it is trusted: a regular file (not a symbolic link) whose
// size agrees with its header, that the engine opens without creating anything, whose integrity
// check says "ok" and that holds the named tables, with the given columns where those are given.
// Meant for small files: the integrity check reads every page.
class SQLiteFileCheck {
public:
    enum class Access { ReadOnly, ReadWrite };

    struct Result {
        bool ok = false;
        // What was wrong, for the diagnostic trace; empty when ok.
        std::string problem;
        explicit operator bool() const { return ok; }
    };

    // Table name to its columns in order, each as "name type notnull pk" (declared type as written).
    using Columns = std::map<std::string, std::vector<std::string>>;

    SQLiteFileCheck() = delete;

    // ReadWrite lets the engine roll back a journal left beside the file by an interrupted write, as
    // any later opening would; ReadOnly changes nothing on disk (the shipped file). With columns,
    // every table named there must have exactly those columns.
    static Result check(const std::string& path, const std::vector<std::string>& requiredTables,
                        Access access = Access::ReadWrite, const Columns* columns = nullptr);
    // Reads the named tables' columns from the file's schema, opened read-only; a table it lacks
    // fails the read.
    static Result readColumns(const std::string& path, const std::vector<std::string>& tables, Columns& out);
    // The path the engine is given: the folder resolved (it may be a link) and the file's own name
    // kept, so that an engine refusing links refuses only a link in the file's place.
    static std::string engineOpenPath(const std::string& path);
};

} // namespace trelix
