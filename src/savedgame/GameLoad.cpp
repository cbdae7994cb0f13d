#include "GameLoad.h"

#include "SystemError.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace savedgame {

namespace {

bool sameTime(const struct timespec& before, const struct timespec& after)
{
    return before.tv_sec == after.tv_sec && before.tv_nsec == after.tv_nsec;
}

// Any program can put the modification time back after a rewrite; the change time moves
// with every write and no program can set it.
bool unchanged(const struct stat& before, const struct stat& after)
{
    return before.st_dev == after.st_dev && before.st_ino == after.st_ino && before.st_size == after.st_size
        && sameTime(before.st_mtim, after.st_mtim) && sameTime(before.st_ctim, after.st_ctim);
}

// Reads length bytes at offset into target; returns how many arrived before the end of
// the file or an error (errno then tells which).
std::size_t readAt(int fd, char* target, std::size_t length, off_t offset)
{
    std::size_t done = 0;
    while (done < length) {
        const ssize_t got = ::pread(fd, target + done, length - done, offset + static_cast<off_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            if (got == 0)
                errno = 0;
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}

LoadResult refused(LoadProblem problem, qint64 fileSize = 0, int error = 0)
{
    LoadResult result;
    result.problem = problem;
    result.fileSize = fileSize;
    if (error != 0)
        result.systemReason = systemErrorText(error);
    return result;
}

LoadResult readPieces(int fd, const struct stat& before)
{
    const auto size = static_cast<std::size_t>(before.st_size);
    LoadResult result;
    result.fileSize = static_cast<qint64>(size);
    const auto pieces = piecesInFileOrder(result.image);
    const auto lengths = pieceLengths(size);
    std::size_t offset = 0;
    for (std::size_t i = 0; i < PieceCount; ++i) {
        pieces[i]->resize(lengths[i]);
        const std::size_t got = readAt(fd, pieces[i]->data(), lengths[i], static_cast<off_t>(offset));
        offset += got;
        if (got != lengths[i]) {
            const int error = errno;
            result = refused(error == 0 ? LoadProblem::Changed : LoadProblem::ShortRead, result.fileSize, error);
            result.bytesRead = static_cast<qint64>(offset);
            return result;
        }
    }
    struct stat after { };
    if (::fstat(fd, &after) != 0 || !unchanged(before, after))
        return refused(LoadProblem::Changed, result.fileSize);
    result.bytesRead = static_cast<qint64>(offset);
    return result;
}

}  // namespace

LoadResult loadGameImage(const QString& path)
{
    // Non-blocking, so a path that is (or has just become) a named pipe cannot hang the open.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return refused(LoadProblem::CannotOpen, 0, errno);
    const FileDescriptor open(fd);
    struct stat info { };
    if (::fstat(fd, &info) != 0)
        return refused(LoadProblem::CannotOpen, 0, errno);
    if (!S_ISREG(info.st_mode))
        return refused(LoadProblem::NotAFile);
    const auto size = static_cast<std::size_t>(info.st_size);
    if (size > MaxGameFileSize)
        return refused(LoadProblem::TooLarge, info.st_size);
    if (size < FixedPiecesLength)
        return refused(LoadProblem::TooShort, info.st_size);
    return readPieces(fd, info);
}

}  // namespace savedgame
