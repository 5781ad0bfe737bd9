#pragma once

#include "pelmora/control/QueryRunner.h"
#include "pelmora/model/BoundQuery.h"

#include <functional>
#include <string>

class QObject;

namespace pelmora {

// The one way a screen reads the content database: the handlers and the query go in one call, the
// answer is dropped when the object that asked is gone (the menu deletes screens while rows may be
// on their way), and the caller learns when the query has finished or failed.
class GuardedQuery {
public:
    enum class Outcome { Finished, Failed };
    // The rows as a list; a query that finds nothing hands an empty list.
    using Rows = std::function<void(const trelix::Value& rows)>;
    using Done = std::function<void(Outcome outcome)>;

    GuardedQuery() = delete;

    // Runs `sql` on the program's database handle. While `owner` lives, a success calls onRows and
    // then onDone(Finished); a failure calls onDone(Failed) alone. Once `owner` is gone nothing is
    // called. An empty query is a failure, reported from the run loop.
    static void run(QObject* owner, const std::string& sql, Rows onRows, Done onDone = {});
    // The same on another runner (tests).
    static void run(QueryRunner& runner, QObject* owner, const std::string& sql, Rows onRows,
                    Done onDone = {});
    // The same for a statement with parameters, which the layer binds.
    static void run(QObject* owner, const BoundQuery& query, Rows onRows, Done onDone = {});
    static void run(QueryRunner& runner, QObject* owner, const BoundQuery& query, Rows onRows,
                    Done onDone = {});
};

} // namespace pelmora
