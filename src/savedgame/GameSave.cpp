#include "GameSave.h"

#include "SystemError.h"

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>

#include <fcntl.h>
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

// The file a save replaces: the path itself, or where the link at path leads, even when
// that file does not exist yet.
QByteArray replacedFile(const QByteArray& path)
{
    struct stat link { };
    if (::lstat(path.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
        return path;
    char resolved[PATH_MAX];
    if (::realpath(path.constData(), resolved) != nullptr)
        return QByteArray(resolved);
    QByteArray target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(path.constData(), target.data(), target.size());
    if (length <= 0 || length >= target.size())
        return path;
    target.truncate(length);
    return target.startsWith('/') ? target : folderOf(path) + '/' + target;
}

bool isReadOnly(const QByteArray& path, const struct stat& info)
{
    // Root may write anything; a file no one may write is still meant to stay as it is.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return true;
    return ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

// A new file in the target's folder, so the rename stays on one file system.
int createBeside(const QByteArray& target, QByteArray& created)
{
    const QByteArray folder = folderOf(target);
    const QByteArray name = target.mid(target.lastIndexOf('/') + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        created = folder + "/." + name + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        const int fd = ::open(created.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Owner and group first: a change of owner clears the set-id bits that the mode then restores.
// Where the process may not give the file away, it keeps what it may.
void keepOwnerAndMode(int fd, const struct stat& old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    (void)::fchmod(fd, old.st_mode & 07777);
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

std::optional<SaveResult> writeSyncClose(int fd, const GameImage& image)
{
    SaveResult written = writeAll(fd, image);
    if (!written.saved()) {
        ::close(fd);
        return written;
    }
    if (::fdatasync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return failed(SaveProblem::CannotSync, error);
    }
    // A failed close is not retried: the descriptor is gone either way.
    if (::close(fd) != 0)
        return failed(SaveProblem::CannotClose, errno);
    return std::nullopt;
}

SaveResult syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return failed(SaveProblem::FolderNotSynced, errno);
    const FileDescriptor open(fd);
    if (::fsync(fd) != 0)
        return failed(SaveProblem::FolderNotSynced, errno);
    return {};
}

}  // namespace

SaveResult writeGameImage(const GameImage& image, const QString& path)
{
    const QByteArray target = replacedFile(QFile::encodeName(path));
    struct stat old { };
    const bool replacing = ::stat(target.constData(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode))
        return failed(SaveProblem::NotAFile, S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
    if (replacing && isReadOnly(target, old))
        return failed(SaveProblem::ReadOnly, EACCES);

    QByteArray created;
    const int fd = createBeside(target, created);
    if (fd < 0)
        return failed(SaveProblem::CannotCreate, errno);
    if (replacing)
        keepOwnerAndMode(fd, old);
    if (const std::optional<SaveResult> failure = writeSyncClose(fd, image)) {
        ::unlink(created.constData());
        return *failure;
    }
    if (::rename(created.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(created.constData());
        return failed(SaveProblem::CannotReplace, error);
    }
    return syncFolder(folderOf(target));
}

}  // namespace savedgame
