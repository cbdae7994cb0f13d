/* Ends the program with SIGKILL at one chosen file call, as kill -9, the out-of-memory killer or a
 * power cut would, for tests that preload it:
 *
 *   LD_PRELOAD=libkillat.so VORLUND_KILL_AT=call:match program
 *
 *   call   fdatasync, or rename (rename, renameat, renameat2)
 *   match  a piece of the file's path (the new path for rename)
 *
 * The first call that matches never runs: the program says which call it was on its standard
 * error and dies. Every other call runs as usual, so no library's own syncs and renames (a font
 * cache, a settings file) can take the place of the one meant.
 */
#define _GNU_SOURCE

#include <dlfcn.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static void* next_call(const char* name)
{
    void* call = dlsym(RTLD_NEXT, name);
    if (call == NULL) {
        fprintf(stderr, "killat: no next %s\n", name);
        abort();
    }
    return call;
}

static void kill_if_wanted(const char* call, const char* path)
{
    const char* wanted = getenv("VORLUND_KILL_AT");
    if (wanted == NULL || path == NULL)
        return;
    const size_t call_length = strlen(call);
    if (strncmp(wanted, call, call_length) != 0 || wanted[call_length] != ':'
        || strstr(path, wanted + call_length + 1) == NULL)
        return;
    char said[PATH_MAX + 64];
    const int length = snprintf(said, sizeof said, "killat: killed at %s of %s\n", call, path);
    if (length > 0)
        (void)!write(STDERR_FILENO, said, (size_t)length < sizeof said ? (size_t)length : sizeof said - 1);
    kill(getpid(), SIGKILL);
}

int fdatasync(int fd)
{
    char link[64];
    char path[PATH_MAX];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length > 0) {
        path[length] = '\0';
        kill_if_wanted("fdatasync", path);
    }
    static int (*real_fdatasync)(int);
    if (real_fdatasync == NULL)
        real_fdatasync = (int (*)(int))next_call("fdatasync");
    return real_fdatasync(fd);
}

int rename(const char* old_path, const char* new_path)
{
    kill_if_wanted("rename", new_path);
    static int (*real_rename)(const char*, const char*);
    if (real_rename == NULL)
        real_rename = (int (*)(const char*, const char*))next_call("rename");
    return real_rename(old_path, new_path);
}

int renameat(int old_dir, const char* old_path, int new_dir, const char* new_path)
{
    kill_if_wanted("rename", new_path);
    static int (*real_renameat)(int, const char*, int, const char*);
    if (real_renameat == NULL)
        real_renameat = (int (*)(int, const char*, int, const char*))next_call("renameat");
    return real_renameat(old_dir, old_path, new_dir, new_path);
}

int renameat2(int old_dir, const char* old_path, int new_dir, const char* new_path, unsigned int flags)
{
    kill_if_wanted("rename", new_path);
    static int (*real_renameat2)(int, const char*, int, const char*, unsigned int);
    if (real_renameat2 == NULL)
        real_renameat2 = (int (*)(int, const char*, int, const char*, unsigned int))next_call("renameat2");
    return real_renameat2(old_dir, old_path, new_dir, new_path, flags);
}
