/*
 * Turns the command line into a run count and a device list, starting from the caller's default
 * count and both devices.
 */
#include "support/StartupOptions.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace bench {

std::optional<StartupOptions> parseStartupOptions(int argc, char** argv, int defaultRuns) {
    StartupOptions options{defaultRuns, {{"phone", "480x800"}, {"tablet", "1280x800"}}};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            // atoi gives 0 for text that is no number, so "--runs 0" and "--runs abc" both mean
            // one run.
            options.runs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--device" && i + 1 < argc) {
            const std::string wanted = argv[++i];
            std::erase_if(options.devices, [&](const Device& d) { return d.name != wanted; });
        } else {
            std::fprintf(stderr, "usage: %s [--runs N] [--device phone|tablet]\n", argv[0]);
            return std::nullopt;
        }
    }
    return options;
}

} // namespace bench
