// Start-up to the first painted frame: the application (normal start and first start, on phone and
// tablet) against an empty Qt Widgets window of the same size, in paired runs. Each program prints
// the monotonic time of its first frame; the time from the spawn to that moment is compared, run by
// run, with the empty window's time of the same round. Peak memory is the most each program held
// resident up to its first frame (it prints that too), and, apart, up to its exit. The figures are
// printed; nothing is asserted.
//
//   bench_StartupBench [--runs N] [--device phone|tablet]

#include "support/BenchStorage.h"
#include "support/ChildProcess.h"
#include "support/Spread.h"
#include "support/StartupOptions.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// A child that shows no frame within this time is ended and its run counted as failed.
constexpr int childTimeoutMs = 30000;

struct Sample {
    double ms = 0.0;        // spawn to the first frame
    double peakMiB = 0;     // maximum resident size up to the first frame
    double exitPeakMiB = 0; // maximum resident size up to the exit, quitting included
};

class Environment {
public:
    explicit Environment(const fs::path& root) {
        for (char** e = environ; *e; ++e)
            vars_.emplace_back(*e);
        // No test or benchmark touches the real settings, fonts cache or runtime folder.
        set("QT_QPA_PLATFORM", "offscreen");
        set("HOME", (root / "home").string());
        set("XDG_CONFIG_HOME", (root / "config").string());
        set("XDG_DATA_HOME", (root / "data").string());
        set("XDG_CACHE_HOME", (root / "cache").string());
        set("XDG_RUNTIME_DIR", (root / "runtime").string());
        for (const char* dir : {"home", "config", "data", "cache", "runtime"})
            fs::create_directories(root / dir);
        fs::permissions(root / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    }
    const std::vector<std::string>& vars() const { return vars_; }

private:
    void set(const std::string& name, const std::string& value) {
        const std::string prefix = name + "=";
        std::erase_if(vars_, [&](const std::string& v) { return v.rfind(prefix, 0) == 0; });
        vars_.push_back(prefix + value);
    }
    std::vector<std::string> vars_;
};

// Runs the program until it exits; its first-frame line gives the time.
std::optional<Sample> runOnce(std::vector<std::string> args, const Environment& env) {
    const std::string program = args.front();
    std::optional<bench::Child> child = bench::spawnChild(std::move(args), env.vars());
    if (!child)
        return std::nullopt;
    const std::int64_t spawned = child->spawnedNs;
    std::string text;
    rusage usage{};
    const bool exited =
        bench::finishChild(*child, text, spawned + std::int64_t{childTimeoutMs} * 1000000, &usage);
    const std::optional<std::int64_t> frame = bench::firstFrameOf(text);
    if (!frame || !exited) {
        std::fprintf(stderr, "%s did not report a first frame\n", program.c_str());
        return std::nullopt;
    }
    const std::string peakKey = "peak-resident-kib ";
    const std::size_t peakAt = text.find(peakKey);
    const double exitPeak = static_cast<double>(usage.ru_maxrss) / 1024.0;
    const double peak =
        peakAt == std::string::npos
            ? exitPeak
            : static_cast<double>(std::strtoll(text.c_str() + peakAt + peakKey.size(), nullptr, 10)) / 1024.0;
    return Sample{static_cast<double>(*frame - spawned) / 1.0e6, peak > 0 ? peak : exitPeak, exitPeak};
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<bench::StartupOptions> options = bench::parseStartupOptions(argc, argv, 21);
    if (!options)
        return 2;
    const int runs = options->runs;
    const std::vector<bench::Device>& devices = options->devices;
    const std::optional<fs::path> made = bench::makeTempRoot("/tmp/pelmora-startup-bench");
    if (!made)
        return 1;
    const fs::path root = *made;
    Environment env(root);
    const fs::path normal = root / "normal";
    bench::prepareNormalStorage(normal, PELMORA_SHIPPED_DB);

    enum Kind { Empty, Normal, First };
    const char* kindNames[] = {"empty window", "normal start", "first start"};
    auto command = [&](const bench::Device& d, Kind kind, int round) -> std::vector<std::string> {
        if (kind == Empty)
            return {EMPTY_WINDOW_EXE, "--size", d.size};
        fs::path storage = normal;
        if (kind == First) {
            storage = root / ("first-" + d.name + "-" + std::to_string(round));
            fs::remove_all(storage);
            fs::create_directories(storage);
        }
        return {PELMORA_EXE, "--device", d.name, "--storage", storage.string(), "--quit-on-first-frame"};
    };

    // samples[device][kind], one entry per round; a round with a failed run is left out entirely.
    std::map<std::string, std::vector<std::vector<Sample>>> samples;
    int failed = 0;
    for (int round = -1; round < runs; ++round) { // round -1 warms caches and the working copy
        for (const bench::Device& d : devices) {
            Sample got[3];
            bool ok = true;
            for (int k = 0; k < 3 && ok; ++k) {
                // The order turns from round to round, so a drift of the machine favours no program.
                const Kind kind = static_cast<Kind>((k + std::max(round, 0)) % 3);
                const std::optional<Sample> s = runOnce(command(d, kind, round), env);
                ok = s.has_value();
                if (ok)
                    got[kind] = *s;
            }
            fs::remove_all(root / ("first-" + d.name + "-" + std::to_string(round)));
            if (!ok) {
                ++failed;
                continue;
            }
            if (round >= 0)
                samples[d.name].push_back({got[0], got[1], got[2]});
        }
    }

    std::printf("Start-up to the first painted frame, offscreen, %d paired rounds%s\n", runs,
                failed ? " (some rounds failed and are left out)" : "");
    std::printf("figures: median (min-max) over the rounds; ratios are taken within each round\n\n");
    for (const bench::Device& d : devices) {
        const auto& rounds = samples[d.name];
        if (rounds.empty())
            continue;
        std::vector<double> time[3], peak[3], toEmpty[3], peakToEmpty[3], exitPeakToEmpty[3], firstToNormal;
        for (const auto& r : rounds) {
            for (int k = 0; k < 3; ++k) {
                time[k].push_back(r[k].ms);
                peak[k].push_back(r[k].peakMiB);
                toEmpty[k].push_back(r[k].ms / r[Empty].ms);
                peakToEmpty[k].push_back(r[k].peakMiB / r[Empty].peakMiB);
                exitPeakToEmpty[k].push_back(r[k].exitPeakMiB / r[Empty].exitPeakMiB);
            }
            firstToNormal.push_back(r[First].ms / r[Normal].ms);
        }
        for (int k = 0; k < 3; ++k) {
            std::printf("%-6s %-12s  time %-26s peak %s", d.name.c_str(), kindNames[k],
                        bench::show(bench::spreadOf(time[k]), " ms", 1).c_str(),
                        bench::show(bench::spreadOf(peak[k]), " MiB", 1).c_str());
            if (k != Empty)
                std::printf("\n%-20s  time / empty window %-22s peak / empty window %s", "",
                            bench::show(bench::spreadOf(toEmpty[k]), "x", 2).c_str(),
                            bench::show(bench::spreadOf(peakToEmpty[k]), "x", 2).c_str());
            if (k != Empty)
                std::printf("\n%-20s  peak to the exit / empty window %s", "",
                            bench::show(bench::spreadOf(exitPeakToEmpty[k]), "x", 2).c_str());
            if (k == First)
                std::printf("\n%-20s  time / normal start %s", "",
                            bench::show(bench::spreadOf(firstToNormal), "x", 2).c_str());
            std::printf("\n");
        }
        std::printf("\n");
    }
    fs::remove_all(root);
    return failed == runs * static_cast<int>(devices.size()) ? 1 : 0;
}
