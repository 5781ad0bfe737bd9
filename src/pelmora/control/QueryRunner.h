#pragma once

#include "trelix/util/Value.h"

#include <functional>
#include <string>

namespace pelmora {

// What the application needs of the database layer: a one-shot success handler taken by the next
// statement, and SQL text run in the order issued.
class QueryRunner {
public:
    using Handler = std::function<void(const trelix::Value& rows)>;

    virtual ~QueryRunner() = default;
    virtual void setSuccessHandler(Handler handler) = 0;
    virtual void runQuery(const std::string& sql) = 0;
};

} // namespace pelmora
