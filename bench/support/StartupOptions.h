#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bench {

// A device the application emulates, and the empty window's size for it.
struct Device {
    std::string name;
    std::string size;
};

// What the start-up benchmarks take from their command line.
struct StartupOptions {
    int runs = 0;
    std::vector<Device> devices;
};

// Reads [--runs N] [--device phone|tablet]; prints the usage and gives nothing on anything else.
std::optional<StartupOptions> parseStartupOptions(int argc, char** argv, int defaultRuns);

} // namespace bench
