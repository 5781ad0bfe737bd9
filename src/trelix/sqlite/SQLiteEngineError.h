#pragma once

#include "trelix/sqlite/SQLiteError.h"

#include <string>

namespace trelix {

// An error reported by the database engine (or by the layer in its place): the operation that
// failed, the engine's message, a details text and the engine's result code as id.
class SQLiteEngineError : public SQLiteError {
public:
    SQLiteEngineError(std::string operation, std::string details, int id = 0, std::string message = {});

    const std::string& operation() const { return operation_; }
    const std::string& details() const { return details_; }
    const std::string& message() const { return message_; }

    // "Error #id: message (operation) details", for diagnostics.
    std::string toString() const;

private:
    std::string operation_;
    std::string details_;
    std::string message_;
};

} // namespace trelix
