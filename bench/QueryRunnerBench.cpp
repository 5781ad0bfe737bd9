// The query runner against the engine itself: the same four-column select of 30 and of 1,000 rows,
// once through SQLite::runQuery in asynchronous mode (until the handler has the rows), once
// prepared and stepped directly on the C API into the same kind of row values, and once that same
// engine call made on a bare second thread, which shows what the hand-off between threads costs
// on the machine by itself.

#include "support/MedianReporter.h"
#include "trelix/sqlite/SQLite.h"
#include "trelix/sqlite/SQLiteEvent.h"
#include "trelix/util/RunLoop.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <sqlite3.h>
#include <string>
#include <thread>
#include <unistd.h>

using namespace trelix;

namespace {

// Both sides are timed from the start of the query until the rows are in hand; freeing the rows
// afterwards is left out of both.
using Clock = std::chrono::steady_clock;

// Runs posted calls on the benchmark's thread, waking on a condition variable (no polling).
class WaitingRunLoop : public RunLoop {
public:
    void post(Callback call) override {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            queue_.push_back(std::move(call));
        }
        posted_.notify_one();
    }
    TimerId startTimer(int, Callback) override { return 0; }
    void cancelTimer(TimerId) override {}
    TickId subscribeTick(Callback) override { return 0; }
    void unsubscribeTick(TickId) override {}
    double now() const override {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    // Runs posted calls until the flag is set or a failure is recorded.
    void runUntil(const bool& done, const std::string& failure = std::string()) {
        while (!done && failure.empty()) {
            Callback call;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                posted_.wait(lock, [this] { return !queue_.empty(); });
                call = std::move(queue_.front());
                queue_.pop_front();
            }
            call();
        }
    }

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<Callback> queue_;
};

WaitingRunLoop& runLoop() {
    static WaitingRunLoop loop;
    return loop;
}

std::string databasePath() {
    static const std::string path = [] {
        // One directory per process, so two runs at once do not remove each other's file.
        const auto dir = std::filesystem::temp_directory_path() /
                         ("pelmora-query-runner-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return (dir / "bench.sqlite").string();
    }();
    return path;
}

// The layer's instance on the benchmark file, with its setup done and 1,000 product rows in place.
SQLite& layer() {
    static SQLite& db = [&]() -> SQLite& {
        RunLoop::setCurrent(&runLoop());
        SQLite& d = SQLite::getInstance(databasePath());
        int loads = 0;
        bool setUp = false;
        d.addEventListener(SQLiteEvent::ON_LOADED_PROCEDURES, [&](const Event&) { setUp = ++loads == 2; });
        runLoop().runUntil(setUp);
        d.runQuery("CREATE TABLE product (id INTEGER PRIMARY KEY, label TEXT, kcal REAL, prot REAL)");
        d.begin();
        d.storeProcedure("addProduct",
                         "INSERT INTO product (label, kcal, prot) VALUES (@label, @kcal, @prot)");
        for (int i = 0; i < 1000; ++i)
            d.callProcedure("addProduct", Object{{"label", "Fórmula enteral " + std::to_string(i)},
                                                 {"kcal", 1.0 + i / 1000.0},
                                                 {"prot", 40.0 + i % 17}});
        bool committed = false;
        d.commit([&] { committed = true; });
        runLoop().runUntil(committed);
        return d;
    }();
    return db;
}

std::string selectOf(std::int64_t rows) {
    return "SELECT id, label, kcal, prot FROM product ORDER BY id LIMIT " + std::to_string(rows);
}

void BM_RunQuery(benchmark::State& state) {
    SQLite& db = layer();
    const std::string sql = selectOf(state.range(0));
    std::size_t received = 0;
    std::string failure;
    // A failed query ends the run with its message instead of leaving the loop waiting for rows.
    db.errorHandler = [&](const SQLiteLog& log) {
        failure = log.sqlError ? log.sqlError->details() : "the query failed";
    };
    for (auto _ : state) {
        bool done = false;
        Clock::time_point handed;
        const auto start = Clock::now();
        db.successHandler = [&](const Value& rows) {
            handed = Clock::now();
            received = rows.isList() ? rows.list().size() : 0;
            done = true;
        };
        db.runQuery(sql);
        runLoop().runUntil(done, failure);
        if (!failure.empty())
            break;
        state.SetIterationTime(std::chrono::duration<double>(handed - start).count());
    }
    db.errorHandler = nullptr;
    if (!failure.empty())
        state.SkipWithError(failure.c_str());
    else if (received != static_cast<std::size_t>(state.range(0)))
        state.SkipWithError("the handler did not get every row");
}

Value columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return Value(static_cast<std::int64_t>(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return Value(sqlite3_column_double(statement, column));
    case SQLITE_TEXT:
        return Value(std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                 static_cast<std::size_t>(sqlite3_column_bytes(statement, column))));
    default:
        return Value();
    }
}

// The select stepped on the C API into row values, as a plain caller of the engine would.
List engineRows(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr);
    const int columns = sqlite3_column_count(statement);
    std::vector<std::string> names;
    for (int c = 0; c < columns; ++c)
        names.emplace_back(sqlite3_column_name(statement, c));
    List rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        Object row;
        for (int c = 0; c < columns; ++c)
            row.set(names[static_cast<std::size_t>(c)], columnValue(statement, c));
        rows.emplace_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return rows;
}

sqlite3* openEngine() {
    layer();
    sqlite3* db = nullptr;
    sqlite3_open_v2(databasePath().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
    return db;
}

void BM_Engine(benchmark::State& state) {
    sqlite3* db = openEngine();
    const std::string sql = selectOf(state.range(0));
    std::size_t received = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        List rows = engineRows(db, sql);
        received = rows.size();
        benchmark::DoNotOptimize(rows);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    sqlite3_close_v2(db);
    if (received != static_cast<std::size_t>(state.range(0)))
        state.SkipWithError("the engine did not give every row");
}

// What a hand-off between two threads costs on this machine by itself: the same engine call made
// on a bare thread that waits awake for each job, as the layer's worker does, and posts the rows to
// the same run loop. The thread frees the previous rows before the next call, as the worker does.
class EngineThread {
public:
    EngineThread(sqlite3* db, std::string sql) : db_(db), sql_(std::move(sql)), thread_([this] { run(); }) {}
    ~EngineThread() {
        stop_.store(true, std::memory_order_release);
        thread_.join();
    }
    EngineThread(const EngineThread&) = delete;
    EngineThread& operator=(const EngineThread&) = delete;

    // Starts one call; the posted completion calls `done` with the number of rows.
    void request(std::function<void(std::size_t)> done) {
        done_ = std::move(done);
        handed_.fetch_add(1, std::memory_order_release);
    }

private:
    void run() {
        std::uint64_t taken = 0;
        for (;;) {
            while (handed_.load(std::memory_order_acquire) == taken) {
                if (stop_.load(std::memory_order_acquire))
                    return;
                std::this_thread::yield();
            }
            ++taken;
            while (!rows_.empty()) // last first, as the worker frees
                rows_.pop_back();
            rows_ = engineRows(db_, sql_);
            // The loop thread reads the rows before it hands over the next call.
            runLoop().post([this] { done_(rows_.size()); });
        }
    }

    sqlite3* db_;
    std::string sql_;
    List rows_;
    std::function<void(std::size_t)> done_;
    std::atomic<std::uint64_t> handed_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

void BM_EngineOnThread(benchmark::State& state) {
    sqlite3* db = openEngine();
    std::size_t received = 0;
    {
        EngineThread engine(db, selectOf(state.range(0)));
        for (auto _ : state) {
            bool done = false;
            Clock::time_point handed;
            const auto start = Clock::now();
            engine.request([&](std::size_t rows) {
                handed = Clock::now();
                received = rows;
                done = true;
            });
            runLoop().runUntil(done);
            state.SetIterationTime(std::chrono::duration<double>(handed - start).count());
        }
    }
    sqlite3_close_v2(db);
    if (received != static_cast<std::size_t>(state.range(0)))
        state.SkipWithError("the engine thread did not give every row");
}

// 30 and 1,000 rows; medians of five runs, so a busy machine disturbs the ratio less.
void rowCounts(benchmark::internal::Benchmark* b) {
    b->Arg(30)
        ->Arg(1000)
        ->Unit(benchmark::kMicrosecond)
        ->UseManualTime()
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}
BENCHMARK(BM_RunQuery)->Apply(rowCounts);
BENCHMARK(BM_Engine)->Apply(rowCounts);
BENCHMARK(BM_EngineOnThread)->Apply(rowCounts);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::MedianReporter reporter(true);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* rows : {"30", "1000"}) {
        const auto layerTime = reporter.times.find(std::string("BM_RunQuery/") + rows);
        const auto engineTime = reporter.times.find(std::string("BM_Engine/") + rows);
        if (layerTime == reporter.times.end() || engineTime == reporter.times.end())
            continue;
        std::printf("%5s rows: runQuery %.1f us, engine %.1f us, ratio %.2f\n", rows, layerTime->second,
                    engineTime->second, layerTime->second / engineTime->second);
        const auto threadTime = reporter.times.find(std::string("BM_EngineOnThread/") + rows);
        if (threadTime != reporter.times.end())
            std::printf("%5s rows: engine on a bare thread %.1f us, ratio %.2f to the engine (the hand-off "
                        "alone); runQuery %.2f of it\n",
                        rows, threadTime->second, threadTime->second / engineTime->second,
                        layerTime->second / threadTime->second);
    }
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(databasePath()).parent_path(), ignored);
    return 0;
}
