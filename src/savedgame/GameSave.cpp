#include "GameSave.h"

#include "KeptRights.h"
#include "SystemError.h"

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace savedgame {

namespace {

SaveResult failed(SaveProblem problem, int error)
{
    SaveResult result;
    result.problem = problem;
    result.systemReason = systemErrorText(error);
    return result;
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray nameOf(const QByteArray& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// A user's or group's name, or its number where the system knows no name for it.
template <typename Entry, typename Id>
QString accountName(Id id, int (*lookup)(Id, Entry*, char*, std::size_t, Entry**), char* Entry::*name)
{
    std::array<char, 4096> buffer{};
    Entry entry{};
    Entry* found = nullptr;
    if (lookup(id, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
        return QString::fromLocal8Bit(found->*name);
    return QString::number(id);
}

// The system's rule for links in shared folders: in a folder that is sticky and anyone may
// write, a link is followed only for its owner or when the folder's owner made it, so no
// other user can point the save at a file of the player's.
bool mayFollow(const QByteArray& link, const struct stat& info)
{
    struct stat folder { };
    if (::stat(folderOf(link).constData(), &folder) != 0)
        return false;
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || info.st_uid == ::geteuid() || info.st_uid == folder.st_uid;
}

// Turns path into the file a save replaces: the path itself, or where its links lead, even
// when that file does not exist yet. A link the system would not follow stops the save.
std::optional<SaveResult> followLinks(QByteArray& path)
{
    constexpr int MostLinks = 40;  // as the system's own limit
    for (int followed = 0; followed < MostLinks; ++followed) {
        struct stat link { };
        if (::lstat(path.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
            return std::nullopt;
        if (!mayFollow(path, link)) {
            SaveResult refusal = failed(SaveProblem::SharedFolderLink, EACCES);
            refusal.link = QFile::decodeName(path);
            refusal.linkOwner = accountName<passwd, uid_t>(link.st_uid, ::getpwuid_r, &passwd::pw_name);
            return refusal;
        }
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.constData(), target.data(), target.size());
        if (length <= 0 || length >= target.size())
            return std::nullopt;
        target.truncate(length);
        path = target.startsWith('/') ? target : folderOf(path) + '/' + target;
    }
    return std::nullopt;
}

bool isReadOnly(const QByteArray& path, const struct stat& info)
{
    // Root may write anything; a file no one may write is still meant to stay as it is.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return true;
    return ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

QByteArray temporaryPrefix(const QByteArray& target)
{
    return '.' + nameOf(target) + '.';
}

QByteArray temporaryName(const QByteArray& target)
{
    return folderOf(target) + '/' + temporaryPrefix(target)
        + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

bool isTemporaryName(const QByteArray& name, const QByteArray& prefix)
{
    constexpr qsizetype LongestNumber = 13;  // 2^64 in base 36
    const QByteArray number = name.mid(prefix.size());
    if (!name.startsWith(prefix) || number.isEmpty() || number.size() > LongestNumber)
        return false;
    return std::all_of(number.begin(), number.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

// A save ended between naming its new file and the rename (a kill, a power cut) leaves the
// file behind, and the next save removes it, whoever the file system shows as its owner (FAT
// and NTFS show every file as one user's). A save holds a lock on its new file from the
// moment it is made, so one that is still being written is never taken. A file that cannot be
// opened to try the lock, and a folder that cannot be listed, keep theirs.
void removeStaleTemporaries(const QByteArray& target)
{
    DIR* folder = ::opendir(folderOf(target).constData());
    if (folder == nullptr)
        return;
    const QByteArray prefix = temporaryPrefix(target);
    while (const dirent* entry = ::readdir(folder)) {
        struct stat info { };
        if (!isTemporaryName(QByteArray(entry->d_name), prefix)
            || ::fstatat(::dirfd(folder), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
            continue;
        const FileDescriptor stale(
            ::openat(::dirfd(folder), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (stale.fd() >= 0 && ::flock(stale.fd(), LOCK_EX | LOCK_NB) == 0)
            (void)::unlinkat(::dirfd(folder), entry->d_name, 0);
    }
    ::closedir(folder);
}

// The new file, in the target's folder so the rename stays on one file system. Where the file
// system allows, it has no name until it is complete, so a crash before then leaves nothing.
struct NewFile {
    int fd = -1;
    QByteArray name;  // empty while it has none
};

// Locks a named new file, then checks that the name is still its own: another save's removal
// of stale files may have taken it between its making and the lock. Where the file system
// has no locks, no save can take another's file either.
bool holdsItsName(const NewFile& file)
{
    if (::flock(file.fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return false;
    struct stat opened { };
    struct stat named { };
    return ::fstat(file.fd, &opened) == 0 && ::lstat(file.name.constData(), &named) == 0
        && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

enum class Naming { Unnamed, Named };

std::optional<SaveResult> createBeside(const QByteArray& target, NewFile& file, Naming naming)
{
    if (naming == Naming::Unnamed) {
        file.fd = ::open(folderOf(target).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (file.fd >= 0) {
            (void)::flock(file.fd, LOCK_EX | LOCK_NB);
            return std::nullopt;
        }
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return failed(SaveProblem::CannotCreate, errno);
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        file.name = temporaryName(target);
        file.fd = ::open(file.name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file.fd >= 0 && holdsItsName(file))
            return std::nullopt;
        if (file.fd >= 0) {
            ::close(file.fd);
            continue;
        }
        if (errno != EEXIST)
            break;
    }
    const int error = errno;
    file.name.clear();
    return failed(SaveProblem::CannotCreate, error);
}

// Linking by descriptor takes a privilege on older systems; its /proc name needs none.
std::optional<SaveResult> giveName(const QByteArray& target, NewFile& file)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = temporaryName(target);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0
            || (errno == ENOENT && ::linkat(file.fd, "", AT_FDCWD, name.constData(), AT_EMPTY_PATH) == 0)) {
            file.name = name;
            return std::nullopt;
        }
        if (errno != EEXIST)
            break;
    }
    return failed(SaveProblem::CannotCreate, errno);
}

// One gathered write for all parts; a short count is followed up from where it stopped,
// so a limit or a full disk shows as the error of the next write.
SaveResult writeAll(int fd, const GameImage& image)
{
    const auto parts = savedParts(image);
    std::array<iovec, parts.size()> pending{};
    SaveResult result;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        pending[i] = {const_cast<char*>(parts[i].data()), parts[i].size()};
        result.total += static_cast<qint64>(parts[i].size());
    }
    std::size_t first = 0;
    while (result.written < result.total) {
        const ssize_t wrote = ::writev(fd, pending.data() + first, static_cast<int>(pending.size() - first));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            // A write that takes nothing and names no error still cannot go on.
            SaveResult failure = failed(SaveProblem::CannotWrite, wrote == 0 ? ENOSPC : errno);
            failure.written = result.written;
            failure.total = result.total;
            return failure;
        }
        result.written += wrote;
        auto left = static_cast<std::size_t>(wrote);
        while (first < pending.size() && left >= pending[first].iov_len) {
            left -= pending[first].iov_len;
            ++first;
        }
        if (first < pending.size()) {
            pending[first].iov_base = static_cast<char*>(pending[first].iov_base) + left;
            pending[first].iov_len -= left;
        }
    }
    return result;
}

std::optional<SaveResult> writeAndSync(int fd, const GameImage& image)
{
    SaveResult written = writeAll(fd, image);
    if (!written.saved())
        return written;
    // A file system that cannot sync one file (EINVAL) still syncs as a whole.
    if (::fdatasync(fd) != 0 && !(errno == EINVAL && ::syncfs(fd) == 0))
        return failed(SaveProblem::CannotSync, errno);
    return std::nullopt;
}

// Every step up to the rename, on the open new file; it is named only once it is complete.
std::optional<SaveResult> prepare(const GameImage& image, const QByteArray& target, const struct stat* old,
                                  NewFile& file)
{
    if (old != nullptr) {
        if (std::optional<SaveResult> failure = keepRights(file.fd, target, *old)) {
            if (failure->problem == SaveProblem::GroupNotKept)
                failure->group = accountName<group, gid_t>(old->st_gid, ::getgrgid_r, &group::gr_name);
            return failure;
        }
    }
    if (std::optional<SaveResult> failure = writeAndSync(file.fd, image))
        return failure;
    if (file.name.isEmpty())
        return giveName(target, file);
    return std::nullopt;
}

// A failed save removes its named new file; where that fails too, the result says so.
SaveResult discard(const NewFile& file, SaveResult failure)
{
    if (!file.name.isEmpty() && ::unlink(file.name.constData()) != 0) {
        failure.leftBehind = QFile::decodeName(file.name);
        failure.removeReason = systemErrorText(errno);
    }
    return failure;
}

// A folder the player may enter and write but not read cannot be opened, and some file
// systems cannot sync a folder (EINVAL): the file system is synced as a whole then, through
// the new file, which commits the folder's entry as well.
SaveResult syncFolder(const QByteArray& folder, int newFile)
{
    const FileDescriptor opened(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.fd() < 0 && errno != EACCES)
        return failed(SaveProblem::FolderNotSynced, errno);
    if (opened.fd() >= 0) {
        if (::fsync(opened.fd()) == 0)
            return {};
        if (errno != EINVAL)
            return failed(SaveProblem::FolderNotSynced, errno);
    }
    return ::syncfs(newFile) == 0 ? SaveResult{} : failed(SaveProblem::FolderNotSynced, errno);
}

}  // namespace

SaveResult writeGameImage(const GameImage& image, const QString& path)
{
    QByteArray target = QFile::encodeName(path);
    if (std::optional<SaveResult> refusal = followLinks(target))
        return *refusal;
    struct stat old { };
    const bool replacing = ::stat(target.constData(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode))
        return failed(SaveProblem::NotAFile, S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
    if (replacing && isReadOnly(target, old))
        return failed(SaveProblem::ReadOnly, EACCES);

    removeStaleTemporaries(target);
    NewFile file;
    if (std::optional<SaveResult> failure = createBeside(target, file, Naming::Unnamed))
        return *failure;
    std::optional<SaveResult> failure = prepare(image, target, replacing ? &old : nullptr, file);
    // An unnamed file that the file system will not link into the folder: a named one does
    // the same job.
    if (failure && failure->problem == SaveProblem::CannotCreate && file.name.isEmpty()) {
        ::close(file.fd);
        file = NewFile{};
        if (std::optional<SaveResult> refusal = createBeside(target, file, Naming::Named))
            return *refusal;
        failure = prepare(image, target, replacing ? &old : nullptr, file);
    }
    // The folder's sync may need a descriptor of the new file after the rename.
    const FileDescriptor kept(failure ? -1 : ::fcntl(file.fd, F_DUPFD_CLOEXEC, 0));
    // A failed close is not retried: the descriptor is gone either way.
    if (::close(file.fd) != 0 && !failure)
        failure = failed(SaveProblem::CannotClose, errno);
    if (failure)
        return discard(file, *failure);
    if (::rename(file.name.constData(), target.constData()) != 0)
        return discard(file, failed(SaveProblem::CannotReplace, errno));
    return syncFolder(folderOf(target), kept.fd());
}

}  // namespace savedgame
