// Launch to the first pixels on an X display: the application (normal start, phone and tablet) and
// an empty Qt Widgets window of the same size are started in turn on a virtual X server of their
// own, and the time from the spawn to the server's first damage report (the Damage extension, on
// the root window) is taken, round by round, beside the same programs' first frame offscreen. The
// display figure includes what the offscreen one leaves out: connecting to the server, the
// window's creation, mapping and exposure, and the pixels' transfer. Figures are printed; nothing
// is asserted.
//
//   bench_DisplayStartupBench [--runs N] [--device phone|tablet]

#include "support/BenchStorage.h"
#include "support/ChildProcess.h"
#include "support/Spread.h"
#include "support/StartupOptions.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

using bench::firstFrameOf;
using bench::monotonicNs;
using bench::msLeft;

constexpr int childTimeoutMs = 30000;
// The screen is quiet again once no damage has come for this long after a program's exit.
constexpr int quietMs = 40;

std::vector<std::string> baseEnvironment(const fs::path& root) {
    std::vector<std::string> vars;
    const char* drop[] = {
        "QT_QPA_PLATFORM=", "DISPLAY=",         "HOME=",           "XDG_CONFIG_HOME=", "XDG_DATA_HOME=",
        "XDG_CACHE_HOME=",  "XDG_RUNTIME_DIR=", "WAYLAND_DISPLAY="};
    for (char** e = environ; *e; ++e) {
        const std::string v(*e);
        if (std::none_of(std::begin(drop), std::end(drop), [&](const char* d) { return v.rfind(d, 0) == 0; }))
            vars.push_back(v);
    }
    // No run touches the real settings, font cache or runtime folder.
    for (const char* dir : {"home", "config", "data", "cache", "runtime"})
        fs::create_directories(root / dir);
    fs::permissions(root / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    vars.push_back("HOME=" + (root / "home").string());
    vars.push_back("XDG_CONFIG_HOME=" + (root / "config").string());
    vars.push_back("XDG_DATA_HOME=" + (root / "data").string());
    vars.push_back("XDG_CACHE_HOME=" + (root / "cache").string());
    vars.push_back("XDG_RUNTIME_DIR=" + (root / "runtime").string());
    return vars;
}

// A virtual X server on a free display of its own, and a connection that hears of every change of
// the screen's pixels.
class Display {
public:
    bool start(const fs::path& root) {
        int ready[2];
        if (pipe(ready) != 0)
            return false;
        const std::string fd = std::to_string(ready[1]);
        std::vector<std::string> args = {"/usr/bin/Xvfb", "-displayfd", fd,    "-screen", "0",
                                         "1280x1280x24",  "-nolisten",  "tcp", "-noreset"};
        std::vector<char*> argv = bench::pointersTo(args);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> env = baseEnvironment(root);
        std::vector<char*> envp = bench::pointersTo(env);
        const int rc = posix_spawn(&server_, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        if (rc != 0) {
            close(ready[0]);
            std::fprintf(stderr, "cannot start Xvfb: %s\n", std::strerror(rc));
            return false;
        }
        std::string number;
        const std::int64_t deadline = monotonicNs() + std::int64_t{10000} * 1000000;
        for (;;) {
            pollfd p{ready[0], POLLIN, 0};
            if (poll(&p, 1, msLeft(deadline)) <= 0)
                break;
            char c = 0;
            if (read(ready[0], &c, 1) != 1 || c == '\n')
                break;
            number += c;
        }
        close(ready[0]);
        if (number.empty())
            return false;
        name_ = ":" + number;
        connection_ = xcb_connect(name_.c_str(), nullptr);
        if (xcb_connection_has_error(connection_))
            return false;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present) {
            std::fprintf(stderr, "the X server has no Damage extension\n");
            return false;
        }
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1),
                                            nullptr));
        const xcb_window_t screenRoot = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        damage_ = xcb_generate_id(connection_);
        // The root's damage takes in what is drawn into every window on it.
        xcb_damage_create(connection_, damage_, screenRoot, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(connection_);
        return true;
    }

    ~Display() {
        if (connection_)
            xcb_disconnect(connection_);
        if (server_ > 0) {
            kill(server_, SIGTERM);
            int status = 0;
            waitpid(server_, &status, 0);
        }
    }

    const std::string& name() const { return name_; }

    // Forgets what was drawn so far, once nothing has been drawn for a while.
    void settle() {
        for (;;) {
            repair();
            if (!waitForDamage(monotonicNs() + std::int64_t{quietMs} * 1000000))
                return;
        }
    }

    // The moment of the first damage report from now on, or nothing by the deadline.
    std::optional<std::int64_t> firstDamage(std::int64_t deadline) {
        if (waitForDamage(deadline))
            return monotonicNs();
        return std::nullopt;
    }

private:
    void repair() {
        xcb_damage_subtract(connection_, damage_, XCB_NONE, XCB_NONE);
        xcb_flush(connection_);
    }

    bool waitForDamage(std::int64_t deadline) {
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const bool damaged = (event->response_type & 0x7f) == damageEvent_;
                free(event);
                if (damaged)
                    return true;
            }
            pollfd p{xcb_get_file_descriptor(connection_), POLLIN, 0};
            if (poll(&p, 1, msLeft(deadline)) <= 0)
                return false;
        }
    }

    pid_t server_ = 0;
    std::string name_;
    xcb_connection_t* connection_ = nullptr;
    xcb_damage_damage_t damage_ = 0;
    std::uint8_t damageEvent_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    const std::optional<bench::StartupOptions> options = bench::parseStartupOptions(argc, argv, 15);
    if (!options)
        return 2;
    const int runs = options->runs;
    const std::vector<bench::Device>& devices = options->devices;
    const std::optional<fs::path> made = bench::makeTempRoot("/tmp/pelmora-display-bench");
    if (!made)
        return 1;
    const fs::path root = *made;
    const fs::path normal = root / "normal";
    bench::prepareNormalStorage(normal, PELMORA_SHIPPED_DB);
    int status = 0;
    {
        Display display;
        if (!display.start(root)) {
            std::fprintf(stderr, "no virtual X display with the Damage extension could be started\n");
            fs::remove_all(root);
            return 1;
        }
        std::vector<std::string> onDisplay = baseEnvironment(root);
        onDisplay.push_back("QT_QPA_PLATFORM=xcb");
        onDisplay.push_back("DISPLAY=" + display.name());
        std::vector<std::string> offscreen = baseEnvironment(root);
        offscreen.push_back("QT_QPA_PLATFORM=offscreen");

        auto command = [&](const bench::Device& d, bool app) -> std::vector<std::string> {
            if (!app)
                return {EMPTY_WINDOW_EXE, "--size", d.size};
            return {PELMORA_EXE, "--device", d.name, "--storage", normal.string(), "--quit-on-first-frame"};
        };
        // Spawn to the first pixels on the display, or to the first frame offscreen.
        auto once = [&](const bench::Device& d, bool app, bool x) -> std::optional<double> {
            if (x)
                display.settle();
            const std::int64_t spawned = monotonicNs();
            std::optional<bench::Child> child = bench::spawnChild(command(d, app), x ? onDisplay : offscreen);
            if (!child)
                return std::nullopt;
            const std::int64_t deadline = spawned + std::int64_t{childTimeoutMs} * 1000000;
            std::optional<std::int64_t> shown;
            if (x)
                shown = display.firstDamage(deadline);
            std::string text;
            const bool ok = bench::finishChild(*child, text, deadline);
            if (!x)
                shown = firstFrameOf(text);
            if (!ok || !shown || !firstFrameOf(text))
                return std::nullopt;
            return static_cast<double>(*shown - spawned) / 1e6;
        };

        // times[device][kind]: 0 empty on X, 1 app on X, 2 empty offscreen, 3 app offscreen.
        std::map<std::string, std::vector<std::vector<double>>> rounds;
        int failed = 0;
        for (int round = -1; round < runs; ++round) { // round -1 warms the caches
            for (const bench::Device& d : devices) {
                double got[4] = {};
                bool ok = true;
                for (int k = 0; k < 4 && ok; ++k) {
                    // The order turns from round to round, so a drift of the machine favours no one.
                    const int kind = (k + std::max(round, 0)) % 4;
                    const std::optional<double> t = once(d, kind % 2 == 1, kind < 2);
                    ok = t.has_value();
                    if (ok)
                        got[kind] = *t;
                }
                if (!ok) {
                    ++failed;
                    continue;
                }
                if (round >= 0)
                    rounds[d.name].push_back({got[0], got[1], got[2], got[3]});
            }
        }
        std::printf("Launch to the first pixels on a virtual X display (Damage) and to the first frame "
                    "offscreen, %d rounds%s\n",
                    runs, failed ? " (some rounds failed and are left out)" : "");
        std::printf("figures: median (min-max); ratios are taken within each round\n\n");
        for (const bench::Device& d : devices) {
            const auto& rs = rounds[d.name];
            if (rs.empty())
                continue;
            std::vector<double> t[4], xRatio, offRatio, displayWork;
            for (const auto& r : rs) {
                for (int k = 0; k < 4; ++k)
                    t[k].push_back(r[static_cast<std::size_t>(k)]);
                xRatio.push_back(r[1] / r[0]);
                offRatio.push_back(r[3] / r[2]);
                displayWork.push_back(r[0] - r[2]);
            }
            std::printf("%-6s X display  empty window %-24s application %-24s application / empty %s\n",
                        d.name.c_str(), bench::show(bench::spreadOf(t[0]), " ms", 1).c_str(),
                        bench::show(bench::spreadOf(t[1]), " ms", 1).c_str(),
                        bench::show(bench::spreadOf(xRatio), "x", 2).c_str());
            std::printf("%-6s offscreen  empty window %-24s application %-24s application / empty %s\n",
                        d.name.c_str(), bench::show(bench::spreadOf(t[2]), " ms", 1).c_str(),
                        bench::show(bench::spreadOf(t[3]), " ms", 1).c_str(),
                        bench::show(bench::spreadOf(offRatio), "x", 2).c_str());
            std::printf("%-6s the display's own share of the empty window's start %s\n\n", d.name.c_str(),
                        bench::show(bench::spreadOf(displayWork), " ms", 1).c_str());
        }
        status = failed == runs * static_cast<int>(devices.size()) ? 1 : 0;
    }
    fs::remove_all(root);
    return status;
}
