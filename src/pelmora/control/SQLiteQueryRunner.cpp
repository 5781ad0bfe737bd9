#include "pelmora/control/SQLiteQueryRunner.h"

#include "trelix/sqlite/SQLite.h"

namespace pelmora {

SQLiteQueryRunner::SQLiteQueryRunner(const std::string& path) : db_(trelix::SQLite::getInstance(path)) {}

void SQLiteQueryRunner::setSuccessHandler(Handler handler) {
    db_.successHandler = std::move(handler);
}

void SQLiteQueryRunner::runQuery(const std::string& sql) {
    db_.runQuery(sql);
}

void SQLiteQueryRunner::runQueryWith(const std::string& sql, Handler onRows, FailureHandler onFailure) {
    runBoundQuery(sql, {}, std::move(onRows), std::move(onFailure));
}

void SQLiteQueryRunner::runBoundQuery(const std::string& sql, const trelix::Object& parameters,
                                      Handler onRows, FailureHandler onFailure) {
    // Every statement copies the layer's error handler when it is made, so the statement made here
    // keeps this one and the layer's own comes back for the next.
    trelix::SQLite::ErrorHandler previous = db_.errorHandler;
    db_.errorHandler = [onFailure = std::move(onFailure)](const trelix::SQLiteLog&) {
        if (onFailure)
            onFailure();
    };
    db_.successHandler = std::move(onRows);
    if (parameters.empty())
        db_.runQuery(sql);
    else
        db_.runBoundQuery(sql, parameters);
    db_.errorHandler = std::move(previous);
}

} // namespace pelmora
