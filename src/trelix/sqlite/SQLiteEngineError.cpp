/*
 * Keeps the failed operation, details and message together, with the result code in the base
 * class.
 */
#include "trelix/sqlite/SQLiteEngineError.h"

#include <utility>

namespace trelix {

// An empty message falls back to details_, which is initialised first; details itself is already
// moved from.
SQLiteEngineError::SQLiteEngineError(std::string operation, std::string details, int id, std::string message)
    : SQLiteError(message.empty() ? details : message, id), operation_(std::move(operation)),
      details_(std::move(details)), message_(message.empty() ? details_ : std::move(message)) {}

std::string SQLiteEngineError::toString() const {
    return "Error #" + std::to_string(id()) + ": " + message_ + " (" + operation_ + ") " + details_;
}

} // namespace trelix
