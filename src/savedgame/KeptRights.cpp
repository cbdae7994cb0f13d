#include "KeptRights.h"

#include "SystemError.h"

#include <cerrno>

#include <sys/xattr.h>
#include <unistd.h>

namespace savedgame {

namespace {

constexpr char AccessList[] = "system.posix_acl_access";
constexpr mode_t Permissions = 07777;

SaveResult refused(SaveProblem problem, int error)
{
    SaveResult result;
    result.problem = problem;
    // A call that answered success and still changed nothing leaves no reason of its own.
    result.systemReason = systemErrorText(error != 0 ? error : EPERM);
    return result;
}

// Reads an access list through get, shaped like getxattr; 0 or the errno. No list, and a
// file system that keeps none, read as an empty one.
template <typename Get> int readList(const Get& get, QByteArray& list)
{
    for (;;) {
        const ssize_t size = get(nullptr, 0);
        if (size < 0)
            break;
        list.resize(size);
        const ssize_t read = get(list.data(), static_cast<std::size_t>(list.size()));
        if (read >= 0) {
            list.truncate(read);
            return 0;
        }
        if (errno != ERANGE)
            break;
    }
    list.clear();
    return errno == ENODATA || errno == EOPNOTSUPP ? 0 : errno;
}

// What a file shows of its rights.
struct Rights {
    struct stat info { };
    QByteArray list;  // empty where it has none
};

int readRights(int fd, Rights& rights)
{
    if (::fstat(fd, &rights.info) != 0)
        return errno;
    return readList([fd](char* buffer, std::size_t size) { return ::fgetxattr(fd, AccessList, buffer, size); },
                    rights.list);
}

}  // namespace

std::optional<SaveResult> keepRights(int fd, const QByteArray& oldPath, const struct stat& old)
{
    QByteArray oldList;
    if (const int error =
            readList([&oldPath](char* buffer,
                                std::size_t size) { return ::getxattr(oldPath.constData(), AccessList, buffer, size); },
                     oldList))
        return refused(SaveProblem::AccessNotKept, error);
    Rights shown;
    if (const int error = readRights(fd, shown))
        return refused(SaveProblem::AccessNotKept, error);

    // Owner first: a change of owner clears the set-id bits that the mode then restores. Only
    // root may give the file away; a player's new file stays the player's, as any file they write.
    int groupError = 0;
    const bool otherOwner = shown.info.st_uid != old.st_uid;
    const bool otherGroup = shown.info.st_gid != old.st_gid;
    if ((otherOwner || otherGroup)
        && ::fchown(fd, otherOwner ? old.st_uid : static_cast<uid_t>(-1),
                    otherGroup ? old.st_gid : static_cast<gid_t>(-1))
            != 0) {
        groupError = errno;
        if (otherOwner && otherGroup && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0)
            groupError = 0;
    }
    // A list the folder hands down is removed where the old file had none.
    int accessError = 0;
    if (shown.list != oldList) {
        const bool set = oldList.isEmpty()
            ? ::fremovexattr(fd, AccessList) == 0
            : ::fsetxattr(fd, AccessList, oldList.constData(), static_cast<std::size_t>(oldList.size()), 0) == 0;
        if (!set)
            accessError = errno;
    }
    if (::fstat(fd, &shown.info) != 0)
        return refused(SaveProblem::AccessNotKept, errno);
    if ((shown.info.st_mode & Permissions) != (old.st_mode & Permissions)
        && ::fchmod(fd, old.st_mode & Permissions) != 0 && accessError == 0)
        accessError = errno;

    Rights ended;
    if (const int error = readRights(fd, ended))
        return refused(SaveProblem::AccessNotKept, error);
    const mode_t mode = ended.info.st_mode & Permissions;
    // With a list, the group bits are its mask: none there means no group has any right.
    if (ended.info.st_gid != old.st_gid && (mode & S_IRWXG) != 0)
        return refused(SaveProblem::GroupNotKept, groupError);
    if (ended.list != oldList || (mode & ~old.st_mode) != 0)
        return refused(SaveProblem::AccessNotKept, accessError);
    return std::nullopt;
}

}  // namespace savedgame
