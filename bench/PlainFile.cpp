/*
 * Reads a file whole with open, fstat and one read of st_size bytes; any failed step or a short
 * read gives false.
 */
#include "PlainFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bench {

bool readWholeFile(const std::string& path, std::string& bytes)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    struct stat status { };
    bool complete = ::fstat(file, &status) == 0;
    if (complete) {
        bytes.resize(static_cast<std::size_t>(status.st_size));
        complete = ::read(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }
    // close runs even after a failed fstat or read, so the descriptor is released on every path.
    return ::close(file) == 0 && complete;
}

}  // namespace bench
