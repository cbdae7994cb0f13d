#pragma once

#include <string>

namespace bench {

// The type of the file system that holds path ("ext4", "tmpfs", ...), from the mount table.
[[nodiscard]] std::string fileSystemOf(const std::string& path);

// "<path> (<type>)", for the notes beside a figure.
[[nodiscard]] std::string whereFilesAre(const std::string& path);

}  // namespace bench
