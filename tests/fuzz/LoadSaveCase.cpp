#include "LoadSaveCase.h"

#include "Edit1.h"
#include "FakeEditorWindow.h"
#include "HarnessTables.h"
#include "Require.h"
#include "SlotTenFolder.h"

#include <QString>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzing {

namespace {

// The largest file the editor agrees to open.
constexpr std::uint64_t LargestGame = std::uint64_t(64) << 20;

const std::array<std::string, 3> GameNames = {"GAME1.GAM", "SAVE10.GAM", "Save10.gam"};

// How the input reads:
//   byte 0  the folder's shape      byte 1  the game's name
//   byte 2  the kind of length      bytes 3 and 4  how far from that length
//   byte 5  bit 0: the game is read-only; bits 1 and 2: the mode of the other writable files
//   then the seed of the game's bytes (the whole input when nothing is left).
constexpr std::size_t HeaderLength = 6;

struct Case {
    FolderShape shape = FolderShape::Alone;
    std::string gameName;
    std::uint64_t length = 0;
    bool sparse = false;
    bool readOnly = false;
    unsigned entryMode = 0644;
};

Case readCase(const std::uint8_t* data, std::size_t size)
{
    const auto at = [&](std::size_t i) { return i < size ? data[i] : std::uint8_t{0}; };
    Case c;
    c.shape = static_cast<FolderShape>(at(0) % static_cast<unsigned>(FolderShape::Count));
    c.gameName = GameNames[at(1) % GameNames.size()];
    const std::uint64_t delta = at(3) | (at(4) << 8u);
    switch (at(2) % 5) {
    case 0:
        c.length = delta % 1024;
        break;
    case 1:
        c.length = table::WholeGameLength - 1 - delta % 4096;
        break;
    case 2:
        c.length = table::WholeGameLength;
        break;
    case 3:
        c.length = table::WholeGameLength + 1 + delta % 4096;
        break;
    default:
        c.length = LargestGame + 1 + delta;
        c.sparse = true;
        break;
    }
    c.readOnly = (at(5) & 1) != 0;
    // A save keeps the mode of the file it replaces, which a mode like a new file's would hide.
    constexpr std::array<unsigned, 4> Modes = {0644, 0600, 0664, 0755};
    c.entryMode = Modes[(at(5) >> 1) % Modes.size()];
    return c;
}

void fillGame(const std::uint8_t* data, std::size_t size, std::uint64_t length, std::string& game)
{
    std::string_view seed(reinterpret_cast<const char*>(data), size);
    seed = size > HeaderLength ? seed.substr(HeaderLength) : seed;
    if (seed.empty())
        seed = std::string_view("\0", 1);
    game.assign(seed.substr(0, length));
    while (game.size() < length)
        game.append(game, 0, std::min<std::size_t>(game.size(), length - game.size()));
}

// The game folds A-Z only, whatever the locale says of other bytes.
bool isSlotTenName(const std::string& name)
{
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    const std::string_view wanted = table::text::SlotTen;
    return name.size() == wanted.size()
        && std::equal(name.begin(), name.end(), wanted.begin(), [&](char a, char b) { return fold(a) == fold(b); });
}

// The file a save may replace, or nothing when the save must be refused: several slot-10
// names, a folder, a file no one may write, or a link back to the game.
std::optional<std::string> saveTarget(const Snapshot& before, const std::string& gameName)
{
    std::vector<std::string> slotTen;
    for (const auto& [name, entry] : before) {
        if (isSlotTenName(name))
            slotTen.push_back(name);
    }
    if (slotTen.size() > 1)
        return std::nullopt;
    std::string target = table::text::SlotTen;
    if (slotTen.size() == 1 && before.at(slotTen.front()).type == 'f')
        target = slotTen.front();
    const auto existing = before.find(target);
    if (existing == before.end())
        return target;
    const Entry& entry = existing->second;
    if (entry.type == 'd' || (entry.type == 'l' && entry.content == gameName))
        return std::nullopt;
    if (entry.type == 'f' && (entry.mode & 0222) == 0)
        return std::nullopt;
    return target;
}

QString latin1(const char* text)
{
    return QString::fromLatin1(text);
}

}  // namespace

void runLoadSaveCase(const std::uint8_t* data, std::size_t size)
{
    static SlotTenFolder folder;
    static std::string game;

    const Case c = readCase(data, size);
    fillGame(data, size, c.sparse ? 0 : c.length, game);
    folder.prepare(c.shape, c.gameName, game, c.sparse ? c.length : 0, c.readOnly, c.entryMode);
    const Snapshot before = folder.snapshot();
    const QString gamePath = folder.pathOf(c.gameName);

    FakeEditorWindow window;
    editor::Edit1 edit(window);
    window.openAnswers = {gamePath};
    edit.Form_Load();

    if (c.length < table::WholeGameLength || c.length > LargestGame) {
        require(window.messages.size() == 2 && window.messages.front().title == latin1(table::text::LoadFailedTitle)
                    && window.messages.front().text.contains(gamePath),
                "a game that cannot load was not refused with a message naming it");
        require(edit.ended(), "cancelling the Open dialog after a refused game did not end the program");
        require(folder.snapshot() == before, "a refused load changed the folder");
        return;
    }
    require(window.messages.empty() && !edit.ended(), "a whole saved game did not load");
    const auto parts = savedgame::savedParts(edit.image());
    std::string loaded;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i)
        loaded.append(parts[i]);
    require(loaded == game, "the loaded image is not the file");

    edit.cmdSave1_Click();
    const Snapshot after = folder.snapshot();
    Snapshot expected = before;
    const std::optional<std::string> target = saveTarget(before, c.gameName);
    if (!target) {
        require(window.messages.size() == 1 && window.messages.back().title == latin1(table::text::SaveFailedTitle),
                "a save that must be refused gave no Save Failed message");
        require(!edit.ended(), "a refused save ended the program");
    } else {
        require(window.messages.size() == 1 && window.messages.back().text == latin1(table::text::SavedText)
                    && window.messages.back().title == latin1(table::text::SavedTitle),
                "a save that must succeed did not say Goodbye");
        require(edit.ended(), "a save did not end the program");
        Entry& saved = expected[*target];
        if (saved.type == 0) {
            // A new file takes the mode the process gives new files.
            const auto created = after.find(*target);
            saved.type = 'f';
            saved.mode = created == after.end() ? 0 : created->second.mode;
        }
        saved.content = game + table::LineEnd;
        saved.size = saved.content.size();
    }
    require(after == expected,
            target ? "the save changed another file than the slot-10 file, or wrote it wrongly"
                   : "a refused save changed the folder");
}

}  // namespace fuzzing
