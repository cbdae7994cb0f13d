#pragma once

#include <string>

namespace bench {

// The plainest whole-file read, the floor the loaders are held to: open, fstat, one read
// into a buffer of the file's size, close. False, and bytes undefined, when any step fails.
[[nodiscard]] bool readWholeFile(const std::string& path, std::string& bytes);

}  // namespace bench
