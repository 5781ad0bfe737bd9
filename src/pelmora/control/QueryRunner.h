#pragma once

#include "trelix/util/Value.h"

#include <functional>
#include <string>
#include <utility>

namespace pelmora {

// What the application needs of the database layer: a one-shot success handler taken by the next
// statement, and SQL text run in the order issued.
class QueryRunner {
public:
    using Handler = std::function<void(const trelix::Value& rows)>;
    using FailureHandler = std::function<void()>;

    virtual ~QueryRunner() = default;
    virtual void setSuccessHandler(Handler handler) = 0;
    virtual void runQuery(const std::string& sql) = 0;

    // Runs `sql` with its own handlers: the rows go to onRows, a failed statement calls onFailure.
    // Runners that cannot report failures hand over the rows only.
    virtual void runQueryWith(const std::string& sql, Handler onRows, FailureHandler onFailure) {
        (void)onFailure;
        setSuccessHandler(std::move(onRows));
        runQuery(sql);
    }

    // runQueryWith for a statement with named parameters, each value bound to the parameter of its
    // key ("@text"). A runner that cannot bind fails such a query rather than write a value into
    // the text.
    virtual void runBoundQuery(const std::string& sql, const trelix::Object& parameters, Handler onRows,
                               FailureHandler onFailure) {
        if (!parameters.empty()) {
            if (onFailure)
                onFailure();
            return;
        }
        runQueryWith(sql, std::move(onRows), std::move(onFailure));
    }
};

} // namespace pelmora
