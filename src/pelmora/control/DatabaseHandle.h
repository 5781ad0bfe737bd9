#pragma once

#include "pelmora/control/QueryRunner.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pelmora {

// The program-wide handle of the content database. Until the working copy is open, queries are
// kept in order with the handler that was set for each and run, in that order, once it opens.
class DatabaseHandle : public QueryRunner {
public:
    DatabaseHandle() = default;

    // The one handle of the process.
    static DatabaseHandle& shared();

    bool isOpen() const { return runner_ != nullptr; }
    // Attaches the opened query runner (once; later calls are ignored) and runs the waiting queries.
    void attach(std::shared_ptr<QueryRunner> runner);

    void setSuccessHandler(Handler handler) override;
    void runQuery(const std::string& sql) override;
    void runQueryWith(const std::string& sql, Handler onRows, FailureHandler onFailure) override;
    void runBoundQuery(const std::string& sql, const trelix::Object& parameters, Handler onRows,
                       FailureHandler onFailure) override;

    std::size_t waitingQueries() const { return waiting_.size(); }

    // Forgets the runner and the waiting queries (tests only).
    void resetForTests();

private:
    std::shared_ptr<QueryRunner> runner_;
    Handler pending_;
    struct Waiting {
        Handler handler;
        std::string sql;
        // Set for queries that carry their own handlers (runQueryWith).
        bool own = false;
        FailureHandler onFailure;
        trelix::Object parameters;
    };
    std::vector<Waiting> waiting_;
};

} // namespace pelmora
