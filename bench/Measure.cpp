#include "Measure.h"

#include <algorithm>
#include <string>

namespace bench {

namespace {

std::string readableTime(double seconds)
{
    char text[32];
    if (seconds < 1e-3)
        std::snprintf(text, sizeof text, "%.1f us", seconds * 1e6);
    else
        std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    return text;
}

}  // namespace

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void printComparison(const char* what, const Comparison& comparison, double target)
{
    std::printf("%-58s ratio %5.2f  target <= %.1f  %-6s (%s vs %s, median of %d rounds)\n", what,
                comparison.ratio, target, comparison.ratio <= target ? "met" : "MISSED",
                readableTime(comparison.subjectSeconds).c_str(), readableTime(comparison.floorSeconds).c_str(),
                comparison.rounds);
}

}  // namespace bench
