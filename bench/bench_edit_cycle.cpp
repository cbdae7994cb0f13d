// The whole edit cycle through the editor's handlers (load, find a design, ten changes, save)
// against reading and writing the same bytes with plain stream calls.
#include "Edit1.h"
#include "FakeEditorWindow.h"
#include "Measure.h"
#include "SyntheticGame.h"
#include "Texts.h"

#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

using editor::Control;

constexpr std::size_t DesignShipPos = 48000;
constexpr char DesignName[] = "Avenger";

struct Change {
    Control control;
    int listPosition;  // the List2 or List1 item chosen, or -1 for a count
    const char* answer;
};

// Every kind of change once, ten in all.
constexpr Change TenChanges[] = {
    {Control::Labelcomputer, 3, nullptr}, {Control::Labeldrive, 2, nullptr},  {Control::Labelarmor, 3, nullptr},
    {Control::Labelshield, 1, nullptr},   {Control::LabelWpn1, 10, nullptr},  {Control::LabelWpn2, 20, nullptr},
    {Control::cmdDevice, 4, nullptr},     {Control::lblWpn1Qty, -1, "5"},     {Control::lblWpn2Qty, -1, "12"},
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
    return window.captions[Control::Ship1] == QLatin1String(DesignName) && window.ended
        && window.messages.size() == 1 && window.messages.front().text == QLatin1String(texts::editor::GameSaved);
}

std::string readWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void plainCycle(const std::string& gamePath, const std::string& outputPath)
{
    const std::string bytes = readWhole(gamePath);
    std::ofstream out(outputPath, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.write("\r\n", 2);
}

// The least an atomic replacement costs: a new file, flushed to the disk, renamed over the old.
void plainAtomicCycle(const std::string& gamePath, const std::string& outputPath)
{
    std::string bytes = readWhole(gamePath);
    bytes += "\r\n";
    const std::string temporary = outputPath + ".new";
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0 || ::write(file, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())
        || ::fsync(file) != 0 || ::close(file) != 0 || ::rename(temporary.c_str(), outputPath.c_str()) != 0)
        std::perror("plain atomic save");
}

}  // namespace

int main()
{
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "bench_edit_cycle: no temporary folder\n");
        return 1;
    }
    std::string game = synthetic::gameBytes();
    synthetic::Design design;
    design.name = DesignName;
    synthetic::plantDesign(game, DesignShipPos, design);
    const QString gamePath = synthetic::writeFile(folder.path(), QStringLiteral("GAME1.GAM"), game);
    if (!editCycle(gamePath)) {
        std::fprintf(stderr, "bench_edit_cycle: the editor did not find, change and save the design\n");
        return 1;
    }

    const std::string plainGame = gamePath.toStdString();
    const std::string plainOutput = QDir(folder.path()).filePath(QStringLiteral("Plain10.gam")).toStdString();
    constexpr int Rounds = 15;
    constexpr int CyclesPerRound = 20;
    std::printf("files in %s\n", qPrintable(QDir::tempPath()));
    bench::printComparison("edit cycle vs plain ifstream/ofstream of the same bytes",
                           bench::compare([&] { editCycle(gamePath); },
                                          [&] { plainCycle(plainGame, plainOutput); }, Rounds, CyclesPerRound),
                           1.2);
    bench::printComparison("  (for scale) vs plain calls with fsync and rename",
                           bench::compare([&] { editCycle(gamePath); },
                                          [&] { plainAtomicCycle(plainGame, plainOutput); }, Rounds, CyclesPerRound),
                           1.2);
    return 0;
}
