// The two searches on the shipped content database, on the engine as the database layer runs a
// statement (prepared, the text bound, every row stepped, per call), for a few typed texts, beside
// the plain list of all products of the catalogue's last level as the baseline, with their ratio.

#include "pelmora/model/Query.h"
#include "support/MedianReporter.h"
#include "trelix/sqlite/SQLiteTextFunctions.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

// Opens the database on the first call and keeps the result in a static for the rest of the
// process. A failed open is kept too, as nullptr, so later calls return null without trying again,
// and callers must test for it before running a statement.
sqlite3* database() {
    static sqlite3* db = [] {
        sqlite3* opened = nullptr;
        if (sqlite3_open_v2(PELMORA_BUILD_DIR "/assets/vrk.sqlite", &opened, SQLITE_OPEN_READONLY, nullptr) !=
                SQLITE_OK ||
            !trelix::SQLiteTextFunctions::registerOn(opened)) {
            std::fprintf(stderr, "cannot open the shipped content database\n");
            // SQLite usually hands back a connection even when opening fails, so it has to be
            // closed here as well; closing a null one does nothing.
            sqlite3_close(opened);
            return static_cast<sqlite3*>(nullptr);
        }
        return opened;
    }();
    return db;
}

// Runs the statement once; the number of rows, or -1 on failure.
int run(const pelmora::BoundQuery& query) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(database(), query.sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
        return -1;
    // SQLITE_TRANSIENT makes SQLite take its own copy of the text, which is needed because the
    // string from toText() may be gone before the first step.
    for (const auto& [name, value] : query.parameters)
        sqlite3_bind_text(st, sqlite3_bind_parameter_index(st, name.c_str()), value.toText().c_str(), -1,
                          SQLITE_TRANSIENT);
    int rows = 0;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        // Fetching the second column as text makes each row cost a read, and DoNotOptimize keeps
        // the unused result from being dropped.
        benchmark::DoNotOptimize(sqlite3_column_text(st, 1));
        ++rows;
    }
    sqlite3_finalize(st);
    // The loop ends on any code but SQLITE_ROW, so only SQLITE_DONE proves that the rows were read
    // to the end; an error midway gives -1, not a partial count.
    return rc == SQLITE_DONE ? rows : -1;
}

// The position in this list is the benchmark argument: eachText registers 0 to 3, and main uses
// the same index to find and label the results, so 2 stands for "vitavez nectar".
const std::vector<std::string> texts = {"renal", "diabetico", "vitavez nectar", "xarope"};

void measure(benchmark::State& state, const pelmora::BoundQuery& query) {
    if (!database()) {
        state.SkipWithError("no content database");
        return;
    }
    int rows = 0;
    for (auto _ : state)
        rows = run(query);
    if (rows < 0)
        state.SkipWithError(sqlite3_errmsg(database()));
    state.counters["rows"] = rows;
}

void BM_AllProducts(benchmark::State& state) {
    measure(state, {pelmora::Query::getAllProducts(), {}});
}
void BM_SearchProducts(benchmark::State& state) {
    measure(state, pelmora::Query::searchProducts(texts[static_cast<std::size_t>(state.range(0))]));
}
void BM_SearchRecipes(benchmark::State& state) {
    measure(state, pelmora::Query::searchRecipes(texts[static_cast<std::size_t>(state.range(0))]));
}

void eachText(benchmark::internal::Benchmark* b) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        b->Arg(static_cast<int>(i));
    b->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_AllProducts)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SearchProducts)->Apply(eachText);
BENCHMARK(BM_SearchRecipes)->Apply(eachText);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // This benchmark has no argument, so nothing follows the slash in its key, unlike
    // "BM_SearchRecipes/2". Without a baseline time, no ratios are printed.
    const auto baseline = reporter.times.find("BM_AllProducts/");
    if (baseline != reporter.times.end()) {
        std::printf("all products (baseline): %.1f us\n", baseline->second);
        for (const char* kind : {"BM_SearchProducts", "BM_SearchRecipes"})
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const auto found = reporter.times.find(std::string(kind) + "/" + std::to_string(i));
                // A search without a recorded time is passed over. Adding 3 to the name skips
                // "BM_", so "BM_SearchProducts" prints as "SearchProducts".
                if (found != reporter.times.end())
                    std::printf("%s \"%s\": %.1f us, ratio %.2f to the baseline\n", kind + 3,
                                texts[i].c_str(), found->second, found->second / baseline->second);
            }
    }
    benchmark::Shutdown();
    return 0;
}
