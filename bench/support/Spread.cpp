/*
 * Condenses a benchmark's samples into three figures and formats them for printing.
 */
#include "support/Spread.h"

#include <algorithm>
#include <cstdio>

namespace bench {

// An even count takes the mean of the middle two: 9, 1, 4, 2 gives median 3, min 1, max 9. No
// samples give zeros.
Spread spreadOf(std::vector<double> v) {
    if (v.empty())
        return {};
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return {n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0, v.front(), v.back()};
}

std::string show(const Spread& s, const char* unit, int decimals) {
    char text[128];
    std::snprintf(text, sizeof text, "%.*f%s (%.*f-%.*f)", decimals, s.median, unit, decimals, s.min,
                  decimals, s.max);
    return text;
}

} // namespace bench
