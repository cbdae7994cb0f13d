// Start-up of the real program to its first painted window (the splash) against a bare Qt
// program that shows one line of text, under X: in wall time from starting the process to the
// X server receiving the window's first frame, and in instructions (callgrind, counted up to
// the first flush of a frame), which do not drift with the machine's load.
// Usage: bench_startup <program> <bare label program>
#include "ChildProcess.h"
#include "MapWatch.h"
#include "Measure.h"

#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using bench::ChildProcess;
using bench::MapWatch;

constexpr auto WindowTimeout = 20s;
constexpr auto CountTimeout = 300s;
constexpr auto Quiet = 100ms;
constexpr int WallRounds = 15;
constexpr int CountRounds = 3;
// Every frame of a widget window reaches the X server through this call.
constexpr char FirstFrameCall[] = "QBackingStore::flush*";

std::optional<double> secondsToFirstFrame(MapWatch& watch, const std::string& program)
{
    watch.settle(Quiet);
    const bench::Clock::time_point start = bench::Clock::now();
    ChildProcess child({program});
    if (!child.running())
        return std::nullopt;
    std::set<xcb_window_t> mapped;
    std::set<xcb_window_t> drawn;
    while (const std::optional<MapWatch::Event> event = watch.next(WindowTimeout)) {
        if (event->change == MapWatch::Change::Mapped)
            mapped.insert(event->window);
        else if (event->change == MapWatch::Change::Drawn)
            drawn.insert(event->window);
        if (mapped.count(event->window) != 0 && drawn.count(event->window) != 0)
            return std::chrono::duration<double>(bench::Clock::now() - start).count();
    }
    return std::nullopt;
}

std::optional<bench::Comparison> compareWallTime(MapWatch& watch, const std::string& program, const std::string& bare)
{
    std::vector<double> programTimes;
    std::vector<double> bareTimes;
    std::vector<double> ratios;
    for (int round = 0; round < WallRounds; ++round) {
        const std::optional<double> programTime = secondsToFirstFrame(watch, program);
        const std::optional<double> bareTime = secondsToFirstFrame(watch, bare);
        if (!programTime || !bareTime)
            return std::nullopt;
        programTimes.push_back(*programTime);
        bareTimes.push_back(*bareTime);
        ratios.push_back(*programTime / *bareTime);
    }
    return bench::Comparison{bench::median(programTimes), bench::median(bareTimes), bench::median(ratios), WallRounds};
}

// The "totals:" line closes a complete dump.
std::optional<double> totalsIn(const std::string& dump)
{
    std::ifstream lines(dump);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("totals:", 0) == 0)
            return std::stod(line.substr(7));
    }
    return std::nullopt;
}

// Instructions from the process's start to its first frame: callgrind dumps its counts on
// entering the first flush, and the program is stopped once the dump is complete.
std::optional<double> instructionsToFirstFrame(const std::string& program, const std::string& folder)
{
    const std::string counts = folder + "/counts";
    ChildProcess child({"valgrind", "--quiet", "--tool=callgrind", "--callgrind-out-file=" + counts,
                        std::string("--dump-before=") + FirstFrameCall, program});
    const std::string firstDump = counts + ".1";
    const bench::Clock::time_point deadline = bench::Clock::now() + CountTimeout;
    while (child.running() && bench::Clock::now() < deadline) {
        if (const std::optional<double> total = totalsIn(firstDump)) {
            std::filesystem::remove(firstDump);
            return total;
        }
        std::this_thread::sleep_for(50ms);
    }
    return std::nullopt;
}

std::optional<double> medianInstructions(const std::string& program, const std::string& folder)
{
    std::vector<double> counts;
    for (int round = 0; round < CountRounds; ++round) {
        const std::optional<double> count = instructionsToFirstFrame(program, folder);
        if (!count)
            return std::nullopt;
        counts.push_back(*count);
    }
    return bench::median(counts);
}

std::string millions(double instructions)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f M", instructions / 1e6);
    return text;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_startup <program> <bare label program>\n");
        return 2;
    }
    const std::string program = argv[1];
    const std::string bare = argv[2];
    MapWatch watch;
    if (!watch.ok()) {
        std::fprintf(stderr, "bench_startup: cannot watch the X server's windows (is DISPLAY set, with DAMAGE?)\n");
        return 1;
    }
    const std::vector<std::string> sides{"editor: " + program + ", its splash with the logo, captions and countdown",
                                         "floor: " + bare + ", a QLabel with one line of text"};

    const std::optional<bench::Comparison> wall = compareWallTime(watch, program, bare);
    if (!wall) {
        std::fprintf(stderr, "bench_startup: a program showed no frame within %llds\n",
                     static_cast<long long>(WindowTimeout.count()));
        return 1;
    }
    std::vector<std::string> wallNotes{"from starting the process to the X server's first damage of its mapped window"};
    wallNotes.insert(wallNotes.end(), sides.begin(), sides.end());
    bench::printComparison("start-up to the first painted window, wall time", *wall, 1.2, wallNotes);

    const QTemporaryDir folder;
    const std::optional<double> programCount = medianInstructions(program, folder.path().toStdString());
    const std::optional<double> bareCount = medianInstructions(bare, folder.path().toStdString());
    if (!programCount || !bareCount) {
        std::fprintf(stderr, "bench_startup: callgrind gave no count (is valgrind installed?)\n");
        return 1;
    }
    std::vector<std::string> countNotes{std::string("callgrind, from the process's start to entering ")
                                        + FirstFrameCall};
    countNotes.insert(countNotes.end(), sides.begin(), sides.end());
    bench::printRatio("start-up to the first painted window, instructions", *programCount / *bareCount, 1.1,
                      millions(*programCount) + " vs " + millions(*bareCount) + ", median of "
                          + std::to_string(CountRounds) + " runs each",
                      countNotes);
    return 0;
}
