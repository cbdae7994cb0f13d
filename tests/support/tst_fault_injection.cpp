// The fault-injection library, preloaded by CTest: every call kind fails where its rule says,
// and only there.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// Name of the environment variable that carries the rules. Each test sets it just before the calls
// it checks, and cleanup unsets it. The rows below write a rule as "call:name:count:error" and
// join several with ";".
constexpr char Faults[] = "VORLUND_FAULTS";
// Length of both test files. The read rows use it as the byte count of a whole read, and as the
// bound that an offset such as 5000 lies past.
constexpr qsizetype FileLength = 1000;

// Writes a file of FileLength bytes; the rules match its name.
bool makeFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray(FileLength, 'x')) == FileLength;
}

// Returns the raw descriptor, or -1 with errno set; the caller must close it.
int openForReading(const QString& path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
}

// The outcome of one call: 0 when it worked, else its errno.
int outcome(int result)
{
    // Must run straight after the call it judges, before anything else can overwrite errno.
    return result == 0 ? 0 : errno;
}

// The calls that countedCallsFailAfterTheirCount makes one at a time. callOnce depends on this
// order: every value from Fchown on is handed to rightsCall.
enum class Counted { Fdatasync, Fsync, Close, Rename, Renameat, Linkat, Fchown, Fchmod, Fsetxattr, Fremovexattr };

// The three read calls whose rules stop reading at a byte offset instead of after a number of
// calls.
enum class Reader { Read, Pread, Pread64 };

// Each call that gives a file its rights, asking for nothing the file does not have already,
// so that it works wherever no rule stops it.
int rightsCall(Counted call, int fd)
{
    struct stat info { };
    // fstat comes first so that the owner, group and mode handed back are the file's own; if fstat
    // fails, -1 is returned with fstat's errno.
    if (::fstat(fd, &info) != 0)
        return -1;
    switch (call) {
    case Counted::Fchown:
        return ::fchown(fd, info.st_uid, info.st_gid);
    case Counted::Fchmod:
        // Keeps only the permission, setuid, setgid and sticky bits, dropping the file-type bits
        // that st_mode also holds.
        return ::fchmod(fd, info.st_mode & 07777);
    case Counted::Fsetxattr:
        return ::fsetxattr(fd, "user.vorlund", "x", 1, 0);
    default:
        // Only Fremovexattr reaches here from callOnce. ENODATA, meaning no such attribute, counts
        // as success, so the call works whether or not an Fsetxattr round ran before it.
        return ::fremovexattr(fd, "user.vorlund") == 0 || errno == ENODATA ? 0 : -1;
    }
}

}  // namespace

// Registered so that QTest data columns can hold the two enums.
Q_DECLARE_METATYPE(Counted)
Q_DECLARE_METATYPE(Reader)

class FaultInjectionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void countedCallsFailAfterTheirCount_data();
    void countedCallsFailAfterTheirCount();
    void readsStopAtTheOffset_data();
    void readsStopAtTheOffset();
    void aChangedSettingCountsAfresh();
    void listingAFolderFailsWhereTold_data();
    void listingAFolderFailsWhereTold();
    void aRewriteDuringTheReadShowsOnlyInTheChangeTime();
    void aKillEndsTheProgramAtTheMatchingCall();

private:
    // A path inside the temporary folder that init makes anew before each test function and each
    // data row.
    [[nodiscard]] QString pathOf(const QString& name) const { return dir_->filePath(name); }
    [[nodiscard]] int callOnce(Counted call);

    // Created by init and destroyed by cleanup, so each row starts with two fresh 1000-byte files
    // and an empty FOLDER.
    std::unique_ptr<QTemporaryDir> dir_;
};

void FaultInjectionTest::initTestCase()
{
    // Every expected failure depends on the library being loaded into this process. Without it,
    // every outcome would come back 0, so the run stops here first.
    QVERIFY2(qEnvironmentVariable("LD_PRELOAD").contains(QLatin1String("faultinject")),
             "run through CTest, which preloads the library");
}

void FaultInjectionTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QVERIFY(makeFile(pathOf("FAULTY.GAM")));
    QVERIFY(makeFile(pathOf("OTHER.GAM")));
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("FOLDER")));
}

void FaultInjectionTest::cleanup()
{
    // Unset before dir_ is destroyed, so the folder is removed with no rule in force.
    qunsetenv(Faults);
    dir_.reset();
}

// Each call works on FAULTY.GAM (rename: moves a fresh file onto it).
int FaultInjectionTest::callOnce(Counted call)
{
    // encodeName gives the local 8-bit form of the path that the POSIX calls take.
    const QByteArray faulty = QFile::encodeName(pathOf("FAULTY.GAM"));
    const QByteArray source = QFile::encodeName(pathOf("source"));
    // These three calls need a new source file each round, because a successful rename or link
    // uses up or replaces the previous one.
    if (call == Counted::Rename || call == Counted::Renameat || call == Counted::Linkat) {
        if (!makeFile(pathOf("source")))
            return -1;
    }
    if (call == Counted::Rename || call == Counted::Renameat) {
        return outcome(call == Counted::Rename
                           ? std::rename(source.constData(), faulty.constData())
                           : ::renameat(AT_FDCWD, source.constData(), AT_FDCWD, faulty.constData()));
    }
    // linkat fails with EEXIST while the target exists, so FAULTY.GAM is unlinked first; a
    // successful link then recreates it under the same name.
    if (call == Counted::Linkat) {
        ::unlink(faulty.constData());
        return outcome(::linkat(AT_FDCWD, source.constData(), AT_FDCWD, faulty.constData(), 0));
    }
    const int fd = ::open(faulty.constData(), O_WRONLY | O_CLOEXEC);
    // -1 is never an errno, so a failed open shows up as a mismatch in the compared list.
    if (fd < 0)
        return -1;
    // Relies on the enum order: Fchown, Fchmod, Fsetxattr and Fremovexattr are the last four
    // values.
    if (call >= Counted::Fchown) {
        const int result = outcome(rightsCall(call, fd));
        ::close(fd);
        return result;
    }
    if (call == Counted::Close) {
        const int result = outcome(::close(fd));
        // Linux frees the descriptor even when close reports an error; so must the library.
        return ::fcntl(fd, F_GETFD) == -1 && errno == EBADF ? result : -1;
    }
    // Only Fdatasync and Fsync remain by this point.
    const int result = outcome(call == Counted::Fdatasync ? ::fdatasync(fd) : ::fsync(fd));
    ::close(fd);
    return result;
}

// A row holds the rule, the call, and the outcome expected on each round; the list's length is how
// many times callOnce runs. For example, "fsync:FAULTY:2:ENOSPC" expects 0, 0, ENOSPC, ENOSPC: two
// calls pass, and every call from the third on fails.
void FaultInjectionTest::countedCallsFailAfterTheirCount_data()
{
    QTest::addColumn<QByteArray>("faults");
    QTest::addColumn<Counted>("call");
    QTest::addColumn<QList<int>>("outcomes");

    // An empty name matches any file, and a count of 0 makes the very first call fail.
    QTest::newRow("fdatasync, first") << QByteArray("fdatasync::0:EIO") << Counted::Fdatasync << QList<int>{EIO, EIO};
    QTest::newRow("fsync, third") << QByteArray("fsync:FAULTY:2:ENOSPC") << Counted::Fsync
                                  << QList<int>{0, 0, ENOSPC, ENOSPC};
    // The rows give the name both as FAULTY and as FAULTY.GAM, and both are expected to match the
    // file.
    QTest::newRow("close") << QByteArray("close:FAULTY.GAM:1:EDQUOT") << Counted::Close << QList<int>{0, EDQUOT};
    QTest::newRow("rename") << QByteArray("rename:FAULTY.GAM:0:EXDEV") << Counted::Rename << QList<int>{EXDEV};
    // The error may be written as a number; 13 is expected back as EACCES. A rule named rename
    // also covers renameat.
    QTest::newRow("renameat, errno by number")
        << QByteArray("rename:FAULTY:1:13") << Counted::Renameat << QList<int>{0, EACCES};
    // A rule named link covers linkat.
    QTest::newRow("linkat, second") << QByteArray("link:FAULTY.GAM:1:EPERM") << Counted::Linkat << QList<int>{0, EPERM};
    QTest::newRow("fchown") << QByteArray("fchown:FAULTY:1:EPERM") << Counted::Fchown << QList<int>{0, EPERM};
    QTest::newRow("fchmod") << QByteArray("fchmod::0:EPERM") << Counted::Fchmod << QList<int>{EPERM};
    QTest::newRow("fsetxattr") << QByteArray("fsetxattr:FAULTY:0:ENOTSUP") << Counted::Fsetxattr << QList<int>{ENOTSUP};
    QTest::newRow("fremovexattr") << QByteArray("fremovexattr::1:ENOSYS") << Counted::Fremovexattr
                                  << QList<int>{0, ENOSYS};
    // Rules for OTHER.GAM must leave FAULTY.GAM alone, even though callOnce calls close after
    // every sync.
    QTest::newRow("other file") << QByteArray("fdatasync:OTHER:0:EIO;close:OTHER:0:EIO") << Counted::Fdatasync
                                << QList<int>{0, 0};
    // An fsync rule leaves fdatasync alone; each call kind is matched on its own.
    QTest::newRow("other call") << QByteArray("fsync::0:EROFS") << Counted::Fdatasync << QList<int>{0, 0};
}

void FaultInjectionTest::countedCallsFailAfterTheirCount()
{
    QFETCH(QByteArray, faults);
    QFETCH(Counted, call);
    QFETCH(QList<int>, outcomes);

    // Set only after the data is fetched, so the only calls that see the rule are the ones
    // callOnce makes.
    qputenv(Faults, faults);
    QList<int> seen;
    for (qsizetype i = 0; i < outcomes.size(); ++i)
        seen << callOnce(call);
    QCOMPARE(seen, outcomes);
    // Checked only when the last round was meant to fail: a refused rename must leave that round's
    // source file where it was.
    if (call == Counted::Rename && outcomes.constLast() != 0)
        QVERIFY2(QFile::exists(pathOf("source")), "a refused rename moved the file");
}

// A row holds the rule, the reader, the starting offset, the total bytes that come back, and the
// errno that ended the loop. For example, with a cut at 600, pread starting at 500 gets 100 bytes,
// and then the next call fails with EIO.
void FaultInjectionTest::readsStopAtTheOffset_data()
{
    QTest::addColumn<QByteArray>("faults");
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("bytesRead");
    QTest::addColumn<int>("error");  // errno of the call that ended the reading, 0 for the file's end

    QTest::newRow("read, cut short") << QByteArray("read:FAULTY:600:EIO") << Reader::Read << 0LL << 600LL << EIO;
    QTest::newRow("pread, cut short") << QByteArray("read:FAULTY:600:EIO") << Reader::Pread << 500LL << 100LL << EIO;
    QTest::newRow("pread64, at the offset")
        << QByteArray("read:FAULTY:600:ENOSPC") << Reader::Pread64 << 600LL << 0LL << ENOSPC;
    // With an empty name and offset 10, a start at 700 is already past the cut, so the first read
    // fails with nothing read.
    QTest::newRow("read, past the offset") << QByteArray("read::10:EIO") << Reader::Read << 700LL << 0LL << EIO;
    QTest::newRow("other file") << QByteArray("read:OTHER:600:EIO") << Reader::Pread << 0LL << FileLength << 0;
    // An offset of 5000 lies beyond the 1000-byte file, so it never triggers and the reading ends
    // normally with 0.
    QTest::newRow("offset past the end") << QByteArray("read:FAULTY:5000:EIO") << Reader::Read << 0LL << FileLength
                                         << 0;
}

void FaultInjectionTest::readsStopAtTheOffset()
{
    QFETCH(QByteArray, faults);
    QFETCH(Reader, reader);
    QFETCH(qint64, start);
    QFETCH(qint64, bytesRead);
    QFETCH(int, error);

    const int fd = openForReading(pathOf("FAULTY.GAM"));
    QVERIFY(fd >= 0);
    // The position is set before the rule is in force. pread and pread64 ignore it and are given
    // start + total explicitly.
    QCOMPARE(::lseek(fd, start, SEEK_SET), start);
    qputenv(Faults, faults);
    // Small pieces, so a cut must land inside one of them.
    char buffer[256];
    qint64 total = 0;
    ssize_t got = 0;
    // Stops on 0 (end of file) or -1. From offset 0 with a cut at 600, the rows expect 256 + 256 +
    // 88 bytes (600 - 512 = 88), so the read that crosses the cut must come back short instead of
    // failing outright.
    while ((got = reader == Reader::Read  ? ::read(fd, buffer, sizeof buffer)
                : reader == Reader::Pread ? ::pread(fd, buffer, sizeof buffer, start + total)
                                          : ::pread64(fd, buffer, sizeof buffer, start + total))
           > 0)
        total += got;
    // errno is read before qunsetenv and close can change it.
    const int ended = got == 0 ? 0 : errno;
    qunsetenv(Faults);
    ::close(fd);
    QCOMPARE(total, bytesRead);
    QCOMPARE(ended, error);
}

void FaultInjectionTest::aChangedSettingCountsAfresh()
{
    // Runs fdatasync on FAULTY.GAM count times in a row and collects each outcome.
    const auto syncs = [this](int count) {
        QList<int> outcomes;
        for (int i = 0; i < count; ++i)
            outcomes << callOnce(Counted::Fdatasync);
        return outcomes;
    };
    qputenv(Faults, "fdatasync:FAULTY:1:EIO");
    QCOMPARE(syncs(2), (QList<int>{0, EIO}));
    // Setting the same text again does not restart the count: one call has already passed, so the
    // next call fails at once.
    qputenv(Faults, "fdatasync:FAULTY:1:EIO");
    QCOMPARE(syncs(1), QList<int>{EIO});
    qunsetenv(Faults);
    QCOMPARE(syncs(2), (QList<int>{0, 0}));
    // After an unset, the same rule counts from zero again, so the first call passes once more.
    qputenv(Faults, "fdatasync:FAULTY:1:EIO");
    QCOMPARE(syncs(2), (QList<int>{0, EIO}));
    // An empty value acts as no rule at all.
    qputenv(Faults, "");
    QCOMPARE(syncs(1), QList<int>{0});
}

void FaultInjectionTest::listingAFolderFailsWhereTold_data()
{
    QTest::addColumn<QByteArray>("faults");
    QTest::addColumn<int>("openError");
    QTest::addColumn<int>("entries");  // read before the listing ended
    QTest::addColumn<int>("endError");  // errno at the end, 0 for the real end

    // With no rule, the empty FOLDER lists its two entries and ends normally.
    QTest::newRow("no fault") << QByteArray() << 0 << 2 << 0;
    // A refused opendir returns null with the errno, and the listing columns are not reached.
    QTest::newRow("opendir refused") << QByteArray("opendir:FOLDER:0:EACCES") << EACCES << 0 << 0;
    // With a count of 1, one entry comes back; then readdir returns null with EIO instead of the
    // second entry.
    QTest::newRow("readdir fails after one entry") << QByteArray("readdir:FOLDER:1:EIO") << 0 << 1 << EIO;
    QTest::newRow("other folder") << QByteArray("opendir:ELSEWHERE:0:EIO;readdir:ELSEWHERE:0:EIO") << 0 << 2 << 0;
}

// FOLDER is empty: a whole listing reads "." and "..".
void FaultInjectionTest::listingAFolderFailsWhereTold()
{
    QFETCH(QByteArray, faults);
    QFETCH(int, openError);
    QFETCH(int, entries);
    QFETCH(int, endError);

    qputenv(Faults, faults);
    DIR* const folder = ::opendir(QFile::encodeName(pathOf("FOLDER")).constData());
    // errno is compared only when opendir returned null; otherwise the expected value is 0.
    QCOMPARE(folder == nullptr ? errno : 0, openError);
    if (folder == nullptr)
        return;
    int seen = 0;
    // readdir leaves errno untouched at the real end, so it is zeroed first to tell the end (0)
    // apart from a failure.
    errno = 0;
    while (::readdir(folder) != nullptr)
        ++seen;
    const int ended = errno;
    ::closedir(folder);
    QCOMPARE(seen, entries);
    QCOMPARE(ended, endError);
}

// The rule "rewrite:FAULTY:600:0" is expected to turn every byte from offset 600 on into the
// bitwise complement of 'x'. Size and modification time must stay as they were, and only the
// change time may move. The 600-byte head is read in full before the tail is touched.
void FaultInjectionTest::aRewriteDuringTheReadShowsOnlyInTheChangeTime()
{
    const int fd = openForReading(pathOf("FAULTY.GAM"));
    QVERIFY(fd >= 0);
    struct stat before { };
    QCOMPARE(::fstat(fd, &before), 0);
    qputenv(Faults, "rewrite:FAULTY:600:0");
    char head[600];
    char tail[400];
    const ssize_t gotHead = ::pread(fd, head, sizeof head, 0);
    const ssize_t gotTail = ::pread(fd, tail, sizeof tail, 600);
    // The tail is read a second time; it must again return all 400 bytes, so the rewrite does not
    // shorten later reads.
    const ssize_t gotAgain = ::pread(fd, tail, sizeof tail, 600);
    qunsetenv(Faults);
    struct stat after { };
    QCOMPARE(::fstat(fd, &after), 0);
    ::close(fd);

    QCOMPARE(gotHead, 600);
    QCOMPARE(gotTail, 400);
    QCOMPARE(gotAgain, 400);
    QCOMPARE(QByteArray(head, sizeof head), QByteArray(600, 'x'));
    QCOMPARE(QByteArray(tail, sizeof tail), QByteArray(400, static_cast<char>(~'x')));
    QCOMPARE(after.st_size, before.st_size);
    QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    // The change time counts as moved if either its seconds or its nanoseconds differ.
    QVERIFY(after.st_ctim.tv_sec != before.st_ctim.tv_sec || after.st_ctim.tv_nsec != before.st_ctim.tv_nsec);
}

// KILL ends the program at the matching call, never at another file's.
void FaultInjectionTest::aKillEndsTheProgramAtTheMatchingCall()
{
    const QByteArray other = QFile::encodeName(pathOf("OTHER.GAM"));
    const QByteArray faulty = QFile::encodeName(pathOf("FAULTY.GAM"));
    // The fork keeps the kill inside the child; the parent only waits and checks how the child
    // ended.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::setenv(Faults, "fdatasync:FAULTY:0:KILL", 1);
        const int spared = ::open(other.constData(), O_WRONLY | O_CLOEXEC);
        // Exit code 1 means the open or the sync of OTHER.GAM failed.
        if (spared < 0 || ::fdatasync(spared) != 0)
            _exit(1);
        const int killed = ::open(faulty.constData(), O_WRONLY | O_CLOEXEC);
        if (killed >= 0)
            (void)::fdatasync(killed);
        // Reached only if the sync of FAULTY.GAM returned instead of killing. _exit skips the exit
        // handlers that the forked copy inherited.
        _exit(2);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    // On a normal exit, the message shows the child's exit code, 1 or 2.
    QVERIFY2(WIFSIGNALED(status), qPrintable(QStringLiteral("the child ended with %1").arg(WEXITSTATUS(status))));
    QCOMPARE(WTERMSIG(status), SIGKILL);
}

QTEST_GUILESS_MAIN(FaultInjectionTest)
#include "tst_fault_injection.moc"
