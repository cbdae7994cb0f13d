// Makes the saved games the end-to-end scenarios open, and checks what the editor wrote.
//
//   e2e_game make OUT [size=N | tail=N] [seed=S] [credits=A,B,C,D] [design=POS:NAME]...
//   e2e_game expect INPUT OUTPUT [PLACE=VALUE]...
//   e2e_game flip GAME PATH PID
//
// make writes a synthetic saved game: filler without letters, the three fixed pieces plus a
// tail of N bytes (or exactly size=N bytes, for files too short or very large), the four credit
// bytes when given, and one standard design (below) at each ship-data offset POS.
//
// expect checks that OUTPUT is INPUT with exactly the listed bytes changed, followed by 13, 10.
// A PLACE is a file offset, "credits+K" (K-th byte of the credits) or "ships+P+R" (record
// offset R of the design at ship-data offset P). Every listed byte must differ in INPUT, so a
// scenario cannot pass by changing nothing.
//
// flip swaps PATH between a hard link to GAME and a fresh named pipe, thousands of times a
// second, while process PID runs; a path checked as a file may be a pipe by the time it is
// opened.

#include "GameImage.h"
#include "ShipDesignRecord.h"
#include "SyntheticGame.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using savedgame::Byte;

// Every field holds a value that the scenarios' edits replace, so each edit shows in the bytes.
synthetic::Design standardDesign(const std::string& name)
{
    synthetic::Design design;
    design.name = name;
    design.type = 2;  // Cruiser
    design.shield = 1;
    design.drive = 1;
    design.computer = 1;
    design.armor = 1;
    design.devices = {0x02, 0, 0, 0, 0};  // Achilles Targeting Unit
    synthetic::Slot& fusionBeam = design.weaponSlots[0];
    fusionBeam.code = 5;
    fusionBeam.qty = 2;
    fusionBeam.qtyCopy = 2;
    fusionBeam.attr = {1, 18, 1, 0};
    return design;
}

[[noreturn]] void fail(const std::string& message)
{
    throw std::runtime_error(message);
}

std::size_t number(const std::string& text)
{
    std::size_t used = 0;
    unsigned long long value = 0;
    try {
        value = std::stoull(text, &used, 0);
    } catch (const std::exception&) {
        fail("not a number: '" + text + "'");
    }
    if (used != text.size())
        fail("not a number: '" + text + "'");
    return static_cast<std::size_t>(value);
}

Byte byteValue(const std::string& text)
{
    const std::size_t value = number(text);
    if (value > 255)
        fail("not a byte: '" + text + "'");
    return static_cast<Byte>(value);
}

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, separator))
        parts.push_back(part);
    return parts;
}

// "123", "credits+K" or "ships+P+R" to a file offset.
std::size_t fileOffset(const std::string& place)
{
    const std::vector<std::string> parts = split(place, '+');
    std::size_t base = 0;
    std::size_t first = 0;
    if (parts.at(0) == "credits") {
        base = savedgame::CreditsFileOffset;
        first = 1;
    } else if (parts.at(0) == "ships") {
        base = savedgame::ShipsFileOffset;
        first = 1;
    }
    if (first == parts.size())
        fail("no offset in '" + place + "'");
    for (std::size_t i = first; i < parts.size(); ++i)
        base += number(parts[i]);
    return base;
}

std::pair<std::string, std::string> keyValue(const std::string& argument)
{
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos)
        fail("expected NAME=VALUE, got '" + argument + "'");
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

int make(const std::vector<std::string>& args)
{
    if (args.empty())
        fail("make needs an output path");
    std::optional<std::size_t> size;
    std::size_t tail = 0;
    unsigned seed = 1;
    std::optional<std::vector<Byte>> credits;
    std::vector<std::pair<std::size_t, std::string>> designs;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const auto [key, value] = keyValue(args[i]);
        if (key == "size") {
            size = number(value);
        } else if (key == "tail") {
            tail = number(value);
        } else if (key == "seed") {
            seed = static_cast<unsigned>(number(value));
        } else if (key == "credits") {
            std::vector<Byte> bytes;
            for (const std::string& part : split(value, ','))
                bytes.push_back(byteValue(part));
            if (bytes.size() != savedgame::CreditsLength)
                fail("credits needs four bytes");
            credits = bytes;
        } else if (key == "design") {
            const std::size_t colon = value.find(':');
            if (colon == std::string::npos)
                fail("design needs POS:NAME");
            designs.emplace_back(number(value.substr(0, colon)), value.substr(colon + 1));
        } else {
            fail("unknown setting '" + key + "'");
        }
    }

    std::string bytes = synthetic::gameBytes(tail, seed);
    if (credits) {
        for (std::size_t i = 0; i < credits->size(); ++i)
            bytes.at(savedgame::CreditsFileOffset + i) = static_cast<char>((*credits)[i]);
    }
    for (const auto& [shipPos, name] : designs) {
        if (shipPos + shipdesign::RecordSpan > savedgame::ShipsLength)
            fail("design at " + std::to_string(shipPos) + " does not fit the ship data");
        synthetic::plantDesign(bytes, shipPos, standardDesign(name));
    }
    if (size)
        bytes.resize(*size, '\x81');

    const QFileInfo out(QString::fromStdString(args[0]));
    synthetic::writeFile(out.absolutePath(), out.fileName(), bytes);
    return EXIT_SUCCESS;
}

int expect(const std::vector<std::string>& args)
{
    if (args.size() < 2)
        fail("expect needs INPUT and OUTPUT");
    const QString inputPath = QString::fromStdString(args[0]);
    const QString outputPath = QString::fromStdString(args[1]);
    if (!QFileInfo(outputPath).isFile()) {
        std::printf("expect: no saved file at %s\n", args[1].c_str());
        return EXIT_FAILURE;
    }
    const std::string input = synthetic::readFile(inputPath);
    const std::string output = synthetic::readFile(outputPath);

    std::string meant = input;
    std::map<std::size_t, Byte> changes;
    for (std::size_t i = 2; i < args.size(); ++i) {
        const auto [place, value] = keyValue(args[i]);
        const std::size_t offset = fileOffset(place);
        if (offset >= input.size())
            fail(place + " lies past the end of the input");
        const Byte wanted = byteValue(value);
        if (static_cast<Byte>(input[offset]) == wanted)
            fail(place + " already holds " + value + " in the input: the change would not show");
        meant[offset] = static_cast<char>(wanted);
        changes[offset] = wanted;
    }
    meant += "\r\n";

    if (output == meant) {
        std::printf("expect: %s is the input with %zu meant change(s), then 13,10\n", args[1].c_str(), changes.size());
        return EXIT_SUCCESS;
    }
    std::printf("expect: %s differs from what was meant\n", args[1].c_str());
    if (output.size() != meant.size())
        std::printf("  length %zu, meant %zu (input %zu + 2)\n", output.size(), meant.size(), input.size());
    int shown = 0;
    const std::size_t common = std::min(output.size(), meant.size());
    for (std::size_t offset = 0; offset < common && shown < 20; ++offset) {
        if (output[offset] == meant[offset])
            continue;
        ++shown;
        std::printf("  offset %zu (ships+%lld): got %u, meant %u, input %u\n", offset,
                    static_cast<long long>(offset) - static_cast<long long>(savedgame::ShipsFileOffset),
                    static_cast<Byte>(output[offset]), static_cast<Byte>(meant[offset]),
                    offset < input.size() ? static_cast<Byte>(input[offset]) : 0u);
    }
    return EXIT_FAILURE;
}

// The path is a pipe nine times as long as it is the game, so most loads meet a pipe.
constexpr int PipeTurns = 9;

int flip(const std::vector<std::string>& args)
{
    if (args.size() != 3)
        fail("flip needs GAME PATH PID");
    const std::string& game = args[0];
    const std::string& path = args[1];
    // The new entry's name ends like PATH's, so that whatever guesses a type from the name
    // guesses the same for both.
    const std::size_t slash = path.rfind('/');
    const std::string next = path.substr(0, slash + 1) + ".next-" + path.substr(slash + 1);
    const auto watched = static_cast<pid_t>(number(args[2]));
    const auto place = [&](bool pipe) {
        if ((pipe ? ::mkfifo(next.c_str(), 0644) : ::link(game.c_str(), next.c_str())) != 0
            || ::rename(next.c_str(), path.c_str()) != 0)
            fail(std::string("cannot put ") + (pipe ? "a pipe" : "the game") + " at " + path + ": "
                 + std::strerror(errno));
    };
    long swaps = 0;
    while (::kill(watched, 0) == 0) {
        place(false);
        for (int turn = 0; turn < PipeTurns; ++turn)
            place(true);
        ++swaps;
    }
    place(false);
    std::printf("flip: %ld swaps\n", swaps);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (!args.empty() && args[0] == "make")
            return make({args.begin() + 1, args.end()});
        if (!args.empty() && args[0] == "expect")
            return expect({args.begin() + 1, args.end()});
        if (!args.empty() && args[0] == "flip")
            return flip({args.begin() + 1, args.end()});
        fail("usage: e2e_game make OUT [size=N|tail=N] [seed=S] [credits=A,B,C,D] [design=POS:NAME]...\n"
             "       e2e_game expect INPUT OUTPUT [PLACE=VALUE]...\n"
             "       e2e_game flip GAME PATH PID");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "e2e_game: %s\n", error.what());
        return 2;
    }
}
