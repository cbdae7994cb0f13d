/*
 * Formats times, takes medians and prints each figure as a fixed-width line beside its target,
 * flushing so each line shows at once even when output goes to a pipe.
 */
#include "Measure.h"

#include <algorithm>

namespace bench {

std::string readableTime(double seconds)
{
    char text[32];
    // Below a millisecond, microseconds: 0.00042 s gives "420.0 us", and 0.0123 s gives "12.30
    // ms".
    if (seconds < 1e-3)
        std::snprintf(text, sizeof text, "%.1f us", seconds * 1e6);
    else
        std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    return text;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // An even count averages the two middle values: {1, 4, 2, 3} sorts to 1 2 3 4, giving (2 + 3)
    // / 2 = 2.5.
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void printRatio(const std::string& what, double ratio, double target, const std::string& measured,
                const std::vector<std::string>& notes)
{
    // "met" when the ratio is at or below the target, "MISSED" otherwise.
    std::printf("%-58s ratio %5.2f  target <= %.1f  %-6s (%s)\n", what.c_str(), ratio, target,
                ratio <= target ? "met" : "MISSED", measured.c_str());
    for (const std::string& note : notes)
        std::printf("    %s\n", note.c_str());
    std::fflush(stdout);
}

void printComparison(const std::string& what, const Comparison& comparison, double target,
                     const std::vector<std::string>& notes)
{
    printRatio(what, comparison.ratio, target,
               readableTime(comparison.subjectSeconds) + " vs " + readableTime(comparison.floorSeconds) + ", median of "
                   + std::to_string(comparison.rounds) + " paired rounds",
               notes);
}

}  // namespace bench
