/*
 * Keeps one games folder inside a temporary directory and rebuilds it for each input. prepare
 * empties it, places the entries of the chosen FolderShape, then writes the game last, so the game
 * wins any name clash. snapshot records each entry's type, permission bits, size and content, so
 * two snapshots can show whether a save touched anything else. All file work uses POSIX calls, and
 * any failure aborts the run through require.
 */
#include "SlotTenFolder.h"

#include "Require.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fuzzing {

namespace {

// 4 MiB. A larger file is recorded by type, mode and size only, with empty content.
constexpr std::uint64_t ReadAtMost = 4u << 20;
// The content of every placed entry other than the game, so a rewritten entry shows up as changed
// bytes.
constexpr char OldSlotTen[] = "an earlier slot-10 game";

// Reads at most size bytes, retrying on EINTR and stopping at end of file or any other error. The
// string is cut to what was read, so a file that shrank reads short.
std::string readAll(const std::string& path, std::uint64_t size)
{
    std::string bytes(size, '\0');
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    require(fd >= 0, "cannot open a file of the folder");
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    bytes.resize(done);
    return bytes;
}

}  // namespace

SlotTenFolder::SlotTenFolder()
    : folder_(QFile::encodeName(base_.path()).toStdString() + "/games")
{
    // base_ is a fresh temporary directory, so the mkdir fails only when that directory could not
    // be made.
    require(base_.isValid() && ::mkdir(folder_.c_str(), 0755) == 0, "no folder for the games");
}

QString SlotTenFolder::pathOf(const std::string& name) const
{
    // Uses the same file-name encoding as folder_, so the editor is given the very path the folder
    // code writes.
    return QFile::decodeName(QByteArray::fromStdString(folder_ + '/' + name));
}

// A plain unlinkat removes files and links. When it fails, the entry is removed as a folder, so a
// folder that still holds entries fails the run. closedir also closes fd, which fdopendir took
// over.
void SlotTenFolder::empty() const
{
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = ::fdopendir(fd);
    require(dir != nullptr, "cannot list the games folder");
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if (::unlinkat(fd, name.c_str(), 0) != 0)
            require(::unlinkat(fd, name.c_str(), AT_REMOVEDIR) == 0, "cannot empty the games folder");
    }
    ::closedir(dir);
}

// Writes every byte, looping over short writes. A nonzero sparseSize then sets the length without
// writing: 10 bytes with sparseSize 300000 make a 300000-byte file whose last 299990 bytes read as
// zero. A sparseSize below the byte count cuts the file instead.
void SlotTenFolder::putFile(const std::string& name, std::string_view bytes, unsigned mode,
                            std::uint64_t sparseSize) const
{
    const std::string path = folder_ + '/' + name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    require(fd >= 0, "cannot create a file in the games folder");
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        require(wrote > 0, "cannot write a file in the games folder");
        done += static_cast<std::size_t>(wrote);
    }
    // Through the open descriptor, before the mode is set: a read-only file's owner may not
    // change its length by name, and the harness runs as any user.
    if (sparseSize > 0)
        require(::ftruncate(fd, static_cast<off_t>(sparseSize)) == 0, "cannot make a large game");
    require(::fchmod(fd, mode) == 0 && ::close(fd) == 0, "cannot finish a file in the games folder");
}

// Both helpers skip a name equal to gameName. With a game named Save10.gam and the SlotTenFile
// shape, only the game is left.
void SlotTenFolder::prepare(FolderShape shape, const std::string& gameName, std::string_view gameBytes,
                            std::uint64_t sparseSize, bool gameReadOnly, unsigned entryMode)
{
    empty();
    const auto place = [&](const std::string& name, unsigned mode) {
        if (name != gameName)
            putFile(name, OldSlotTen, mode);
    };
    const auto placeFolder = [&](const std::string& name) {
        if (name != gameName)
            require(::mkdir((folder_ + '/' + name).c_str(), 0755) == 0, "cannot make a folder");
    };
    switch (shape) {
    case FolderShape::SlotTenFile:
        place("Save10.gam", entryMode);
        break;
    case FolderShape::CaseVariant:
        place("SAVE10.GAM", entryMode);
        break;
    case FolderShape::TwoVariants:
        place("Save10.gam", entryMode);
        place("save10.GAM", entryMode);
        break;
    case FolderShape::SlotTenFolder:
        placeFolder("Save10.gam");
        break;
    case FolderShape::ReadOnlySlotTen:
        // The read-only shapes use 0444 whatever entryMode is.
        place("Save10.gam", 0444);
        break;
    case FolderShape::ReadOnlyVariant:
        place("SAVE10.GAM", 0444);
        break;
    case FolderShape::VariantFolder:
        placeFolder("SAVE10.GAM");
        break;
    case FolderShape::LinkToGame:
        // A relative link that names the game. No link is made when the game itself is Save10.gam.
        if (gameName != "Save10.gam")
            require(::symlink(gameName.c_str(), (folder_ + "/Save10.gam").c_str()) == 0, "cannot make a link");
        break;
    case FolderShape::Neighbours:
        place("GAME2.GAM", entryMode);
        // notes.txt always takes 0600, whatever entryMode is.
        place("notes.txt", 0600);
        break;
    case FolderShape::Alone:
    case FolderShape::Count:
        break;
    }
    putFile(gameName, gameBytes, gameReadOnly ? 0444 : entryMode, sparseSize);
}

// lstat reports a link itself rather than its target. The mode keeps the permission, set-id and
// sticky bits.
Snapshot SlotTenFolder::snapshot() const
{
    Snapshot entries;
    DIR* dir = ::opendir(folder_.c_str());
    require(dir != nullptr, "cannot list the games folder");
    while (const dirent* found = ::readdir(dir)) {
        const std::string name = found->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string path = folder_ + '/' + name;
        struct stat info { };
        require(::lstat(path.c_str(), &info) == 0, "an entry vanished from the games folder");
        Entry entry;
        entry.mode = info.st_mode & 07777;
        entry.size = static_cast<std::uint64_t>(info.st_size);
        if (S_ISLNK(info.st_mode)) {
            entry.type = 'l';
            entry.content.resize(entry.size);
            // A link's content is its target text, which must read at exactly the length lstat
            // gave.
            require(::readlink(path.c_str(), entry.content.data(), entry.content.size())
                        == static_cast<ssize_t>(entry.size),
                    "cannot read a link");
        } else if (S_ISDIR(info.st_mode)) {
            entry.type = 'd';
            // A folder is compared by name, type and mode alone.
            entry.size = 0;
        } else {
            entry.type = 'f';
            if (entry.size <= ReadAtMost)
                entry.content = readAll(path, entry.size);
        }
        entries.emplace(name, std::move(entry));
    }
    ::closedir(dir);
    return entries;
}

}  // namespace fuzzing
