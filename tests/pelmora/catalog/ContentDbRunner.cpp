/*
 * Queues SQL together with its handlers and executes it on a read-only SQLite connection once the
 * test drains the queue. The run methods append to one queue, and drain() takes entries from its
 * front, lets rowsOf() execute them and passes the rows on. Calling rowsOf() or items() directly
 * skips that queue, so such a query runs ahead of those still waiting. Both routes add to the same
 * statement count and SQL log.
 */
#include "ContentDbRunner.h"

#include "trelix/sqlite/SQLiteTextFunctions.h"

#include <QString>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace pelmora::test {

ContentDbRunner::ContentDbRunner() : ContentDbRunner(PELMORA_BUILD_DIR "/assets/vrk.sqlite") {}

// SQLite can hand back a handle even when opening fails, so both failures close it. A null db_
// then marks the runner as not open, and rowsOf() tests for that.
ContentDbRunner::ContentDbRunner(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        !trelix::SQLiteTextFunctions::registerOn(db_)) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

ContentDbRunner::~ContentDbRunner() {
    sqlite3_close(db_);
}

void ContentDbRunner::runQuery(const std::string& sql) {
    queue_.push_back({sql, std::move(pending_), {}, {}});
    // A handler set beforehand serves one runQuery() only; the move alone does not promise to
    // leave pending_ empty.
    pending_ = nullptr;
}

void ContentDbRunner::runQueryWith(const std::string& sql, Handler onRows, FailureHandler onFailure) {
    queue_.push_back({sql, std::move(onRows), std::move(onFailure), {}});
}

void ContentDbRunner::runBoundQuery(const std::string& sql, const trelix::Object& parameters, Handler onRows,
                                    FailureHandler onFailure) {
    queue_.push_back({sql, std::move(onRows), std::move(onFailure), parameters});
}

int ContentDbRunner::drain() {
    int n = 0;
    while (!queue_.empty()) {
        // The entry leaves the queue before its handler runs, so the handler can queue more and
        // the same loop reaches them: one query whose handler issues two makes drain() return 3.
        Waiting next = std::move(queue_.front());
        queue_.pop_front();
        ++n;
        ++queued;
        if (failNext) {
            // Cleared before the failure handler is called, so a query issued from there runs
            // normally. rowsOf() is skipped, hence the bookkeeping here.
            failNext = false;
            ++statements;
            ran.push_back(next.sql);
            if (next.onFailure)
                next.onFailure();
            continue;
        }
        const trelix::Value rows = rowsOf(next.sql, next.parameters);
        if (next.onRows)
            next.onRows(rows);
    }
    return n;
}

trelix::Value ContentDbRunner::rowsOf(const std::string& sql, const trelix::Object& parameters) {
    ++statements;
    ran.push_back(sql);
    trelix::List list;
    sqlite3_stmt* st = nullptr;
    if (!db_ || sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << (db_ ? sqlite3_errmsg(db_) : "no database") << "\n  in: " << sql;
        return {};
    }
    for (const auto& [name, value] : parameters) {
        // SQLite numbers parameters from 1 and gives 0 for an unknown name; names must include
        // their prefix, such as the colon. Values are bound as text, and SQLITE_TRANSIENT makes
        // SQLite copy the temporary string.
        const int index = sqlite3_bind_parameter_index(st, name.c_str());
        EXPECT_GT(index, 0) << "no parameter " << name << " in: " << sql;
        if (index > 0)
            sqlite3_bind_text(st, index, value.toText().c_str(), -1, SQLITE_TRANSIENT);
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
        trelix::Object row;
        for (int i = 0; i < sqlite3_column_count(st); ++i) {
            const std::string name = sqlite3_column_name(st, i);
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_INTEGER:
                row.set(name, static_cast<std::int64_t>(sqlite3_column_int64(st, i)));
                break;
            case SQLITE_FLOAT:
                row.set(name, sqlite3_column_double(st, i));
                break;
            case SQLITE_NULL:
                row.set(name, trelix::Value());
                break;
            default:
                row.set(name, std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, i))));
            }
        }
        list.emplace_back(std::move(row));
    }
    sqlite3_finalize(st);
    // The layer hands nothing for an empty result.
    return list.empty() ? trelix::Value() : trelix::Value(std::move(list));
}

QVariantList ContentDbRunner::items(const std::string& sql) {
    return itemsOf(rowsOf(sql));
}

QVariantList ContentDbRunner::items(const BoundQuery& query) {
    return itemsOf(rowsOf(query.sql, query.parameters));
}

// Null rows become an empty list. A NULL cell keeps its key with an invalid QVariant, and the map
// orders keys by name, not by selected column.
QVariantList ContentDbRunner::itemsOf(const trelix::Value& rows) {
    QVariantList out;
    if (!rows.isList())
        return out;
    for (const trelix::Value& row : rows.list()) {
        QVariantMap record;
        for (const auto& [name, value] : row.object()) {
            QVariant v;
            if (value.isInt())
                v = QVariant::fromValue<qint64>(value.toInt());
            else if (value.isReal())
                v = value.toDouble();
            else if (value.isText())
                v = QString::fromStdString(value.text());
            record.insert(QString::fromStdString(name), v);
        }
        out << record;
    }
    return out;
}

} // namespace pelmora::test
