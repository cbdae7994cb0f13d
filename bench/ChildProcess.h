#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace bench {

// A program started by the benchmark, stopped and reaped when it goes out of scope.
class ChildProcess {
public:
    // Searches PATH when the program's name has no slash; check running() before use.
    explicit ChildProcess(const std::vector<std::string>& arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    [[nodiscard]] pid_t pid() const { return pid_; }
    // Reaps the program if it has ended.
    [[nodiscard]] bool running();
    // A "kB" line of /proc/<pid>/status now, such as "VmRSS:" or "RssAnon:"; 0 when unknown.
    [[nodiscard]] long statusKiB(const std::string& key) const;
    // Waits for the program to end by itself; false if it failed.
    bool waitForSuccess();

private:
    pid_t pid_ = -1;
};

// A "kB" line of /proc/<pid>/status, 0 when unknown; "self" reads this process.
[[nodiscard]] long statusKiB(const std::string& pid, const std::string& key);

// The path of the running program, for starting it again in another mode.
[[nodiscard]] std::string thisProgram();

// Runs a program to its end and returns what it printed, or nothing when it failed.
[[nodiscard]] std::optional<std::string> outputOf(const std::vector<std::string>& arguments);

}  // namespace bench
