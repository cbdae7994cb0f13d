/*
 * Names the file-system type that holds a path by matching its canonical form against each mount
 * point in /proc/self/mountinfo, and wraps that name into a note.
 */
#include "FileSystem.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace bench {

// The longest mount point that holds the path wins; /proc/self/mountinfo lists the type after " - ".
std::string fileSystemOf(const std::string& path)
{
    std::error_code error;
    // On error the result is empty, no mount point matches, and "unknown" is returned.
    const std::string real = std::filesystem::canonical(path, error).string();
    std::ifstream mounts("/proc/self/mountinfo");
    std::string line;
    std::string bestMount;
    std::string bestType = "unknown";
    while (std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::string id, parent, device, root, mountPoint;
        fields >> id >> parent >> device >> root >> mountPoint;
        const std::size_t separator = line.find(" - ");
        if (separator == std::string::npos)
            continue;
        // The prefix must end on a path component: "/home" holds "/home/a" but not "/homework".
        const bool holds = real.compare(0, mountPoint.size(), mountPoint) == 0
            && (real.size() == mountPoint.size() || mountPoint == "/" || real[mountPoint.size()] == '/');
        // With >=, an equally long mount point listed later wins, such as a mount stacked on the
        // same folder.
        if (holds && mountPoint.size() >= bestMount.size()) {
            bestMount = mountPoint;
            // The first word after " - " is the file-system type.
            std::istringstream(line.substr(separator + 3)) >> bestType;
        }
    }
    return bestType;
}

std::string whereFilesAre(const std::string& path)
{
    return "files in " + path + " (" + fileSystemOf(path) + ")";
}

}  // namespace bench
