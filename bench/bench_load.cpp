// Loading a game with a 60 MiB tail against a plain read of the same file into one buffer:
// the time, paired round by round, and the peak memory, each side in a fresh process.
// Usage: bench_load <folder>
//        bench_load --peak loader|plain <game file>   (started by the above; prints KiB)
#include "ChildProcess.h"
#include "FileSystem.h"
#include "GameLoad.h"
#include "Measure.h"
#include "PlainFile.h"
#include "SyntheticGame.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

// 60 << 20 = 62,914,560 bytes, 60 MiB.
constexpr std::size_t TailLength = 60u << 20;

// An empty result on failure makes the size check in printPeak fail.
std::string plainRead(const std::string& path)
{
    std::string bytes;
    if (!bench::readWholeFile(path, bytes))
        bytes.clear();
    return bytes;
}

// printPeak counts a load as good only when this sum equals the file's size.
std::size_t loadedBytes(const savedgame::GameImage& image)
{
    return image.GameHead.size() + image.GameCredits.size() + image.GameShips.size() + image.GameTail.size();
}

// The peak resident memory the load added, in KiB: the high-water mark is reset just before it.
int printPeak(const std::string& side, const std::string& path)
{
    // The baseline is taken before the reset, so the printed figure is the growth during the load
    // alone.
    const long before = bench::statusKiB("self", "VmRSS:");
    // Writing 5 to clear_refs resets VmHWM to the current resident size: with 30000 KiB before and
    // a high-water mark of 95000 KiB, 65000 is printed.
    std::ofstream("/proc/self/clear_refs") << "5";
    std::size_t size = 0;
    if (side == "loader") {
        const savedgame::LoadResult loaded = savedgame::loadGameImage(QString::fromStdString(path));
        // A failed load counts as 0 bytes, so the exit status is 1.
        size = loaded.problem == savedgame::LoadProblem::None ? loadedBytes(loaded.image) : 0;
    } else {
        size = plainRead(path).size();
    }
    const long peak = bench::statusKiB("self", "VmHWM:");
    std::printf("%ld\n", peak - before);
    // A nonzero exit makes outputOf return nothing in the parent, so peakMiB then gives nothing
    // too.
    return size == std::filesystem::file_size(path) ? 0 : 1;
}

std::optional<double> peakMiB(const std::string& side, const std::string& path)
{
    // A fresh process per side, so memory left by the other side or by earlier work cannot hide
    // its peak.
    const std::optional<std::string> printed = bench::outputOf({bench::thisProgram(), "--peak", side, path});
    if (!printed)
        return std::nullopt;
    // KiB to MiB; stod reads the leading number and stops at the newline.
    return std::stod(*printed) / 1024.0;
}

}  // namespace

int main(int argc, char* argv[])
{
    // The child mode that peakMiB starts.
    if (argc == 4 && std::strcmp(argv[1], "--peak") == 0)
        return printPeak(argv[2], argv[3]);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_load <folder>\n");
        return 2;
    }
    // QTemporaryDir replaces XXXXXX with a unique name and removes the folder and the game when
    // main returns.
    const QTemporaryDir folder(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("vorlund-bench-XXXXXX")));
    if (!folder.isValid()) {
        std::fprintf(stderr, "bench_load: cannot make a folder in %s\n", argv[1]);
        return 1;
    }
    const std::string path =
        synthetic::writeFile(folder.path(), QStringLiteral("GAME1.GAM"), synthetic::gameBytes(TailLength))
            .toStdString();
    const double fileMiB = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);

    const std::optional<double> loaderPeak = peakMiB("loader", path);
    const std::optional<double> plainPeak = peakMiB("plain", path);
    if (!loaderPeak || !plainPeak) {
        std::fprintf(stderr, "bench_load: a load failed\n");
        return 1;
    }
    const std::string where = bench::whereFilesAre(argv[1]);
    char measured[160];
    std::snprintf(measured, sizeof measured, "peak %.1f MiB for a %.1f MiB file; a plain read peaks at %.1f MiB",
                  *loaderPeak, fileMiB, *plainPeak);
    // Peak over file size against 1.1: a 66 MiB peak for a 60 MiB file gives 1.10, which is met.
    bench::printRatio("load peak memory vs the file's size (60 MiB tail)", *loaderPeak / fileMiB, 1.1, measured,
                      {where, "editor: savedgame::loadGameImage into the four pieces, in a fresh process",
                       "floor: the file's size, which one buffer and one read hold"});

    const QString gamePath = QString::fromStdString(path);
    std::size_t sink = 0;
    // 15 paired rounds of three loads each; adding the sizes to sink, then keep(sink), stops the
    // work from being dropped.
    const bench::Comparison time =
        bench::compare([&] { sink += loadedBytes(savedgame::loadGameImage(gamePath).image); },
                       [&] { sink += plainRead(path).size(); }, 15, 3);
    bench::keep(sink);
    // The earlier child runs and the warm-up calls have read the file, so it is timed from the
    // page cache.
    bench::printComparison("load time vs a plain read of the file (60 MiB tail)", time, 1.3,
                           {where + ", in the page cache", "editor: savedgame::loadGameImage into the four pieces",
                            "floor: open, fstat, one read into a buffer of the file's size, close"});
    return 0;
}
