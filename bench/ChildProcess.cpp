/*
 * Starts programs with posix_spawnp, passing on this process's environment, and tracks one child
 * by pid, which stays -1 when spawning failed and is set back to -1 once the child has been
 * reaped. running, waitForSuccess and the destructor all reap through waitpid. The free functions
 * read /proc. statusKiB scans a process's status file for one key, and thisProgram resolves the
 * executable's link. outputOf runs a program with its standard output on a pipe, collects what it
 * prints, then checks how it ended.
 */
#include "ChildProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

extern char** environ;

namespace bench {

namespace {

// The pointers point into the strings of arguments, so the vector is usable only while those
// strings live unchanged; the trailing nullptr ends the list as the spawn calls require.
std::vector<char*> argumentVector(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// Blocks until pid ends and reaps it; true only for a normal exit with status 0, so a death by
// signal or a failed wait gives false.
bool endedWell(pid_t pid)
{
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv = argumentVector(arguments);
    pid_t pid = -1;
    // On failure pid_ keeps its -1, which running() then reports as false.
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0)
        pid_ = pid;
}

// SIGTERM first, then up to 100 polls 20 ms apart (about two seconds) before SIGKILL and a
// blocking reap.
ChildProcess::~ChildProcess()
{
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGTERM);
    for (int tries = 0; tries < 100; ++tries) {
        if (::waitpid(pid_, nullptr, WNOHANG) == pid_)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
}

bool ChildProcess::running()
{
    // WNOHANG gives 0 while the child lives, and the pid once it is reaped or -1 on error; either
    // nonzero result drops the pid.
    if (pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) != 0)
        pid_ = -1;
    return pid_ > 0;
}

long ChildProcess::statusKiB(const std::string& key) const
{
    return bench::statusKiB(std::to_string(pid_), key);
}

bool ChildProcess::waitForSuccess()
{
    const bool ended = pid_ > 0 && endedWell(pid_);
    // Cleared even on failure, so the destructor never signals a pid that was already reaped.
    pid_ = -1;
    return ended;
}

long statusKiB(const std::string& pid, const std::string& key)
{
    // "self" gives /proc/self/status; a line reads like "VmRSS:   1234 kB", so the key is the
    // first word and the number follows.
    std::ifstream status("/proc/" + pid + "/status");
    std::string word;
    while (status >> word) {
        if (word == key) {
            long kib = 0;
            status >> kib;
            return kib;
        }
        // Skips the rest of a line whose first word did not match.
        status.ignore(4096, '\n');
    }
    return 0;
}

std::string thisProgram()
{
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

std::optional<std::string> outputOf(const std::vector<std::string>& arguments)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the pipe's write end, and its copy of the read end is
    // closed.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv = argumentVector(arguments);
    pid_t pid = -1;
    const bool started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    std::string output;
    char buffer[4096];
    ssize_t got = 0;
    while (started && (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    // The output is drained before waiting, so a child with more than a pipe's worth to print is
    // not left blocked; when spawning failed, endedWell is never called.
    if (!started || !endedWell(pid))
        return std::nullopt;
    return output;
}

}  // namespace bench
