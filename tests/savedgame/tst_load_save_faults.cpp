/*
 * Injects one disk fault into a single load, save or folder-listing call and checks two things:
 * the failure is reported with the system's reason, and no half-read image or half-written file is
 * left behind. Each test writes a fixture into a temporary folder and sets VORLUND_FAULTS to one
 * fault string around the call under test only. It then compares the result's problem code, its
 * strerror text and a snapshot of the folder. A fault string has four colon-separated fields: the
 * call to fail, a path fragment (possibly empty), a number and an errno given by name or by
 * number.
 */
#include "GameFiles.h"
#include "GameImage.h"
#include "GameLoad.h"
#include "GameSave.h"
#include "SavePath.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <sys/xattr.h>

using namespace savedgame;

// Disk faults made by the preloaded fault library, set by VORLUND_FAULTS around one call.
class LoadSaveFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aReadThatStopsEarlyLoadsNothing_data();
    void aReadThatStopsEarlyLoadsNothing();
    void aFailedStepLeavesTheOldFile_data();
    void aFailedStepLeavesTheOldFile();
    void aRefusedCallThatChangesNothingStopsNoSave_data();
    void aRefusedCallThatChangesNothingStopsNoSave();
    void aFolderThatCannotBeListed_data();
    void aFolderThatCannotBeListed();

private:
    // Resolves a name inside dir_. Only the load test uses it; the save and listing tests make
    // folders of their own.
    [[nodiscard]] QString pathOf(const QString& name) const { return dir_.filePath(name); }

    // One temporary folder for the whole test object. Each row of the load test overwrites
    // GAME.GAM in it.
    QTemporaryDir dir_;
};

void LoadSaveFaultsTest::init()
{
    // Checked before every test function and data row, so a folder that could not be made is
    // reported first rather than as a later failed write.
    QVERIFY(dir_.isValid());
}

void LoadSaveFaultsTest::cleanup()
{
    // Runs after every row, including rows that stopped early on a failed check, so a fault string
    // never reaches the next row's fixture writes.
    qunsetenv("VORLUND_FAULTS");
}

void LoadSaveFaultsTest::aReadThatStopsEarlyLoadsNothing_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<LoadProblem>("problem");
    // bytesRead is what the loader reports having read before it stopped. The error column is used
    // only in ShortRead rows, where it becomes the expected strerror text.
    QTest::addColumn<qint64>("bytesRead");
    QTest::addColumn<int>("error");

    // Baseline: the whole 300000-byte file is read, and its four pieces put back together equal
    // it.
    QTest::newRow("no fault") << QByteArray() << LoadProblem::None << qint64(300000) << 0;
    QTest::newRow("bad sector in the tail")
        << QByteArray("read:GAME.GAM:250000:EIO") << LoadProblem::ShortRead << qint64(250000) << EIO;
    QTest::newRow("bad sector in the ship data")
        << QByteArray("read:GAME.GAM:100000:EIO") << LoadProblem::ShortRead << qint64(100000) << EIO;
    // The errno is spliced in as a decimal number from the platform's ESTALE rather than by name.
    QTest::newRow("share gone stale in the credits") << QByteArray("read:GAME.GAM:109122:") + QByteArray::number(ESTALE)
                                                     << LoadProblem::ShortRead << qint64(109122) << ESTALE;
    // End of file before the size the file reported: it was cut while being read.
    QTest::newRow("file cut short while read")
        << QByteArray("read:GAME.GAM:250000:0") << LoadProblem::Changed << qint64(250000) << 0;
    // Before the tail is read, another program rewrites the file and puts its times back.
    QTest::newRow("file rewritten while read, times put back")
        << QByteArray("rewrite:GAME.GAM:200000:0") << LoadProblem::Changed << qint64(0) << 0;
}

void LoadSaveFaultsTest::aReadThatStopsEarlyLoadsNothing()
{
    QFETCH(QByteArray, fault);
    QFETCH(LoadProblem, problem);
    QFETCH(qint64, bytesRead);
    QFETCH(int, error);
    // Every row expects fileSize to be this 300000, even when reading stops early or the file is
    // cut.
    const QByteArray game = gamefiles::countingBytes(300000);
    QVERIFY(gamefiles::writeFile(pathOf("GAME.GAM"), game));

    // The fault is set only around loadGameImage, so the fixture write above and the comparisons
    // below run without it.
    qputenv("VORLUND_FAULTS", fault);
    const LoadResult loaded = loadGameImage(pathOf("GAME.GAM"));
    qunsetenv("VORLUND_FAULTS");

    QCOMPARE(loaded.problem, problem);
    QCOMPARE(loaded.fileSize, qint64(300000));
    QCOMPARE(loaded.bytesRead, bytesRead);
    // systemReason is compared only for ShortRead. The Changed rows carry error 0 and have no
    // errno of their own to compare.
    if (problem == LoadProblem::ShortRead)
        QCOMPARE(loaded.systemReason, QString::fromLocal8Bit(std::strerror(error)));
    const GameImage& image = loaded.image;
    // On success the pieces joined in the order head, credits, ships, tail must equal the file
    // byte for byte. On any problem all four must be empty, so no part of an image reaches the
    // caller.
    if (problem == LoadProblem::None) {
        QCOMPARE(QByteArray::fromStdString(image.GameHead + image.GameCredits + image.GameShips + image.GameTail),
                 game);
    } else {
        QVERIFY(image.GameHead.empty() && image.GameCredits.empty() && image.GameShips.empty()
                && image.GameTail.empty());
    }
}

void LoadSaveFaultsTest::aFailedStepLeavesTheOldFile_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<SaveProblem>("problem");
    // The injected errno, compared as strerror text in every row, including FolderNotSynced, whose
    // save did replace the file.
    QTest::addColumn<int>("error");

    // Fails the data sync of the new file. The save must stop at CannotSync with the old 5000-byte
    // file still in place.
    QTest::newRow("sync of the data") << QByteArray("fdatasync::0:EIO") << SaveProblem::CannotSync << EIO;
    // The new file is made without a name, which the system shows as <folder>/#<inode>.
    QTest::newRow("quota at close") << QByteArray("close:/#:0:EDQUOT") << SaveProblem::CannotClose << EDQUOT;
    QTest::newRow("close") << QByteArray("close:/#:0:EIO") << SaveProblem::CannotClose << EIO;
    // The rename fails with EXDEV, so the old file was never replaced and must still be there
    // whole.
    QTest::newRow("rename") << QByteArray("rename:Save10.gam:0:EXDEV") << SaveProblem::CannotReplace << EXDEV;
    // After the rename the new file stands; the folder's sync is what makes the name last.
    QTest::newRow("sync of the folder") << QByteArray("fsync::0:EIO") << SaveProblem::FolderNotSynced << EIO;
}

void LoadSaveFaultsTest::aFailedStepLeavesTheOldFile()
{
    QFETCH(QByteArray, fault);
    QFETCH(SaveProblem, problem);
    QFETCH(int, error);
    // The game bytes are split into the image; the saved file is expected to hold these bytes
    // followed by CRLF.
    const QByteArray game = gamefiles::countingBytes(206124 + 7);
    GameImage image;
    QVERIFY(splitIntoPieces(game.toStdString(), image));
    // A folder apart from dir_, so the snapshot below holds only Save10.gam and would show any
    // temporary file left beside it.
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString slotTen = folder.filePath(QStringLiteral("Save10.gam"));
    // Old content that differs in size and bytes from the game, so an untouched old file can be
    // told apart from a partial or full replacement.
    const QByteArray old(5000, 'o');
    QVERIFY(gamefiles::writeFile(slotTen, old));

    qputenv("VORLUND_FAULTS", fault);
    const SaveResult result = writeGameImage(image, slotTen);
    qunsetenv("VORLUND_FAULTS");

    QCOMPARE(result.problem, problem);
    QCOMPARE(result.systemReason, QString::fromLocal8Bit(std::strerror(error)));
    // FolderNotSynced is the only problem raised after the rename, so only in that row does the
    // folder hold the new game plus CRLF. Every other row must find the old 5000 bytes.
    const QByteArray expected = problem == SaveProblem::FolderNotSynced ? game + "\r\n" : old;
    const QMap<QString, QByteArray> files{{"Save10.gam", expected}};
    // The expected map has a single entry, so a temporary file left in the folder also fails the
    // comparison.
    QCOMPARE(gamefiles::snapshot(folder.path()), files);
}

void LoadSaveFaultsTest::aRefusedCallThatChangesNothingStopsNoSave_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<uint>("oldMode");  // the new file is made 0644 (umask 022)
    // When true, the folder gets a default access list that new files inherit.
    QTest::addColumn<bool>("folderHandsDownAList");
    QTest::addColumn<SaveProblem>("problem");
    // The rights expected on Save10.gam after a successful save. Rows that expect failure carry 0,
    // which is never read.
    QTest::addColumn<uint>("savedMode");

    const auto none = SaveProblem::None;
    const auto access = SaveProblem::AccessNotKept;
    // Refused as a kernel FAT or NTFS refuses them, where every file shows the same rights.
    QTest::newRow("owner and group refused, already the old ones")
        << QByteArray("fchown::0:EPERM") << 0644u << false << none << 0644u;
    QTest::newRow("mode refused, already the old one")
        << QByteArray("fchmod::0:EPERM") << 0644u << false << none << 0644u;
    QTest::newRow("list removal refused, no list there")
        << QByteArray("fremovexattr::0:EPERM") << 0644u << false << none << 0644u;
    QTest::newRow("list removal not built in, no list there")
        << QByteArray("fremovexattr::0:ENOSYS") << 0644u << false << none << 0644u;
    // Judged by the rights the new file ends with, not by the call's answer.
    QTest::newRow("mode refused, the new file narrower")
        << QByteArray("fchmod::0:EPERM") << 0666u << false << none << 0644u;
    // With an old mode of 0666, the row above leaves the new file at 0644, which is narrower, and
    // the save goes on. Here the old mode is 0600, so keeping 0644 would let group and others
    // read, and the save must stop with AccessNotKept.
    QTest::newRow("mode refused, the new file wider")
        << QByteArray("fchmod::0:EPERM") << 0600u << false << access << 0u;
    // The old mode is 0640, the folder hands down a list that would widen the new file, and
    // removing that list is refused, so the save must stop.
    QTest::newRow("list removal refused, an inherited list there")
        << QByteArray("fremovexattr::0:EPERM") << 0640u << true << access << 0u;
    // A file system that syncs only as a whole still puts the game on the disk.
    QTest::newRow("the file cannot be synced alone")
        << QByteArray("fdatasync::0:EINVAL") << 0644u << false << none << 0644u;
    // Unnamed new files that the file system will not link into the folder.
    QTest::newRow("no links") << QByteArray("link::0:EPERM") << 0644u << false << none << 0644u;
    // EINVAL from the folder's fsync counts as a file system that cannot sync a folder alone, not
    // as a failed save.
    QTest::newRow("the folder cannot be synced alone")
        << QByteArray("fsync::0:EINVAL") << 0644u << false << none << 0644u;
}

void LoadSaveFaultsTest::aRefusedCallThatChangesNothingStopsNoSave()
{
    QFETCH(QByteArray, fault);
    QFETCH(uint, oldMode);
    QFETCH(bool, folderHandsDownAList);
    QFETCH(SaveProblem, problem);
    QFETCH(uint, savedMode);
    const QByteArray game = gamefiles::countingBytes(206124 + 7);
    GameImage image;
    QVERIFY(splitIntoPieces(game.toStdString(), image));
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString slotTen = folder.filePath(QStringLiteral("Save10.gam"));
    const QByteArray old(5000, 'o');
    QVERIFY(gamefiles::writeFile(slotTen, old));
    // The old file gets the row's mode; the fault decides whether the new file's 0644 can be
    // changed to match it.
    QCOMPARE(::chmod(QFile::encodeName(slotTen).constData(), oldMode), 0);
    // The owner, a named user and the group get every right: a list that would widen the new file.
    const QByteArray handedDown = QByteArray::fromHex("02000000"
                                                      "01000700ffffffff"
                                                      "0200070039300000"
                                                      "04000700ffffffff"
                                                      "10000700ffffffff"
                                                      "20000000ffffffff");
    // The default list is set on the folder only in rows that ask for it. A file system that
    // rejects the list skips the row instead of failing it.
    if (folderHandsDownAList
        && ::setxattr(QFile::encodeName(folder.path()).constData(), "system.posix_acl_default", handedDown.constData(),
                      handedDown.size(), 0)
            != 0)
        QSKIP("the file system keeps no access lists");
    // A fixed umask makes the new file 0644 whatever the runner's umask is; the previous umask is
    // restored right after the save.
    const mode_t umaskBefore = ::umask(022);

    qputenv("VORLUND_FAULTS", fault);
    const SaveResult result = writeGameImage(image, slotTen);
    qunsetenv("VORLUND_FAULTS");
    ::umask(umaskBefore);

    QCOMPARE(result.problem, problem);
    // On success the folder holds only the new game plus CRLF, and on failure only the old file,
    // so no temporary is left either way.
    const QMap<QString, QByteArray> files{{"Save10.gam", problem == SaveProblem::None ? game + "\r\n" : old}};
    QCOMPARE(gamefiles::snapshot(folder.path()), files);
    if (problem != SaveProblem::None) {
        // Every failing row here injects EPERM, so the reason is compared against that errno
        // alone.
        QCOMPARE(result.systemReason, QString::fromLocal8Bit(std::strerror(EPERM)));
        return;
    }
    struct stat saved { };
    QCOMPARE(::stat(QFile::encodeName(slotTen).constData(), &saved), 0);
    // The file type bits are masked off before comparing; for example, an old mode of 0666 with a
    // refused chmod must end at 0644.
    QCOMPARE(uint(saved.st_mode & 07777), savedMode);
    // getxattr must fail in every successful row: the saved file carries no access list, even when
    // the folder handed one down.
    QCOMPARE(::getxattr(QFile::encodeName(slotTen).constData(), "system.posix_acl_access", nullptr, 0), ssize_t(-1));
}

void LoadSaveFaultsTest::aFolderThatCannotBeListed_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QStringList>("entries");  // files beside SAVE1.GAM
    // The name findSlotTenFiles must return, inside ORION2.
    QTest::addColumn<QString>("target");
    // The slot-10 names expected in found.names, in the expected order.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("error");  // the listing's errno, 0 when it worked

    // A folder the player may enter but not read: its slot-10 file is found by name.
    const QByteArray notReadable("opendir:ORION2:0:EACCES");
    QTest::newRow("not readable, a case variant there")
        << notReadable << QStringList{"SAVE10.GAM", "SAVE10.GAMX"} << "SAVE10.GAM" << QStringList{"SAVE10.GAM"} << 0;
    // Two case variants and no exact name. The target is sAvE10.GaM, which comes first because by
    // code point 'A' sorts before 'a'.
    QTest::newRow("not readable, two variants there") << notReadable << QStringList{"save10.gam", "sAvE10.GaM"}
                                                      << "sAvE10.GaM" << QStringList{"sAvE10.GaM", "save10.gam"} << 0;
    // No slot-10 file is found, so the target falls back to Save10.gam.
    QTest::newRow("not readable, none there")
        << notReadable << QStringList{"SAVE2.GAM"} << "Save10.gam" << QStringList{} << 0;
    // The listing breaks off with EIO. Even though SAVE10.GAM exists, the fallback name is
    // expected, and the errno is reported as listingFailure.
    QTest::newRow("listing breaks off") << QByteArray("readdir:ORION2:2:EIO") << QStringList{"SAVE10.GAM"}
                                        << "Save10.gam" << QStringList{} << EIO;
    QTest::newRow("no descriptor left to list with")
        << QByteArray("opendir:ORION2:0:") + QByteArray::number(EMFILE) << QStringList{"SAVE10.GAM"} << "Save10.gam"
        << QStringList{} << EMFILE;
}

void LoadSaveFaultsTest::aFolderThatCannotBeListed()
{
    QFETCH(QByteArray, fault);
    QFETCH(QStringList, entries);
    QFETCH(QString, target);
    QFETCH(QStringList, names);
    QFETCH(int, error);
    const QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir folder(root.filePath(QStringLiteral("ORION2")));
    // The folder must be named exactly ORION2, since the fault strings match that fragment.
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    for (const QString& name : entries)
        QVERIFY(gamefiles::writeFile(folder.filePath(name), "old"));

    qputenv("VORLUND_FAULTS", fault);
    // SAVE1.GAM is never written; the call gets only its path.
    const SlotTenFiles found = findSlotTenFiles(folder.filePath(QStringLiteral("SAVE1.GAM")));
    qunsetenv("VORLUND_FAULTS");

    // The path is checked in every row, whether the listing failed or not.
    QCOMPARE(found.path, folder.filePath(target));
    if (error == 0) {
        QCOMPARE(found.names, names);
        QVERIFY2(found.listingFailure.isEmpty(), qPrintable(found.listingFailure));
    } else {
        // A failed listing is reported as its errno's text; names are not checked in that case.
        QCOMPARE(found.listingFailure, QString::fromLocal8Bit(std::strerror(error)));
    }
}

QTEST_GUILESS_MAIN(LoadSaveFaultsTest)
#include "tst_load_save_faults.moc"
