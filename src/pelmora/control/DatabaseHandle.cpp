#include "pelmora/control/DatabaseHandle.h"

namespace pelmora {

DatabaseHandle& DatabaseHandle::shared() {
    static DatabaseHandle handle;
    return handle;
}

void DatabaseHandle::attach(std::shared_ptr<QueryRunner> runner) {
    if (runner_ || !runner)
        return;
    runner_ = std::move(runner);
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (Waiting& query : waiting) {
        if (query.own) {
            runner_->runBoundQuery(query.sql, query.parameters, std::move(query.handler),
                                   std::move(query.onFailure));
            continue;
        }
        if (query.handler)
            runner_->setSuccessHandler(std::move(query.handler));
        runner_->runQuery(query.sql);
    }
    // A handler set while closed but not yet used by a query stays pending for the next one.
    if (pending_)
        runner_->setSuccessHandler(std::move(pending_));
    pending_ = nullptr;
}

void DatabaseHandle::setSuccessHandler(Handler handler) {
    if (runner_)
        runner_->setSuccessHandler(std::move(handler));
    else
        pending_ = std::move(handler);
}

void DatabaseHandle::runQuery(const std::string& sql) {
    if (runner_) {
        runner_->runQuery(sql);
        return;
    }
    // Like the layer, an empty query takes no handler: it stays pending for the next one. A query of
    // blanks is a statement to the layer and takes its handler, so it waits like any other.
    if (sql.empty())
        return;
    waiting_.push_back({std::move(pending_), sql, false, {}, {}});
    pending_ = nullptr;
}

void DatabaseHandle::runQueryWith(const std::string& sql, Handler onRows, FailureHandler onFailure) {
    if (runner_) {
        runner_->runQueryWith(sql, std::move(onRows), std::move(onFailure));
        return;
    }
    waiting_.push_back({std::move(onRows), sql, true, std::move(onFailure), {}});
}

void DatabaseHandle::runBoundQuery(const std::string& sql, const trelix::Object& parameters, Handler onRows,
                                   FailureHandler onFailure) {
    if (runner_) {
        runner_->runBoundQuery(sql, parameters, std::move(onRows), std::move(onFailure));
        return;
    }
    waiting_.push_back({std::move(onRows), sql, true, std::move(onFailure), parameters});
}

void DatabaseHandle::resetForTests() {
    runner_.reset();
    pending_ = nullptr;
    waiting_.clear();
}

} // namespace pelmora
