#pragma once

#include <sys/types.h>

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

    // Reaps the program if it has ended.
    [[nodiscard]] bool running();
    // Resident memory now, from /proc; 0 when unknown.
    [[nodiscard]] long residentKiB() const;
    // Waits for the program to end by itself; false if it failed.
    bool waitForSuccess();

private:
    pid_t pid_ = -1;
};

}  // namespace bench
