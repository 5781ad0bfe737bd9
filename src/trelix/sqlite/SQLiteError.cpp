/*
 * Stores the message in std::runtime_error, with an id beside it.
 */
#include "trelix/sqlite/SQLiteError.h"

namespace trelix {

SQLiteError::SQLiteError(const std::string& message, int id) : std::runtime_error(message), id_(id) {}

} // namespace trelix
