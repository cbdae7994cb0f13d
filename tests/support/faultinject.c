/* Makes chosen file calls fail the way real disks and shares fail, for tests that preload it.
 *
 *   LD_PRELOAD=libfaultinject.so VORLUND_FAULTS='RULE;RULE...' program
 *
 * A RULE is call:match:after:errno
 *   call   read (read, pread, pread64), fdatasync, fsync, close, rename (rename,
 *          renameat, renameat2), link (linkat), opendir, readdir (readdir, readdir64), fchown,
 *          fchmod, fsetxattr, fremovexattr, or rewrite
 *   match  a piece of the file's path (the new path for rename and link, the folder's for
 *          opendir and readdir); empty matches any file
 *   after  for read: the file offset where reading stops working. A read that starts before
 *          it is cut short to end there; one that starts at or past it fails.
 *          For rewrite: the file offset where the first read that starts at or past it finds
 *          the file rewritten (see rewrite_in_place).
 *          For the other calls: how many matching calls succeed before every later one fails.
 *   errno  EIO, ENOSPC, EDQUOT, EFBIG, EPERM, EXDEV, EACCES, EROFS, EINVAL, ENOSYS, ENOTSUP
 *          or a number; for read, 0 ends the file there, as if it had been cut short; for
 *          rewrite, 0. For the other calls, KILL ends the program with SIGKILL instead of the
 *          call, as kill -9, the out-of-memory killer or a power cut would, after saying on its
 *          standard error "faultinject: killed at CALL of PATH".
 *
 * The variable is read on every call, so a test may change it between cases; a changed
 * value starts every count from zero. A failing close still closes the descriptor, as
 * Linux does. Only descriptors that name a path count as files: sockets, pipes and event
 * descriptors always pass through, so the program's own plumbing keeps working.
 */
#define _GNU_SOURCE

#include <dirent.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <time.h>
#include <unistd.h>

enum call_kind {
    CALL_READ,
    CALL_FDATASYNC,
    CALL_FSYNC,
    CALL_CLOSE,
    CALL_RENAME,
    CALL_LINK,
    CALL_OPENDIR,
    CALL_READDIR,
    CALL_FCHOWN,
    CALL_FCHMOD,
    CALL_FSETXATTR,
    CALL_FREMOVEXATTR,
    CALL_REWRITE
};

struct rule {
    enum call_kind call;
    char match[PATH_MAX];
    long long after;
    int error;
    long long calls; /* matching calls seen so far */
};

enum { MAX_RULES = 16, MAX_SETTING = 4096 };

static pthread_mutex_t state_lock = PTHREAD_MUTEX_INITIALIZER;
static char setting[MAX_SETTING]; /* the value the rules were parsed from */
static struct rule rules[MAX_RULES];
static int rule_count;

static void* next_symbol(const char* name)
{
    void* symbol = dlsym(RTLD_NEXT, name);
    if (symbol == NULL) {
        fprintf(stderr, "faultinject: no next %s\n", name);
        abort();
    }
    return symbol;
}

#define REAL(name)                                                                                                     \
    static __typeof__(name)* real_##name;                                                                              \
    if (real_##name == NULL)                                                                                           \
    real_##name = (__typeof__(name)*)next_symbol(#name)

/* A rule that cannot be understood must not quietly turn into "no fault". */
static void bad_setting(const char* why, const char* text)
{
    fprintf(stderr, "faultinject: VORLUND_FAULTS: %s: '%s'\n", why, text);
    /* Not abort(): a crash handler that reads a file would wait forever on the rule lock. */
    _exit(134);
}

/* The errno word KILL, which no errno is. */
enum { KILL_PROGRAM = -1 };

static const struct {
    const char* name;
    enum call_kind call;
} calls[] = {
    {"read", CALL_READ},       {"fdatasync", CALL_FDATASYNC}, {"fsync", CALL_FSYNC},
    {"close", CALL_CLOSE},     {"rename", CALL_RENAME},       {"opendir", CALL_OPENDIR},
    {"readdir", CALL_READDIR}, {"fchown", CALL_FCHOWN},       {"link", CALL_LINK},
    {"fchmod", CALL_FCHMOD},   {"fsetxattr", CALL_FSETXATTR}, {"fremovexattr", CALL_FREMOVEXATTR},
    {"rewrite", CALL_REWRITE},
};

static int parse_call(const char* text, enum call_kind* call)
{
    for (size_t i = 0; i < sizeof calls / sizeof calls[0]; ++i) {
        if (strcmp(text, calls[i].name) == 0) {
            *call = calls[i].call;
            return 1;
        }
    }
    return 0;
}

static int parse_error(const char* text)
{
    static const struct {
        const char* name;
        int error;
    } errors[] = {
        {"EIO", EIO},       {"ENOSPC", ENOSPC}, {"EDQUOT", EDQUOT},   {"EFBIG", EFBIG},
        {"EPERM", EPERM},   {"EXDEV", EXDEV},   {"EACCES", EACCES},   {"EROFS", EROFS},
        {"EINVAL", EINVAL}, {"ENOSYS", ENOSYS}, {"ENOTSUP", ENOTSUP}, {"KILL", KILL_PROGRAM},
    };
    for (size_t i = 0; i < sizeof errors / sizeof errors[0]; ++i) {
        if (strcmp(text, errors[i].name) == 0)
            return errors[i].error;
    }
    char* end = NULL;
    const long number = strtol(text, &end, 10);
    if (*text == '\0' || *end != '\0' || number < 0)
        bad_setting("unknown errno", text);
    return (int)number;
}

static void parse_rule(char* text, struct rule* rule)
{
    char* fields[4];
    char* rest = text;
    for (int i = 0; i < 4; ++i) {
        fields[i] = rest;
        rest = i < 3 ? strchr(rest, ':') : NULL;
        if (i < 3 && rest == NULL)
            bad_setting("a rule needs call:match:after:errno", text);
        if (rest != NULL)
            *rest++ = '\0';
    }
    if (!parse_call(fields[0], &rule->call))
        bad_setting("unknown call", fields[0]);
    if (strlen(fields[1]) >= sizeof rule->match)
        bad_setting("match too long", fields[1]);
    strcpy(rule->match, fields[1]);
    char* end = NULL;
    rule->after = strtoll(fields[2], &end, 10);
    if (*fields[2] == '\0' || *end != '\0' || rule->after < 0)
        bad_setting("after must be a count or offset", fields[2]);
    rule->error = parse_error(fields[3]);
    if (rule->call == CALL_REWRITE && rule->error != 0)
        bad_setting("a rewrite takes errno 0", fields[3]);
    if (rule->call == CALL_READ && rule->error == KILL_PROGRAM)
        bad_setting("a read cannot kill", fields[3]);
    rule->calls = 0;
}

/* Brings the rules up to date with the variable; the caller holds state_lock. */
static void refresh_rules(const char* value)
{
    if (strcmp(value, setting) == 0)
        return;
    if (strlen(value) >= sizeof setting)
        bad_setting("too long", value);
    strcpy(setting, value);
    rule_count = 0;
    char copy[MAX_SETTING];
    strcpy(copy, value);
    char* save = NULL;
    for (char* text = strtok_r(copy, ";", &save); text != NULL; text = strtok_r(NULL, ";", &save)) {
        if (rule_count == MAX_RULES)
            bad_setting("too many rules", value);
        parse_rule(text, &rules[rule_count++]);
    }
}

static const char* faults_wanted(void)
{
    const char* value = getenv("VORLUND_FAULTS");
    return value != NULL ? value : "";
}

/* The path a descriptor names, or 0 when it names none (socket, pipe, event). */
static int path_of(int fd, char* path, size_t size)
{
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const int saved = errno;
    const ssize_t length = readlink(link, path, size - 1);
    errno = saved;
    if (length <= 0 || path[0] != '/')
        return 0;
    path[length] = '\0';
    return 1;
}

/* For a call other than read: the errno it must fail with, or 0 to let it pass. */
static void kill_program(enum call_kind call, const char* path)
{
    const char* name = "?";
    for (size_t i = 0; i < sizeof calls / sizeof calls[0]; ++i) {
        if (calls[i].call == call)
            name = calls[i].name;
    }
    char said[PATH_MAX + 64];
    const int length = snprintf(said, sizeof said, "faultinject: killed at %s of %s\n", name, path);
    if (length > 0)
        (void)!write(STDERR_FILENO, said, (size_t)length < sizeof said ? (size_t)length : sizeof said - 1);
    kill(getpid(), SIGKILL);
}

static int counted_fault(enum call_kind call, const char* path)
{
    const char* value = faults_wanted();
    if (*value == '\0' && *setting == '\0')
        return 0;
    int error = 0;
    pthread_mutex_lock(&state_lock);
    refresh_rules(value);
    for (int i = 0; i < rule_count && error == 0; ++i) {
        struct rule* rule = &rules[i];
        if (rule->call == call && strstr(path, rule->match) != NULL && ++rule->calls > rule->after)
            error = rule->error;
    }
    pthread_mutex_unlock(&state_lock);
    if (error == KILL_PROGRAM)
        kill_program(call, path);
    return error;
}

static int fd_fault(enum call_kind call, int fd)
{
    char path[PATH_MAX];
    return path_of(fd, path, sizeof path) ? counted_fault(call, path) : 0;
}

/* Another program rewriting the file in place while it is read, and hiding it: every byte
 * inverted, once the file system's clock has moved past the file's last change (as it has for
 * any later write on a kernel with coarse file times), then the access and modification times
 * put back. Only the change time, which no program can set, still tells. */
static void rewrite_in_place(const char* path)
{
    REAL(pread);
    REAL(close);
    const int fd = open(path, O_RDWR | O_CLOEXEC);
    struct stat before;
    if (fd < 0 || fstat(fd, &before) != 0)
        bad_setting("cannot rewrite", path);
    struct timespec now;
    do
        clock_gettime(CLOCK_REALTIME_COARSE, &now);
    while (now.tv_sec < before.st_ctim.tv_sec
           || (now.tv_sec == before.st_ctim.tv_sec && now.tv_nsec <= before.st_ctim.tv_nsec));
    char buffer[65536];
    off_t offset = 0;
    ssize_t got;
    while ((got = real_pread(fd, buffer, sizeof buffer, offset)) > 0) {
        for (ssize_t i = 0; i < got; ++i)
            buffer[i] = (char)~buffer[i];
        if (pwrite(fd, buffer, (size_t)got, offset) != got)
            bad_setting("cannot rewrite", path);
        offset += got;
    }
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    if (got < 0 || futimens(fd, times) != 0)
        bad_setting("cannot rewrite", path);
    real_close(fd);
}

/* For a read of count bytes at offset: how many bytes it may ask for (0 with *error set
 * when it must fail). */
static size_t read_allowance(int fd, off_t offset, size_t count, int* error)
{
    *error = 0;
    const char* value = faults_wanted();
    if (*value == '\0' && *setting == '\0')
        return count;
    char path[PATH_MAX];
    if (count == 0 || offset < 0 || !path_of(fd, path, sizeof path))
        return count;
    int rewrite = 0;
    pthread_mutex_lock(&state_lock);
    refresh_rules(value);
    for (int i = 0; i < rule_count; ++i) {
        struct rule* rule = &rules[i];
        if (rule->call == CALL_REWRITE && strstr(path, rule->match) != NULL && offset >= rule->after
            && rule->calls++ == 0)
            rewrite = 1;
        if (rule->call != CALL_READ || strstr(path, rule->match) == NULL)
            continue;
        if (offset >= rule->after) {
            *error = rule->error;
            count = 0;
            break;
        }
        if ((unsigned long long)(rule->after - offset) < count)
            count = (size_t)(rule->after - offset);
    }
    pthread_mutex_unlock(&state_lock);
    /* Outside the lock: the rewrite's own calls pass through this library. */
    if (rewrite)
        rewrite_in_place(path);
    return count;
}

static ssize_t refused(int error)
{
    errno = error;
    return -1;
}

ssize_t read(int fd, void* buffer, size_t count)
{
    REAL(read);
    const int saved = errno;
    const off_t position = lseek(fd, 0, SEEK_CUR);
    errno = saved;
    int error;
    const size_t allowed = read_allowance(fd, position, count, &error);
    return error != 0 ? refused(error) : real_read(fd, buffer, allowed);
}

ssize_t pread(int fd, void* buffer, size_t count, off_t offset)
{
    REAL(pread);
    int error;
    const size_t allowed = read_allowance(fd, offset, count, &error);
    return error != 0 ? refused(error) : real_pread(fd, buffer, allowed, offset);
}

ssize_t pread64(int fd, void* buffer, size_t count, off64_t offset)
{
    REAL(pread64);
    int error;
    const size_t allowed = read_allowance(fd, (off_t)offset, count, &error);
    return error != 0 ? refused(error) : real_pread64(fd, buffer, allowed, offset);
}

int fdatasync(int fd)
{
    REAL(fdatasync);
    const int error = fd_fault(CALL_FDATASYNC, fd);
    return error != 0 ? (int)refused(error) : real_fdatasync(fd);
}

int fsync(int fd)
{
    REAL(fsync);
    const int error = fd_fault(CALL_FSYNC, fd);
    return error != 0 ? (int)refused(error) : real_fsync(fd);
}

int close(int fd)
{
    REAL(close);
    const int error = fd_fault(CALL_CLOSE, fd);
    const int result = real_close(fd);
    return error != 0 ? (int)refused(error) : result;
}

int rename(const char* old_path, const char* new_path)
{
    REAL(rename);
    const int error = counted_fault(CALL_RENAME, new_path);
    return error != 0 ? (int)refused(error) : real_rename(old_path, new_path);
}

int renameat(int old_dir, const char* old_path, int new_dir, const char* new_path)
{
    REAL(renameat);
    const int error = counted_fault(CALL_RENAME, new_path);
    return error != 0 ? (int)refused(error) : real_renameat(old_dir, old_path, new_dir, new_path);
}

int renameat2(int old_dir, const char* old_path, int new_dir, const char* new_path, unsigned int flags)
{
    REAL(renameat2);
    const int error = counted_fault(CALL_RENAME, new_path);
    return error != 0 ? (int)refused(error) : real_renameat2(old_dir, old_path, new_dir, new_path, flags);
}

/* The calls that give a file its rights, refused as file systems that show every file alike
 * (FAT, NTFS) refuse them. */
int fchown(int fd, uid_t owner, gid_t group)
{
    REAL(fchown);
    const int error = fd_fault(CALL_FCHOWN, fd);
    return error != 0 ? (int)refused(error) : real_fchown(fd, owner, group);
}

int fchmod(int fd, mode_t mode)
{
    REAL(fchmod);
    const int error = fd_fault(CALL_FCHMOD, fd);
    return error != 0 ? (int)refused(error) : real_fchmod(fd, mode);
}

int fsetxattr(int fd, const char* name, const void* value, size_t size, int flags)
{
    REAL(fsetxattr);
    const int error = fd_fault(CALL_FSETXATTR, fd);
    return error != 0 ? (int)refused(error) : real_fsetxattr(fd, name, value, size, flags);
}

int fremovexattr(int fd, const char* name)
{
    REAL(fremovexattr);
    const int error = fd_fault(CALL_FREMOVEXATTR, fd);
    return error != 0 ? (int)refused(error) : real_fremovexattr(fd, name);
}

int linkat(int old_dir, const char* old_path, int new_dir, const char* new_path, int flags)
{
    REAL(linkat);
    const int error = counted_fault(CALL_LINK, new_path);
    return error != 0 ? (int)refused(error) : real_linkat(old_dir, old_path, new_dir, new_path, flags);
}

DIR* opendir(const char* path)
{
    REAL(opendir);
    const int error = counted_fault(CALL_OPENDIR, path);
    if (error == 0)
        return real_opendir(path);
    errno = error;
    return NULL;
}

/* The end of a folder's entries and a failed read of them look alike but for errno. */
static int readdir_fault(DIR* folder)
{
    const int saved = errno;
    const int error = fd_fault(CALL_READDIR, dirfd(folder));
    errno = saved;
    return error;
}

struct dirent* readdir(DIR* folder)
{
    REAL(readdir);
    const int error = readdir_fault(folder);
    return error != 0 ? (errno = error, NULL) : real_readdir(folder);
}

struct dirent64* readdir64(DIR* folder)
{
    REAL(readdir64);
    const int error = readdir_fault(folder);
    return error != 0 ? (errno = error, NULL) : real_readdir64(folder);
}
