/*
 * Gives errno values the platform's message text, and closes held descriptors on destruction.
 */
#include "SystemError.h"

#include <cstring>

#include <unistd.h>

namespace savedgame {

QString systemErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

FileDescriptor::~FileDescriptor()
{
    if (fd_ >= 0)
        ::close(fd_);
}

}  // namespace savedgame
