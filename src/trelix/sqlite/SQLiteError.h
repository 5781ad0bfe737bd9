#pragma once

#include <stdexcept>
#include <string>

namespace trelix {

// The error type of the database library: a message and a numeric id.
class SQLiteError : public std::runtime_error {
public:
    explicit SQLiteError(const std::string& message = std::string(), int id = 0);

    int id() const { return id_; }

private:
    int id_;
};

} // namespace trelix
