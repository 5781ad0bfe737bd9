#pragma once

#include "trelix/util/Value.h"

#include <string>

namespace pelmora {

// An SQL text and the values of its named parameters ("@text"), which the database layer binds:
// values the user typed never become part of the text.
struct BoundQuery {
    std::string sql;
    trelix::Object parameters;
};

} // namespace pelmora
