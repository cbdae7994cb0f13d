#pragma once

#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace fuzzing {

// What stands beside the game before it is saved, chosen by the input.
enum class FolderShape : std::uint8_t {
    Alone,  // the game and nothing else
    SlotTenFile,  // an earlier Save10.gam
    CaseVariant,  // SAVE10.GAM, the game's slot 10 under another spelling
    TwoVariants,  // Save10.gam and save10.GAM: the game may read either
    SlotTenFolder,  // a folder named Save10.gam
    ReadOnlySlotTen,  // Save10.gam that no one may write
    ReadOnlyVariant,  // SAVE10.GAM that no one may write
    VariantFolder,  // a folder named SAVE10.GAM
    LinkToGame,  // Save10.gam, a link to the game
    Neighbours,  // other games and files
    Count
};

// One entry of the folder as the system reports it.
struct Entry {
    char type = 0;  // 'f' file, 'd' folder, 'l' link
    unsigned mode = 0;
    std::uint64_t size = 0;
    std::string content;  // a file's bytes (up to a few MiB), or where a link leads
    friend bool operator==(const Entry& a, const Entry& b)
    {
        return a.type == b.type && a.mode == b.mode && a.size == b.size && a.content == b.content;
    }
};
using Snapshot = std::map<std::string, Entry>;

// A folder on a memory-backed file system, emptied and filled again for every input.
class SlotTenFolder {
public:
    SlotTenFolder();

    // Empties the folder, then places the shape's entries and the game (which wins a clash
    // of names). Writable entries take entryMode. A game of sparseSize bytes is made without
    // writing them.
    void prepare(FolderShape shape, const std::string& gameName, std::string_view gameBytes, std::uint64_t sparseSize,
                 bool gameReadOnly, unsigned entryMode);
    [[nodiscard]] Snapshot snapshot() const;
    [[nodiscard]] QString pathOf(const std::string& name) const;

private:
    void empty() const;
    void putFile(const std::string& name, std::string_view bytes, unsigned mode, std::uint64_t sparseSize = 0) const;

    QTemporaryDir base_;
    std::string folder_;
};

}  // namespace fuzzing
