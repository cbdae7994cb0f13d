#pragma once

#include <QString>

namespace savedgame {

// The platform's own words for an errno value.
[[nodiscard]] QString systemErrorText(int error);

// Closes a descriptor (none when negative) on every way out; a write closes its own, to see the error.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : fd_(fd)
    {
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();
    [[nodiscard]] int fd() const { return fd_; }

private:
    int fd_;
};

}  // namespace savedgame
