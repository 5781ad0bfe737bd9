#pragma once

#include <string>
#include <vector>

struct sqlite3;

namespace pelmora {

// Builds the content database from SQL source files: runs every statement of every file in order on
// an in-memory database, checks foreign keys and integrity, and writes a compact file whose bytes
// depend only on the sources. Any failure leaves no output behind.
class ContentDbBuilder {
public:
    ContentDbBuilder();
    ~ContentDbBuilder();
    ContentDbBuilder(const ContentDbBuilder&) = delete;
    ContentDbBuilder& operator=(const ContentDbBuilder&) = delete;

    // Each returns false and fills error() on failure.
    bool load(const std::string& path);
    bool write(const std::string& outputPath);

    const std::string& error() const { return error_; }
    int statementCount() const { return statements_; }

private:
    bool exec(const std::string& sql, const std::string& where);
    bool checkForeignKeys();
    bool checkIntegrity();

    sqlite3* db_ = nullptr;
    bool inTransaction_ = false;
    int statements_ = 0;
    std::string error_;
};

} // namespace pelmora
