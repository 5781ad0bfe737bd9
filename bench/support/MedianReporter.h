#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Keeps each benchmark's median time per iteration, by "name/args", so the ratios can be printed
// at the end; with `singleRunsToo`, a benchmark run without repetitions keeps its one time.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    explicit MedianReporter(bool singleRunsToo = false) : singleRunsToo_(singleRunsToo) {}
    void ReportRuns(const std::vector<Run>& runs) override;
    std::map<std::string, double> times;

private:
    bool singleRunsToo_;
};

} // namespace bench
