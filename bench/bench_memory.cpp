// Resident memory of the real program after it has loaded a saved game through its own Open
// dialog (typed in with xdotool), against a bare Qt program that used the same dialog: the
// dialog alone keeps several MiB, so it belongs to the floor. Total and anonymous memory, from
// /proc once each program has settled.
// Usage: bench_memory <program> <bare open dialog program>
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
constexpr int Rounds = 3;
constexpr char OpenDialogTitle[] = "Open";

struct Resident {
    double totalMiB;
    double anonymousMiB;
};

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
std::optional<Resident> residentAfterOpening(MapWatch& watch, const std::string& program, const QString& path)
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
        if (event->change == MapWatch::Change::Mapped
            && QString::fromStdString(watch.title(event->window)) == texts::editor::LoadFailedTitle)
            return std::nullopt;
        dialogClosed = event->change == MapWatch::Change::Unmapped && event->window == *dialog;
        if (dialogClosed)
            break;
    }
    std::this_thread::sleep_for(Settled);
    if (!dialogClosed || !child.running())
        return std::nullopt;
    return Resident{child.statusKiB("VmRSS:") / 1024.0, child.statusKiB("RssAnon:") / 1024.0};
}

void printExtra(const char* what, const std::vector<double>& program, const std::vector<double>& floor,
                const std::vector<std::string>& notes)
{
    const double programMiB = bench::median(program);
    const double floorMiB = bench::median(floor);
    const double extra = programMiB - floorMiB;
    std::printf("%-58s extra %5.2f MiB  target <= 1 MiB  %-6s (%.1f MiB vs %.1f MiB, median of %d runs)\n", what, extra,
                extra <= 1.0 ? "met" : "MISSED", programMiB, floorMiB, Rounds);
    for (const std::string& note : notes)
        std::printf("    %s\n", note.c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_memory <program> <bare open dialog program>\n");
        return 2;
    }
    const std::string program = argv[1];
    const std::string bareDialog = argv[2];
    MapWatch watch;
    if (!watch.ok()) {
        std::fprintf(stderr, "bench_memory: cannot watch the X server's windows (is DISPLAY set?)\n");
        return 1;
    }
    const QTemporaryDir folder;
    const QString game = synthetic::writeFile(folder.path(), QStringLiteral("GAME1.GAM"), synthetic::gameBytes());
    std::vector<double> programTotal, programAnonymous, floorTotal, floorAnonymous;
    for (int round = 0; round < Rounds; ++round) {
        const std::optional<Resident> programMemory = residentAfterOpening(watch, program, game);
        const std::optional<Resident> floorMemory = residentAfterOpening(watch, bareDialog, game);
        if (!programMemory || !floorMemory) {
            std::fprintf(stderr, "bench_memory: could not open a game through an Open dialog\n");
            return 1;
        }
        programTotal.push_back(programMemory->totalMiB);
        programAnonymous.push_back(programMemory->anonymousMiB);
        floorTotal.push_back(floorMemory->totalMiB);
        floorAnonymous.push_back(floorMemory->anonymousMiB);
    }
    const std::vector<std::string> sides{
        "editor: " + program + ", its editor window after loading a game through the Open dialog",
        "floor: " + bareDialog + ", a QWidget window after a file was chosen in the same Qt Open dialog"};
    printExtra("resident memory after a load (VmRSS) vs the same dialog", programTotal, floorTotal, sides);
    printExtra("anonymous memory after a load (RssAnon) vs the same dialog", programAnonymous, floorAnonymous, {});
    return 0;
}
