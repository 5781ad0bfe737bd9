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

} // namespace pelmora
