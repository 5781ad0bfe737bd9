#pragma once

#include "trelix/util/Value.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace trelix {

class SQLiteRecord;

// What the engine gave back for one executed statement.
struct SQLiteResult {
    // A list of row objects keyed by column name or alias, or null when the statement gave no rows.
    Value rows;
    // With a row type: one new record per row, filled from it.
    std::vector<std::shared_ptr<SQLiteRecord>> records;
    std::int64_t lastInsertRowId = 0;
    std::int64_t rowsAffected = 0;
};

} // namespace trelix
