/*
 * Keeps one game file open in a temporary folder and rewrites it in place for each input through
 * the same descriptor.
 */
#include "GameFile.h"

#include "Require.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace fuzzing {

GameFile::GameFile()
    : path_(QDir(folder_.path()).filePath(QStringLiteral("GAME1.GAM")))
{
    require(folder_.isValid(), "no temporary folder for the game");
    fd_ = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    require(fd_ >= 0, "cannot create the game file");
}

GameFile::~GameFile()
{
    ::close(fd_);
}

void GameFile::hold(std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        // Writing at offset done makes the file position irrelevant. An interrupted write is
        // retried, and a zero or failed write stops the case.
        const ssize_t wrote = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (wrote < 0 && errno == EINTR)
            continue;
        require(wrote > 0, "cannot write the game file");
        done += static_cast<std::size_t>(wrote);
    }
    // Truncating drops the leftover tail of an earlier, longer game.
    require(::ftruncate(fd_, static_cast<off_t>(bytes.size())) == 0, "cannot cut the game file to length");
}

}  // namespace fuzzing
