/*
 * Picks the times worth keeping out of each report, then passes all runs on to the console; a
 * later time under the same key replaces the earlier one.
 */
#include "support/MedianReporter.h"

namespace bench {

void MedianReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const auto& run : runs)
        if (!run.error_occurred &&
            ((singleRunsToo_ && run.run_type == Run::RT_Iteration) || run.aggregate_name == "median"))
            times[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
}

} // namespace bench
