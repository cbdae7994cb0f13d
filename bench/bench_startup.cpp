// Start-up and resident memory of the real program against a bare Qt window, under X.
// Start-up runs from starting the process to the X server mapping its first window (the
// splash), as a listener on the root window sees it. Memory is read from /proc after the
// program has loaded a saved game through its own Open dialog, typed in with xdotool; the
// dialog alone is a large share, so a bare program that used the same dialog is measured too.
// Usage: bench_startup <program> <bare window program> <bare open dialog program>
#include "ChildProcess.h"
#include "MapWatch.h"
#include "Measure.h"
#include "SyntheticGame.h"
#include "Texts.h"

#include <QTemporaryDir>

#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using bench::ChildProcess;
using bench::MapWatch;

constexpr auto WindowTimeout = 20s;
// The splash counts down five seconds before the editor asks for a game.
constexpr auto DialogTimeout = 30s;
constexpr auto Quiet = 100ms;
constexpr auto Settled = 1s;
constexpr int StartRounds = 15;
constexpr int MemoryRounds = 3;
constexpr char OpenDialogTitle[] = "Open";

std::optional<double> secondsToFirstWindow(MapWatch& watch, const std::string& program)
{
    watch.settle(Quiet);
    const bench::Clock::time_point start = bench::Clock::now();
    ChildProcess child({program});
    if (!child.running())
        return std::nullopt;
    while (const std::optional<MapWatch::Event> event = watch.next(WindowTimeout)) {
        if (event->change == MapWatch::Change::Mapped)
            return std::chrono::duration<double>(bench::Clock::now() - start).count();
    }
    return std::nullopt;
}

std::optional<bench::Comparison> compareStartUp(MapWatch& watch, const std::string& program,
                                                const std::string& bare)
{
    std::vector<double> programTimes;
    std::vector<double> bareTimes;
    std::vector<double> ratios;
    for (int round = 0; round < StartRounds; ++round) {
        const std::optional<double> programTime = secondsToFirstWindow(watch, program);
        const std::optional<double> bareTime = secondsToFirstWindow(watch, bare);
        if (!programTime || !bareTime)
            return std::nullopt;
        programTimes.push_back(*programTime);
        bareTimes.push_back(*bareTime);
        ratios.push_back(*programTime / *bareTime);
    }
    return bench::Comparison{bench::median(programTimes), bench::median(bareTimes), bench::median(ratios),
                             StartRounds};
}

std::optional<double> bareResidentMiB(MapWatch& watch, const std::string& bare)
{
    watch.settle(Quiet);
    ChildProcess child({bare});
    while (const std::optional<MapWatch::Event> event = watch.next(WindowTimeout)) {
        if (event->change == MapWatch::Change::Mapped) {
            std::this_thread::sleep_for(Settled);
            return child.residentKiB() / 1024.0;
        }
    }
    return std::nullopt;
}

std::optional<xcb_window_t> waitForTitle(MapWatch& watch, const std::string& title, std::chrono::seconds timeout)
{
    while (const std::optional<MapWatch::Event> event = watch.next(timeout)) {
        if (event->change == MapWatch::Change::Mapped && watch.title(event->window) == title)
            return event->window;
    }
    return std::nullopt;
}

bool runTool(const std::vector<std::string>& arguments)
{
    ChildProcess tool(arguments);
    return tool.waitForSuccess();
}

// Resident memory once the program has been given path through its Open dialog.
std::optional<double> residentAfterOpeningMiB(MapWatch& watch, const std::string& program, const QString& path)
{
    watch.settle(Quiet);
    ChildProcess child({program});
    const std::optional<xcb_window_t> dialog = waitForTitle(watch, OpenDialogTitle, DialogTimeout);
    if (!dialog)
        return std::nullopt;
    std::this_thread::sleep_for(Settled);
    if (!runTool({"xdotool", "type", "--delay", "0", path.toStdString()}) || !runTool({"xdotool", "key", "Return"}))
        return std::nullopt;
    // The file name box may open a completion popup on the way; only the dialog's closing counts.
    bool dialogClosed = false;
    while (const std::optional<MapWatch::Event> event = watch.next(WindowTimeout)) {
        if (event->change == MapWatch::Change::Mapped && watch.title(event->window) == texts::editor::LoadFailedTitle)
            return std::nullopt;
        dialogClosed = event->change == MapWatch::Change::Unmapped && event->window == *dialog;
        if (dialogClosed)
            break;
    }
    std::this_thread::sleep_for(Settled);
    if (!dialogClosed || !child.running())
        return std::nullopt;
    return child.residentKiB() / 1024.0;
}

void printExtraMemory(const char* what, double subjectMiB, double floorMiB)
{
    const double extra = subjectMiB - floorMiB;
    std::printf("%-58s extra %5.1f MiB  target <= 5 MiB  %-6s (%.1f MiB vs %.1f MiB, median of %d runs)\n", what,
                extra, extra <= 5.0 ? "met" : "MISSED", subjectMiB, floorMiB, MemoryRounds);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_startup <program> <bare window program> <bare open dialog program>\n");
        return 2;
    }
    const std::string program = argv[1];
    const std::string bare = argv[2];
    const std::string bareDialog = argv[3];
    MapWatch watch;
    if (!watch.ok()) {
        std::fprintf(stderr, "bench_startup: cannot watch the X server's root window (is DISPLAY set?)\n");
        return 1;
    }

    const std::optional<bench::Comparison> startUp = compareStartUp(watch, program, bare);
    if (!startUp) {
        std::fprintf(stderr, "bench_startup: a program showed no window within %llds\n",
                     static_cast<long long>(WindowTimeout.count()));
        return 1;
    }
    bench::printComparison("start-up to the first window vs a bare QWidget program", *startUp, 1.2);

    const QTemporaryDir folder;
    const QString game = synthetic::writeFile(folder.path(), QStringLiteral("GAME1.GAM"), synthetic::gameBytes());
    std::vector<double> programMiB;
    std::vector<double> bareMiB;
    std::vector<double> dialogMiB;
    for (int round = 0; round < MemoryRounds; ++round) {
        const std::optional<double> programMemory = residentAfterOpeningMiB(watch, program, game);
        const std::optional<double> bareMemory = bareResidentMiB(watch, bare);
        const std::optional<double> dialogMemory = residentAfterOpeningMiB(watch, bareDialog, game);
        if (!programMemory || !bareMemory || !dialogMemory) {
            std::fprintf(stderr, "bench_startup: could not open a game through an Open dialog\n");
            return 1;
        }
        programMiB.push_back(*programMemory);
        bareMiB.push_back(*bareMemory);
        dialogMiB.push_back(*dialogMemory);
    }
    printExtraMemory("resident memory after a load vs a bare QWidget program", bench::median(programMiB),
                     bench::median(bareMiB));
    printExtraMemory("  (for scale) vs a bare program after the same Open dialog", bench::median(programMiB),
                     bench::median(dialogMiB));
    return 0;
}
