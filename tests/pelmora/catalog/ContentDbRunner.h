#pragma once

#include "pelmora/control/QueryRunner.h"
#include "pelmora/model/BoundQuery.h"

#include <QVariantList>
#include <deque>
#include <string>
#include <utility>

struct sqlite3;

namespace pelmora::test {

// A query runner on a real content database, answering like the database layer but on the test's
// command: queries wait until drain(), a query without rows hands null, and a query marked to fail
// never reaches its handler. It counts the statements it ran. Its connection has the layer's SQL
// functions, and parameters are bound as the layer binds them.
class ContentDbRunner : public QueryRunner {
public:
    // The shipped content database of the build tree, opened read-only.
    ContentDbRunner();
    explicit ContentDbRunner(const std::string& path);
    ~ContentDbRunner() override;
    ContentDbRunner(const ContentDbRunner&) = delete;
    ContentDbRunner& operator=(const ContentDbRunner&) = delete;

    bool isOpen() const { return db_ != nullptr; }

    void setSuccessHandler(Handler handler) override { pending_ = std::move(handler); }
    void runQuery(const std::string& sql) override;
    void runQueryWith(const std::string& sql, Handler onRows, FailureHandler onFailure) override;
    void runBoundQuery(const std::string& sql, const trelix::Object& parameters, Handler onRows,
                       FailureHandler onFailure) override;

    // Runs the waiting queries in order, also those their handlers issue; returns how many ran.
    int drain();
    std::size_t waiting() const { return queue_.size(); }

    // The rows of a query at once (null when it finds none), and the same as Qt records.
    trelix::Value rowsOf(const std::string& sql, const trelix::Object& parameters = {});
    QVariantList items(const std::string& sql);
    QVariantList items(const BoundQuery& query);
    static QVariantList itemsOf(const trelix::Value& rows);

    // The next statement that runs fails: its handler is not called, its failure handler is.
    bool failNext = false;
    int statements = 0;
    // Of those, the statements that came through runQuery (the screens' own).
    int queued = 0;
    std::vector<std::string> ran;

private:
    sqlite3* db_ = nullptr;
    Handler pending_;
    struct Waiting {
        std::string sql;
        Handler onRows;
        FailureHandler onFailure;
        trelix::Object parameters;
    };
    std::deque<Waiting> queue_;
};

} // namespace pelmora::test
