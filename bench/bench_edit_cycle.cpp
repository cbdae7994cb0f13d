// The whole edit cycle through the editor's handlers (load, find a design, ten changes, save)
// against the durable floor: reading the same bytes and replacing the output file the least
// way that survives a crash, with the product's flags. Run once on the disk the user saves to
// and once on tmpfs, where only the processor and the system calls count.
// Usage: bench_edit_cycle <folder on disk> <folder on tmpfs>
//        bench_edit_cycle --one-cycle editor|floor <game file>   (run under strace by the above)
#include "ChildProcess.h"
#include "Edit1.h"
#include "FakeEditorWindow.h"
#include "FileSystem.h"
#include "Measure.h"
#include "PlainFile.h"
#include "SyntheticGame.h"
#include "Texts.h"

#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

namespace {

using editor::Control;

constexpr std::size_t DesignShipPos = 48000;
constexpr char DesignName[] = "Avenger";
constexpr char CycleBegins[] = "/vorlund-bench: the cycle begins";
constexpr char CycleEnds[] = "/vorlund-bench: the cycle ends";

struct Change {
    Control control;
    int listPosition;  // the List2 or List1 item chosen, or -1 for a count
    const char* answer;
};

// Every kind of change once, ten in all.
constexpr Change TenChanges[] = {
    {Control::Labelcomputer, 3, nullptr}, {Control::Labeldrive, 2, nullptr}, {Control::Labelarmor, 3, nullptr},
    {Control::Labelshield, 1, nullptr},   {Control::LabelWpn1, 10, nullptr}, {Control::LabelWpn2, 20, nullptr},
    {Control::cmdDevice, 4, nullptr},     {Control::lblWpn1Qty, -1, "5"},    {Control::lblWpn2Qty, -1, "12"},
    {Control::List1, 8, nullptr},
};

void click(editor::Edit1& edit, Control control)
{
    (edit.*editor::Edit1::clickHandler(control))();
}

// One cycle; false when the editor did not find the design or did not save.
bool editCycle(const QString& gamePath)
{
    FakeEditorWindow window;
    editor::Edit1 edit(window);
    window.openAnswers = {gamePath};
    edit.Form_Load();
    window.inputAnswers = {QString::fromLatin1(DesignName)};
    edit.Ship1_Click();
    for (const Change& change : TenChanges) {
        if (change.answer != nullptr) {
            window.inputAnswers = {QString::fromLatin1(change.answer)};
            click(edit, change.control);
        } else if (change.control == Control::List1) {
            window.select(Control::List1, change.listPosition);
            edit.List1_Click();
        } else {
            click(edit, change.control);
            window.select(Control::List2, change.listPosition);
            edit.List2_Click();
        }
    }
    edit.cmdSave1_Click();
    return window.captions[Control::Ship1] == QLatin1String(DesignName) && window.ended && window.messages.size() == 1
        && window.messages.front().text == texts::editor::GameSaved;
}

// The least a durable replacement costs: the game read once, a new file beside the target with the
// product's flags, its data flushed to the disk, renamed over the target, and the folder synced.
bool durableCycle(const std::string& gamePath)
{
    std::string bytes;
    if (!bench::readWholeFile(gamePath, bytes))
        return false;
    bytes += "\r\n";
    const std::string folder = gamePath.substr(0, gamePath.find_last_of('/'));
    const std::string target = folder + "/Floor10.gam";
    const std::string temporary = target + ".new";
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file < 0)
        return false;
    bool done =
        ::write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fdatasync(file) == 0;
    done = ::close(file) == 0 && done && ::rename(temporary.c_str(), target.c_str()) == 0;
    const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    done = directory >= 0 && ::fsync(directory) == 0 && done;
    return directory >= 0 && ::close(directory) == 0 && done;
}

bool runCycle(const std::string& side, const std::string& gamePath)
{
    return side == "editor" ? editCycle(QString::fromStdString(gamePath)) : durableCycle(gamePath);
}

// One cycle after a warm-up one, between two markers that strace shows.
int oneCycle(const std::string& side, const std::string& gamePath)
{
    if (!runCycle(side, gamePath))
        return 1;
    ::access(CycleBegins, F_OK);
    const bool done = runCycle(side, gamePath);
    ::access(CycleEnds, F_OK);
    return done ? 0 : 1;
}

// System calls in one cycle, counted by strace between the markers; nothing without strace.
std::optional<int> systemCallsPerCycle(const std::string& side, const std::string& gamePath, const std::string& folder)
{
    const std::string trace = folder + "/" + side + ".strace";
    if (!bench::outputOf({"strace", "-qq", "-o", trace, bench::thisProgram(), "--one-cycle", side, gamePath}))
        return std::nullopt;
    std::ifstream lines(trace);
    std::string line;
    int count = 0;
    bool inside = false;
    while (std::getline(lines, line)) {
        if (line.find(CycleEnds) != std::string::npos)
            return count;
        if (inside && line.rfind("---", 0) != 0 && line.rfind("+++", 0) != 0)
            ++count;
        inside = inside || line.find(CycleBegins) != std::string::npos;
    }
    return std::nullopt;
}

std::string callsNote(const std::optional<int>& calls)
{
    return calls ? std::to_string(*calls) + " system calls per cycle" : "system calls not counted (no strace)";
}

bool compareIn(const char* label, const std::string& where, double target, int cyclesPerRound)
{
    const QTemporaryDir folder(QDir(QString::fromStdString(where)).filePath(QStringLiteral("vorlund-bench-XXXXXX")));
    if (!folder.isValid()) {
        std::fprintf(stderr, "bench_edit_cycle: cannot make a folder in %s\n", where.c_str());
        return false;
    }
    std::string game = synthetic::gameBytes();
    synthetic::Design design;
    design.name = DesignName;
    synthetic::plantDesign(game, DesignShipPos, design);
    const QString gamePath = synthetic::writeFile(folder.path(), QStringLiteral("GAME1.GAM"), game);
    const std::string plainPath = gamePath.toStdString();
    if (!editCycle(gamePath) || !durableCycle(plainPath)) {
        std::fprintf(stderr, "bench_edit_cycle: a cycle failed in %s\n", where.c_str());
        return false;
    }
    constexpr int Rounds = 15;
    const bench::Comparison comparison =
        bench::compare([&] { editCycle(gamePath); }, [&] { durableCycle(plainPath); }, Rounds, cyclesPerRound);
    const std::string folderPath = folder.path().toStdString();
    bench::printComparison(
        std::string("edit cycle vs the durable floor, ") + label, comparison, target,
        {bench::whereFilesAre(where),
         "editor: its handlers load the game, find a design, make ten changes, save Save10.gam; "
             + callsNote(systemCallsPerCycle("editor", plainPath, folderPath)),
         "floor: open, fstat, read, close the game; open a new file O_WRONLY|O_CREAT|O_EXCL|O_CLOEXEC, write, "
         "fdatasync, close, rename it over the target, fsync the folder; "
             + callsNote(systemCallsPerCycle("floor", plainPath, folderPath))});
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc == 4 && std::strcmp(argv[1], "--one-cycle") == 0)
        return oneCycle(argv[2], argv[3]);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_edit_cycle <folder on disk> <folder on tmpfs>\n");
        return 2;
    }
    const bool onDisk = compareIn("on disk", argv[1], 1.2, 10);
    const bool onTmpfs = compareIn("on tmpfs", argv[2], 1.5, 50);
    return onDisk && onTmpfs ? 0 : 1;
}
