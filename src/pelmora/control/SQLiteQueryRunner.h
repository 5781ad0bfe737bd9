#pragma once

#include "pelmora/control/QueryRunner.h"

namespace trelix {
class SQLite;
}

namespace pelmora {

// The database layer's instance for one file, seen as the application's query runner.
class SQLiteQueryRunner : public QueryRunner {
public:
    // Opens (or finds) the layer's instance for the path.
    explicit SQLiteQueryRunner(const std::string& path);

    void setSuccessHandler(Handler handler) override;
    void runQuery(const std::string& sql) override;
    void runQueryWith(const std::string& sql, Handler onRows, FailureHandler onFailure) override;
    void runBoundQuery(const std::string& sql, const trelix::Object& parameters, Handler onRows,
                       FailureHandler onFailure) override;

private:
    trelix::SQLite& db_;
};

} // namespace pelmora
