#pragma once

#include <string>
#include <vector>

namespace bench {

// The median of a benchmark's samples with their smallest and largest.
struct Spread {
    double median = 0, min = 0, max = 0;
};

Spread spreadOf(std::vector<double> v);

// "median<unit> (min-max)", each with `decimals` places.
std::string show(const Spread& s, const char* unit, int decimals = 2);

} // namespace bench
