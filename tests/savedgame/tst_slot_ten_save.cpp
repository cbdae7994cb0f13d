/*
 * Saves a game image over the slot-10 file in real temporary folders and checks the whole
 * replacement. The old file gives way to a new one that keeps its owner, group, mode and access
 * list. Links are followed only where the sticky-folder rule for links allows it, and the folder
 * is left unchanged when a step fails. Tests that change the file-size limit or the user fork a
 * child, so the test process keeps its own state; tests that need root skip otherwise. Each test
 * gets a fresh folder from init, builds an image, calls writeGameImage once and compares a
 * snapshot of the folder.
 */
#include "GameFiles.h"
#include "GameImage.h"
#include "GameLoad.h"
#include "GameSave.h"
#include "SavePath.h"
#include "SystemError.h"

#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace savedgame;

namespace {

// Exit codes of the child process that saves under a file-size limit.
enum ChildOutcome { SaveFailedWithReason = 10, SaveFailedWithoutReason, SaveSucceeded, LimitNotSet };

constexpr qsizetype GameLength = 206124 + 5;
// The saved file is the game plus CRLF, two bytes more.
constexpr qsizetype SavedLength = GameLength + 2;

// Used as the owner of files that belong to someone else, and as the identity of the child that
// saves as nobody.
constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;
constexpr uid_t Stranger = 12345;  // a user and group the system has no name for

// The extended-attribute names of a file's access list and of a folder's default list for new
// files.
constexpr char AccessList[] = "system.posix_acl_access";
constexpr char DefaultList[] = "system.posix_acl_default";

// A POSIX access list as the system stores it: the owner, one named user, the owning group,
// the mask and others, each with its read, write and execute bits.
QByteArray accessList(int owner, int stranger, int group, int mask, int others)
{
    QByteArray list;
    // Appends value little-endian in the given number of bytes.
    const auto put = [&list](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            list.append(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    put(2, 4);  // the format's version
    // Each entry is a 2-byte tag, 2-byte rights and a 4-byte id. Only the named-user entry carries
    // a real id, Stranger; the others carry quint32(-1).
    const std::array<std::array<quint32, 3>, 5> entries{{
        {0x01, quint32(owner), quint32(-1)},
        {0x02, quint32(stranger), Stranger},
        {0x04, quint32(group), quint32(-1)},
        {0x10, quint32(mask), quint32(-1)},
        {0x20, quint32(others), quint32(-1)},
    }};
    for (const auto& [tag, rights, id] : entries) {
        put(tag, 2);
        put(rights, 2);
        put(id, 4);
    }
    // Worked size: a 4-byte version plus 5 entries of 8 bytes gives 44 bytes.
    return list;
}

QByteArray accessListOf(const QString& path, const char* kind = AccessList)
{
    // Reads at most 1024 bytes, room enough for accessList's 44-byte lists. A missing attribute or
    // any error gives an empty array, which equals an empty expected list.
    QByteArray list(1024, '\0');
    const ssize_t size = ::getxattr(QFile::encodeName(path).constData(), kind, list.data(), list.size());
    return size < 0 ? QByteArray() : list.left(size);
}

// Runs save in a child process as nobody, who is in no other group; its exit code is the
// save's problem, or 100 when the child could not become nobody.
int saveAsNobody(const std::function<SaveProblem()>& save)
{
    const pid_t child = fork();
    if (child == 0) {
        // The supplementary groups are cut to nogroup alone before the group and user ids change,
        // since once the user is nobody the child can no longer change them.
        const gid_t none[] = {NoGroup};
        if (::setgroups(1, none) != 0 || ::setresgid(NoGroup, NoGroup, NoGroup) != 0
            || ::setresuid(Nobody, Nobody, Nobody) != 0)
            _exit(100);
        // The save's problem becomes the exit code, which keeps only its low 8 bits. _exit leaves
        // the child without running the test's exit handlers.
        _exit(static_cast<int>(save()));
    }
    int status = 0;
    // -1 when fork or wait failed, or when the child was ended by a signal.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

}  // namespace

class SlotTenSaveTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void replacesAnOldSlotTenFileWhole();
    void savesOverTheLoadedSlotTenFile();
    void folderUnderTheSlotTenNameFailsCleanly();
    void removedFolderFailsCleanly();
    void fileSizeLimitFailsCleanly_data();
    void fileSizeLimitFailsCleanly();
    void replacementKeepsOwnerGroupAndMode_data();
    void replacementKeepsOwnerGroupAndMode();
    void aLinkIsFollowedToTheFileItNames();
    void aLinkInASharedFolderIsFollowedOnlyAsTheSystemWould_data();
    void aLinkInASharedFolderIsFollowedOnlyAsTheSystemWould();
    void accessListIsKeptAndNoneIsInherited_data();
    void accessListIsKeptAndNoneIsInherited();
    void aPlayerSavesOnlyWhatKeepsTheRights_data();
    void aPlayerSavesOnlyWhatKeepsTheRights();
    void staleTemporariesAreRemovedButNotOneBeingWritten();

private:
    [[nodiscard]] QString pathOf(const QString& name) const { return dir_->filePath(name); }
    [[nodiscard]] bool loadFixture(const QString& name, const QByteArray& bytes, GameImage& image) const;

    // Replaced in init before every test function and row, so each starts with an empty folder;
    // the old folder goes when its QTemporaryDir is destroyed.
    std::unique_ptr<QTemporaryDir> dir_;
};

void SlotTenSaveTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

// Writes the bytes under the given name and loads them back through loadGameImage, so the image
// comes from the real loader. Returns true only when the load reports no problem, and the image is
// moved out either way.
bool SlotTenSaveTest::loadFixture(const QString& name, const QByteArray& bytes, GameImage& image) const
{
    if (!gamefiles::writeFile(pathOf(name), bytes))
        return false;
    LoadResult loaded = loadGameImage(pathOf(name));
    image = std::move(loaded.image);
    return loaded.problem == LoadProblem::None;
}

void SlotTenSaveTest::replacesAnOldSlotTenFileWhole()
{
    const QByteArray game = gamefiles::countingBytes(GameLength);
    GameImage image;
    QVERIFY(loadFixture("SAVE3.GAM", game, image));
    // The old file is longer than the game, so any of its bytes left past the new end would show
    // in the snapshot.
    QVERIFY(gamefiles::writeFile(pathOf("Save10.gam"), QByteArray(300000, 'x')));

    // The path comes from findSlotTenFiles, as a caller would get it, and must be the exact name.
    const QString savePath = findSlotTenFiles(pathOf("SAVE3.GAM")).path;
    QCOMPARE(savePath, pathOf("Save10.gam"));
    const SaveResult result = writeGameImage(image, savePath);
    QVERIFY2(result.saved(), qPrintable(result.systemReason));

    // Exactly these two files: the loaded SAVE3.GAM is untouched and no temporary remains.
    const QMap<QString, QByteArray> expected{{"SAVE3.GAM", game}, {"Save10.gam", game + "\r\n"}};
    QCOMPARE(gamefiles::snapshot(dir_->path()), expected);
}

void SlotTenSaveTest::savesOverTheLoadedSlotTenFile()
{
    const QByteArray game = gamefiles::countingBytes(GameLength);
    GameImage image;
    QVERIFY(loadFixture("Save10.gam", game, image));
    // Changes byte 17 of the ship piece, so the saved file differs from the loaded one.
    setByte(image.GameShips, 17, 0x42);

    const QString savePath = findSlotTenFiles(pathOf("Save10.gam")).path;
    QCOMPARE(savePath, pathOf("Save10.gam"));
    const SaveResult result = writeGameImage(image, savePath);
    QVERIFY2(result.saved(), qPrintable(result.systemReason));

    QByteArray expected = game + "\r\n";
    // The expectation puts the ship piece's byte 17 at file offset 109124 + 17.
    expected[109124 + 17] = '\x42';
    QCOMPARE(gamefiles::readFile(savePath), expected);
    // Only one name in the folder: saving over the loaded file leaves no copy or temporary beside
    // it.
    QCOMPARE(gamefiles::snapshot(dir_->path()).keys(), QStringList{"Save10.gam"});
}

void SlotTenSaveTest::folderUnderTheSlotTenNameFailsCleanly()
{
    GameImage image;
    QVERIFY(loadFixture("SAVE3.GAM", gamefiles::countingBytes(206124), image));
    // A folder holding a file stands under the exact slot-10 name. The save must fail with a
    // reason and leave the folder and its contents as they were.
    QVERIFY(QDir(dir_->path()).mkdir("Save10.gam"));
    QVERIFY(gamefiles::writeFile(pathOf("Save10.gam/inside.txt"), "kept"));
    const QMap<QString, QByteArray> before = gamefiles::snapshot(dir_->path());

    const SaveResult result = writeGameImage(image, findSlotTenFiles(pathOf("SAVE3.GAM")).path);
    QVERIFY(!result.saved());
    QVERIFY(!result.systemReason.isEmpty());
    QCOMPARE(gamefiles::snapshot(dir_->path()), before);
}

void SlotTenSaveTest::removedFolderFailsCleanly()
{
    QVERIFY(QDir(dir_->path()).mkdir("Orion2"));
    GameImage image;
    QVERIFY(loadFixture("Orion2/SAVE3.GAM", gamefiles::countingBytes(206124), image));
    // The loaded game's folder is gone before saving. The root must stay empty, so the save may
    // not recreate the folder.
    QVERIFY(QDir(pathOf("Orion2")).removeRecursively());

    const SaveResult result = writeGameImage(image, findSlotTenFiles(pathOf("Orion2/SAVE3.GAM")).path);
    QVERIFY(!result.saved());
    QVERIFY(!result.systemReason.isEmpty());
    QVERIFY(gamefiles::snapshot(dir_->path()).isEmpty());
}

void SlotTenSaveTest::fileSizeLimitFailsCleanly_data()
{
    QTest::addColumn<QString>("loadedName");
    QTest::addColumn<rlim_t>("fileSizeLimit");

    // A write cut short reports no error by itself; only when a later write fails outright
    // does the device notice, so the cut in the very last write is the one that matters.
    QTest::newRow("old slot-10 file, cut in the ship data") << "SAVE3.GAM" << rlim_t(150000);
    // SavedLength - 1 puts only the last byte of CRLF beyond the limit.
    QTest::newRow("old slot-10 file, cut in the line end") << "SAVE3.GAM" << rlim_t(SavedLength - 1);
    // The same cut, when the file being replaced is the loaded one.
    QTest::newRow("loaded slot-10 file, cut in the line end") << "Save10.gam" << rlim_t(SavedLength - 1);
}

void SlotTenSaveTest::fileSizeLimitFailsCleanly()
{
    QFETCH(QString, loadedName);
    QFETCH(rlim_t, fileSizeLimit);
    GameImage image;
    QVERIFY(loadFixture(loadedName, gamefiles::countingBytes(GameLength), image));
    // When the loaded file is not itself the slot-10 file, an older one stands beside it.
    if (!QFile::exists(pathOf("Save10.gam")))
        QVERIFY(gamefiles::writeFile(pathOf("Save10.gam"), QByteArray(1000, 'o')));
    const QString savePath = findSlotTenFiles(pathOf(loadedName)).path;
    QCOMPARE(savePath, pathOf("Save10.gam"));
    // Taken before the fork; the parent compares against it after the child exits.
    const QMap<QString, QByteArray> before = gamefiles::snapshot(dir_->path());

    // The limit must not touch the test itself, so the save runs in a child process.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // As the program does at its start: past the limit a write fails instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limits are both set to the row's size in bytes.
        const rlimit limit{fileSizeLimit, fileSizeLimit};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(LimitNotSet);
        const SaveResult result = writeGameImage(image, savePath);
        if (result.saved())
            _exit(SaveSucceeded);
        // A failed save must carry a system reason; failing without one gets its own exit code, so
        // the parent can tell the two apart.
        _exit(result.systemReason.isEmpty() ? SaveFailedWithoutReason : SaveFailedWithReason);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status), "the saving process was ended by a signal");
    // Only SaveFailedWithReason passes, and the folder must match the earlier snapshot, with the
    // old file whole and no partial temporary.
    QCOMPARE(WEXITSTATUS(status), int(SaveFailedWithReason));
    QCOMPARE(gamefiles::snapshot(dir_->path()), before);
}

void SlotTenSaveTest::replacementKeepsOwnerGroupAndMode_data()
{
    QTest::addColumn<bool>("giveAway");  // owned by nobody:nogroup, which only root can arrange
    QTest::addColumn<uint>("mode");

    QTest::newRow("a player's private file") << true << uint(0640);
    // 02660 includes the set-group-id bit, which the 07777 mask below keeps in the comparison.
    QTest::newRow("set-group-id kept") << true << uint(02660);
    QTest::newRow("own file, unusual mode") << false << uint(0604);
}

void SlotTenSaveTest::replacementKeepsOwnerGroupAndMode()
{
    QFETCH(bool, giveAway);
    QFETCH(uint, mode);
    if (giveAway && ::geteuid() != 0)
        QSKIP("only root can give a file to another owner");
    GameImage image;
    QVERIFY(loadFixture("SAVE3.GAM", gamefiles::countingBytes(GameLength), image));
    const QByteArray slotTen = QFile::encodeName(pathOf("Save10.gam"));
    QVERIFY(gamefiles::writeFile(pathOf("Save10.gam"), "old"));
    if (giveAway)
        QCOMPARE(::chown(slotTen.constData(), Nobody, NoGroup), 0);
    QCOMPARE(::chmod(slotTen.constData(), mode), 0);
    struct stat before { };
    QCOMPARE(::stat(slotTen.constData(), &before), 0);

    const SaveResult result = writeGameImage(image, pathOf("Save10.gam"));
    QVERIFY2(result.saved(), qPrintable(result.systemReason));

    struct stat after { };
    QCOMPARE(::stat(slotTen.constData(), &after), 0);
    // A new inode shows the file was replaced rather than rewritten in place, yet its owner, group
    // and every mode bit carry over.
    QVERIFY(after.st_ino != before.st_ino);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(uint(after.st_mode & 07777), mode);
    // The full game plus CRLF was written.
    QCOMPARE(gamefiles::readFile(pathOf("Save10.gam")).size(), SavedLength);
}

void SlotTenSaveTest::aLinkIsFollowedToTheFileItNames()
{
    GameImage image;
    QVERIFY(loadFixture("SAVE3.GAM", gamefiles::countingBytes(GameLength), image));
    QVERIFY(QDir(dir_->path()).mkdir("slots"));
    QVERIFY(gamefiles::writeFile(pathOf("slots/ten.gam"), "old"));
    // Save10.gam is a relative link into slots.
    QVERIFY(QFile::link(QStringLiteral("slots/ten.gam"), pathOf("Save10.gam")));

    const SaveResult result = writeGameImage(image, pathOf("Save10.gam"));
    QVERIFY2(result.saved(), qPrintable(result.systemReason));

    // The link still stands and names the same file; only its target received the new game, and
    // slots holds no temporary.
    QCOMPARE(QFileInfo(pathOf("Save10.gam")).symLinkTarget(), pathOf("slots/ten.gam"));
    QCOMPARE(gamefiles::readFile(pathOf("slots/ten.gam")), gamefiles::countingBytes(GameLength) + "\r\n");
    QCOMPARE(QDir(pathOf("slots")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"ten.gam"});
}

void SlotTenSaveTest::aLinkInASharedFolderIsFollowedOnlyAsTheSystemWould_data()
{
    QTest::addColumn<uint>("folderMode");
    QTest::addColumn<uid_t>("folderOwner");
    QTest::addColumn<uid_t>("linkOwner");
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<bool>("followed");

    // The player is root, who is not exempt from the rule.
    QTest::newRow("another user's link in a shared sticky folder") << 01777u << 0u << Stranger << true << false;
    // Even when the target does not exist yet, the save stops rather than create it.
    QTest::newRow("the same to a file not there yet") << 01777u << 0u << Stranger << false << false;
    QTest::newRow("the player's own link there") << 01777u << 0u << 0u << true << true;
    // A link owned by the folder's owner is followed.
    QTest::newRow("the folder owner's link") << 01777u << Stranger << Stranger << true << true;
    QTest::newRow("shared folder without the sticky bit") << 0777u << 0u << Stranger << true << true;
    // With 01770 others may not write, so the rule does not apply and the link is followed,
    // creating the missing target.
    QTest::newRow("sticky folder others may not write") << 01770u << 0u << Stranger << false << true;
}

void SlotTenSaveTest::aLinkInASharedFolderIsFollowedOnlyAsTheSystemWould()
{
    QFETCH(uint, folderMode);
    QFETCH(uid_t, folderOwner);
    QFETCH(uid_t, linkOwner);
    QFETCH(bool, targetExists);
    QFETCH(bool, followed);
    if (::geteuid() != 0)
        QSKIP("only root can make another user's link");
    GameImage image;
    // The image is built straight from bytes; no file is loaded here.
    QVERIFY(splitIntoPieces(gamefiles::countingBytes(GameLength).toStdString(), image));
    QVERIFY(QDir(dir_->path()).mkdir("shared"));
    const QByteArray shared = QFile::encodeName(pathOf("shared"));
    QCOMPARE(::chown(shared.constData(), folderOwner, folderOwner), 0);
    QCOMPARE(::chmod(shared.constData(), folderMode), 0);
    if (targetExists)
        QVERIFY(gamefiles::writeFile(pathOf("notes.txt"), "the player's notes"));
    const QString link = pathOf("shared/Save10.gam");
    QVERIFY(QFile::link(pathOf("notes.txt"), link));
    // lchown changes the link itself, not notes.txt; the rows set the link's owner against the
    // folder's owner.
    QCOMPARE(::lchown(QFile::encodeName(link).constData(), linkOwner, linkOwner), 0);
    const QMap<QString, QByteArray> before = gamefiles::snapshot(dir_->path());

    const SaveResult result = writeGameImage(image, link);

    QCOMPARE(result.saved(), followed);
    if (followed) {
        QCOMPARE(gamefiles::readFile(pathOf("notes.txt")), gamefiles::countingBytes(GameLength) + "\r\n");
        return;
    }
    // A refused link is reported with its path and its owner given as a number, since Stranger has
    // no name on the system.
    QCOMPARE(result.problem, SaveProblem::SharedFolderLink);
    QCOMPARE(result.link, link);
    QCOMPARE(result.linkOwner, QString::number(linkOwner));
    QCOMPARE(gamefiles::snapshot(dir_->path()), before);
}

void SlotTenSaveTest::accessListIsKeptAndNoneIsInherited_data()
{
    QTest::addColumn<QByteArray>("oldList");  // on the old Save10.gam
    QTest::addColumn<QByteArray>("folderList");  // handed down to new files in the folder
    QTest::addColumn<uint>("mode");

    // The group's own bits are r--; the mode shows the mask's rw- in their place.
    QTest::newRow("a stranger may read and write") << accessList(6, 6, 4, 6, 0) << QByteArray() << 0660u;
    QTest::newRow("a stranger may only read") << accessList(6, 4, 0, 4, 4) << QByteArray() << 0644u;
    // The old file has no list, but the folder's default list would give the new file one; the
    // saved file must carry none.
    QTest::newRow("no list, but the folder hands one down") << QByteArray() << accessList(7, 7, 5, 7, 5) << 0640u;
}

void SlotTenSaveTest::accessListIsKeptAndNoneIsInherited()
{
    QFETCH(QByteArray, oldList);
    QFETCH(QByteArray, folderList);
    QFETCH(uint, mode);
    GameImage image;
    QVERIFY(splitIntoPieces(gamefiles::countingBytes(GameLength).toStdString(), image));
    const QByteArray folder = QFile::encodeName(dir_->path());
    const QByteArray slotTen = QFile::encodeName(pathOf("Save10.gam"));
    QVERIFY(gamefiles::writeFile(pathOf("Save10.gam"), "old"));
    QCOMPARE(::chmod(slotTen.constData(), mode), 0);
    // The old file's list is set after chmod; a file system without lists skips the row.
    if (!oldList.isEmpty() && ::setxattr(slotTen.constData(), AccessList, oldList.constData(), oldList.size(), 0) != 0)
        QSKIP("the file system keeps no access lists");
    if (!folderList.isEmpty())
        QCOMPARE(::setxattr(folder.constData(), DefaultList, folderList.constData(), folderList.size(), 0), 0);
    struct stat before { };
    QCOMPARE(::stat(slotTen.constData(), &before), 0);
    // Setting the list must not have changed the mode set above.
    QCOMPARE(uint(before.st_mode & 07777), mode);

    const SaveResult result = writeGameImage(image, pathOf("Save10.gam"));
    QVERIFY2(result.saved(), qPrintable(result.systemReason));

    struct stat after { };
    QCOMPARE(::stat(slotTen.constData(), &after), 0);
    QVERIFY(after.st_ino != before.st_ino);
    // The new file carries exactly the old list byte for byte, or none when the old file had none.
    QCOMPARE(accessListOf(pathOf("Save10.gam")), oldList);
    QCOMPARE(uint(after.st_mode & 07777), mode);
}

void SlotTenSaveTest::aPlayerSavesOnlyWhatKeepsTheRights_data()
{
    QTest::addColumn<uint>("folderMode");
    QTest::addColumn<gid_t>("oldGroup");  // of nobody's old Save10.gam; none when 0
    QTest::addColumn<uint>("oldMode");
    QTest::addColumn<SaveProblem>("problem");

    // nobody saves over its own file in its own group, and the save succeeds.
    QTest::newRow("the player's own group") << 0777u << NoGroup << 0660u << SaveProblem::None;
    // The old file's group is Stranger, which nobody cannot give the new file; with 0660 that
    // group would lose its rights, so the save stops.
    QTest::newRow("a group the player is not in") << 0777u << gid_t(Stranger) << 0660u << SaveProblem::GroupNotKept;
    // The new file's group differs, but the mode gives that group nothing.
    QTest::newRow("a group the player is not in, without rights")
        << 0777u << gid_t(Stranger) << 0604u << SaveProblem::None;
    // The folder's sync cannot open a folder it may not read; the file is still saved.
    QTest::newRow("a folder that cannot be read, new file") << 0333u << gid_t(0) << 0660u << SaveProblem::None;
    // With 0333, nobody may enter and write the folder but not list it. Group 0 in the row above
    // means no old file.
    QTest::newRow("a folder that cannot be read, old file") << 0333u << NoGroup << 0660u << SaveProblem::None;
}

void SlotTenSaveTest::aPlayerSavesOnlyWhatKeepsTheRights()
{
    QFETCH(uint, folderMode);
    QFETCH(gid_t, oldGroup);
    QFETCH(uint, oldMode);
    QFETCH(SaveProblem, problem);
    if (::geteuid() != 0)
        QSKIP("only root can save as nobody");
    GameImage image;
    QVERIFY(splitIntoPieces(gamefiles::countingBytes(GameLength).toStdString(), image));
    QVERIFY(QDir(dir_->path()).mkdir("games"));
    const QByteArray folder = QFile::encodeName(pathOf("games"));
    const QString slotTen = pathOf("games/Save10.gam");
    const QByteArray old = "old";
    if (oldGroup != 0) {
        QVERIFY(gamefiles::writeFile(slotTen, old));
        QCOMPARE(::chown(QFile::encodeName(slotTen).constData(), Nobody, oldGroup), 0);
        QCOMPARE(::chmod(QFile::encodeName(slotTen).constData(), oldMode), 0);
    }
    // The test's folder gets 0711 so nobody can pass through it to reach games.
    QCOMPARE(::chmod(QFile::encodeName(dir_->path()).constData(), 0711), 0);
    QCOMPARE(::chmod(folder.constData(), folderMode), 0);
    const QMap<QString, QByteArray> before = gamefiles::snapshot(pathOf("games"));

    // The lambda captures by reference, but after fork the child works on its own copy of memory,
    // so nothing it does reaches the test's image.
    const int outcome = saveAsNobody([&] { return writeGameImage(image, slotTen).problem; });

    // The exit code is compared as a SaveProblem value; 100 and -1 mean the child never saved.
    QCOMPARE(outcome, int(problem));
    if (problem != SaveProblem::None) {
        QCOMPARE(gamefiles::snapshot(pathOf("games")), before);
        return;
    }
    QCOMPARE(gamefiles::snapshot(pathOf("games")).keys(), QStringList{"Save10.gam"});
    QCOMPARE(gamefiles::readFile(slotTen), gamefiles::countingBytes(GameLength) + "\r\n");
    struct stat after { };
    QCOMPARE(::stat(QFile::encodeName(slotTen).constData(), &after), 0);
    // The new file belongs to nobody and nogroup, whether or not an old file stood there.
    QCOMPARE(after.st_uid, Nobody);
    QCOMPARE(after.st_gid, NoGroup);
    // The mode is checked only when an old file gave one to keep.
    if (oldGroup != 0)
        QCOMPARE(uint(after.st_mode & 07777), oldMode);
}

void SlotTenSaveTest::staleTemporariesAreRemovedButNotOneBeingWritten()
{
    GameImage image;
    QVERIFY(splitIntoPieces(gamefiles::countingBytes(GameLength).toStdString(), image));
    QVERIFY(gamefiles::writeFile(pathOf("Save10.gam"), "old"));
    // Names in the save's temporary pattern, with a dot before the slot name and a suffix; both
    // must be removed.
    for (const char* stale : {".Save10.gam.3k9x0q2", ".Save10.gam.0"})
        QVERIFY(gamefiles::writeFile(pathOf(stale), QByteArray(GameLength, 's')));
    // FAT and NTFS show every file as one user's: a stale file of another owner goes as well.
    if (::geteuid() == 0) {
        QVERIFY(gamefiles::writeFile(pathOf(".Save10.gam.other7"), "stale"));
        QCOMPARE(::chown(QFile::encodeName(pathOf(".Save10.gam.other7")).constData(), Nobody, NoGroup), 0);
    }
    // Names of another pattern, and what is not a regular file, stay.
    for (const char* name : {".Save10.gam.Q1", ".Save10.gam.12.3", ".Save10.gam.", ".Save10.gam.0123456789abcd",
                             "Save10.gam.abc", ".SAVE3.GAM.abc", ".Save10.gamx1"})
        QVERIFY(gamefiles::writeFile(pathOf(name), "kept"));
    // A link and a folder with matching names also stay: only regular files are removed.
    QVERIFY(QFile::link(pathOf("Save10.gam.abc"), pathOf(".Save10.gam.link1")));
    QVERIFY(QDir(dir_->path()).mkdir(".Save10.gam.dir9"));
    // Another save, still writing its new file, holds it locked.
    QVERIFY(gamefiles::writeFile(pathOf(".Save10.gam.busy5"), "being written"));
    // busy stays in scope through the save, so the exclusive lock is still held when the save
    // reaches this file.
    const FileDescriptor busy(::open(QFile::encodeName(pathOf(".Save10.gam.busy5")).constData(), O_RDONLY));
    // LOCK_NB makes the attempt fail at once rather than wait; the file is fresh, so the lock must
    // be granted.
    QCOMPARE(::flock(busy.fd(), LOCK_EX | LOCK_NB), 0);
    // Taken after every fixture is in place, with only the stale names removed and Save10.gam
    // replaced, so everything else must stay untouched.
    QMap<QString, QByteArray> expected = gamefiles::snapshot(dir_->path());
    for (const char* stale : {".Save10.gam.3k9x0q2", ".Save10.gam.0", ".Save10.gam.other7"})
        expected.remove(stale);
    expected["Save10.gam"] = gamefiles::countingBytes(GameLength) + "\r\n";

    const SaveResult result = writeGameImage(image, pathOf("Save10.gam"));
    QVERIFY2(result.saved(), qPrintable(result.systemReason));

    QCOMPARE(gamefiles::snapshot(dir_->path()), expected);
}

QTEST_GUILESS_MAIN(SlotTenSaveTest)
#include "tst_slot_ten_save.moc"
