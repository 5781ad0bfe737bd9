/*
 * Runs a query for a screen and guards its answer. The overloads funnel into the last one, which
 * wraps both handlers in one shared report closure; the runner's success and failure callbacks
 * both end there. That closure tests the owner and a shared answered flag before it calls
 * anything, so late or second reports fall away.
 */
#include "pelmora/control/GuardedQuery.h"

#include "pelmora/control/DatabaseHandle.h"
#include "trelix/util/RunLoop.h"

#include <QObject>
#include <QPointer>
#include <memory>

namespace pelmora {

void GuardedQuery::run(QObject* owner, const std::string& sql, Rows onRows, Done onDone) {
    run(DatabaseHandle::shared(), owner, sql, std::move(onRows), std::move(onDone));
}

void GuardedQuery::run(QueryRunner& runner, QObject* owner, const std::string& sql, Rows onRows,
                       Done onDone) {
    run(runner, owner, BoundQuery{sql, {}}, std::move(onRows), std::move(onDone));
}

void GuardedQuery::run(QObject* owner, const BoundQuery& query, Rows onRows, Done onDone) {
    run(DatabaseHandle::shared(), owner, query, std::move(onRows), std::move(onDone));
}

void GuardedQuery::run(QueryRunner& runner, QObject* owner, const BoundQuery& query, Rows onRows,
                       Done onDone) {
    // The guard turns null when the owner is destroyed. A null owner therefore means that no
    // handler is called at all.
    QPointer<QObject> guard(owner);
    // One answer per query, whichever of the layer's two reports comes first.
    auto answered = std::make_shared<bool>(false);
    // A null pointer stands for failure, while a null Value behind a valid pointer is a success
    // without rows. The flag is set before the handlers run, so a report arriving from inside them
    // is ignored.
    auto report = [guard, answered, onRows = std::move(onRows),
                   onDone = std::move(onDone)](const trelix::Value* rows) {
        if (*answered || !guard)
            return;
        *answered = true;
        if (rows && onRows)
            onRows(rows->isNull() ? trelix::Value(trelix::List{}) : *rows);
        // The rows' handler may have deleted the owner.
        if (guard && onDone)
            onDone(rows ? Outcome::Finished : Outcome::Failed);
    };
    auto shared = std::make_shared<decltype(report)>(std::move(report));
    if (query.sql.empty()) {
        // The layer would make no statement and never answer.
        trelix::RunLoop::current().post([shared] { (*shared)(nullptr); });
        return;
    }
    auto deliver = [shared](const trelix::Value& rows) { (*shared)(&rows); };
    auto fail = [shared] { (*shared)(nullptr); };
    if (query.parameters.empty())
        runner.runQueryWith(query.sql, std::move(deliver), std::move(fail));
    else
        runner.runBoundQuery(query.sql, query.parameters, std::move(deliver), std::move(fail));
}

} // namespace pelmora
