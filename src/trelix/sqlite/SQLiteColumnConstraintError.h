#pragma once

#include <stdexcept>
#include <string>

namespace trelix {

// Raised when a column constraint of an unknown kind is made.
class SQLiteColumnConstraintError : public std::runtime_error {
public:
    explicit SQLiteColumnConstraintError(const std::string& message = {}, int id = 0)
        : std::runtime_error(message), id_(id) {}

    int id() const { return id_; }

private:
    int id_;
};

} // namespace trelix
