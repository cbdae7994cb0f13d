#include "GameFiles.h"
#include "GameImage.h"
#include "GameLoad.h"
#include "GameSave.h"
#include "SavePath.h"

#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace savedgame;

namespace {

// Exit codes of the child process that saves under a file-size limit.
enum ChildOutcome { SaveFailedWithReason = 10, SaveFailedWithoutReason, SaveSucceeded, LimitNotSet };

constexpr qsizetype GameLength = 206124 + 5;
constexpr qsizetype SavedLength = GameLength + 2;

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

private:
    [[nodiscard]] QString pathOf(const QString& name) const { return dir_->filePath(name); }
    [[nodiscard]] bool loadFixture(const QString& name, const QByteArray& bytes, GameImage& image) const;

    std::unique_ptr<QTemporaryDir> dir_;
};

void SlotTenSaveTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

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
    QVERIFY(gamefiles::writeFile(pathOf("Save10.gam"), QByteArray(300000, 'x')));

    const QString savePath = findSlotTenFiles(pathOf("SAVE3.GAM")).path;
    QCOMPARE(savePath, pathOf("Save10.gam"));
    const SaveResult result = writeGameImage(image, savePath);
    QVERIFY2(result.saved(), qPrintable(result.systemReason));

    const QMap<QString, QByteArray> expected{{"SAVE3.GAM", game}, {"Save10.gam", game + "\r\n"}};
    QCOMPARE(gamefiles::snapshot(dir_->path()), expected);
}

void SlotTenSaveTest::savesOverTheLoadedSlotTenFile()
{
    const QByteArray game = gamefiles::countingBytes(GameLength);
    GameImage image;
    QVERIFY(loadFixture("Save10.gam", game, image));
    setByte(image.GameShips, 17, 0x42);

    const QString savePath = findSlotTenFiles(pathOf("Save10.gam")).path;
    QCOMPARE(savePath, pathOf("Save10.gam"));
    const SaveResult result = writeGameImage(image, savePath);
    QVERIFY2(result.saved(), qPrintable(result.systemReason));

    QByteArray expected = game + "\r\n";
    expected[109124 + 17] = '\x42';
    QCOMPARE(gamefiles::readFile(savePath), expected);
    QCOMPARE(gamefiles::snapshot(dir_->path()).keys(), QStringList{"Save10.gam"});
}

void SlotTenSaveTest::folderUnderTheSlotTenNameFailsCleanly()
{
    GameImage image;
    QVERIFY(loadFixture("SAVE3.GAM", gamefiles::countingBytes(206124), image));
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
    QTest::newRow("old slot-10 file, cut in the line end") << "SAVE3.GAM" << rlim_t(SavedLength - 1);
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
    const QMap<QString, QByteArray> before = gamefiles::snapshot(dir_->path());

    // The limit must not touch the test itself, so the save runs in a child process.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // As the program does at its start: past the limit a write fails instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{fileSizeLimit, fileSizeLimit};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(LimitNotSet);
        const SaveResult result = writeGameImage(image, savePath);
        if (result.saved())
            _exit(SaveSucceeded);
        _exit(result.systemReason.isEmpty() ? SaveFailedWithoutReason : SaveFailedWithReason);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status), "the saving process was ended by a signal");
    QCOMPARE(WEXITSTATUS(status), int(SaveFailedWithReason));
    QCOMPARE(gamefiles::snapshot(dir_->path()), before);
}

void SlotTenSaveTest::replacementKeepsOwnerGroupAndMode_data()
{
    QTest::addColumn<bool>("giveAway");  // owned by nobody:nogroup, which only root can arrange
    QTest::addColumn<uint>("mode");

    QTest::newRow("a player's private file") << true << uint(0640);
    QTest::newRow("set-group-id kept") << true << uint(02660);
    QTest::newRow("own file, unusual mode") << false << uint(0604);
}

void SlotTenSaveTest::replacementKeepsOwnerGroupAndMode()
{
    QFETCH(bool, giveAway);
    QFETCH(uint, mode);
    if (giveAway && ::geteuid() != 0)
        QSKIP("only root can give a file to another owner");
    constexpr uid_t Nobody = 65534;
    constexpr gid_t NoGroup = 65534;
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
    QVERIFY(after.st_ino != before.st_ino);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(uint(after.st_mode & 07777), mode);
    QCOMPARE(gamefiles::readFile(pathOf("Save10.gam")).size(), SavedLength);
}

void SlotTenSaveTest::aLinkIsFollowedToTheFileItNames()
{
    GameImage image;
    QVERIFY(loadFixture("SAVE3.GAM", gamefiles::countingBytes(GameLength), image));
    QVERIFY(QDir(dir_->path()).mkdir("slots"));
    QVERIFY(gamefiles::writeFile(pathOf("slots/ten.gam"), "old"));
    QVERIFY(QFile::link(QStringLiteral("slots/ten.gam"), pathOf("Save10.gam")));

    const SaveResult result = writeGameImage(image, pathOf("Save10.gam"));
    QVERIFY2(result.saved(), qPrintable(result.systemReason));

    QCOMPARE(QFileInfo(pathOf("Save10.gam")).symLinkTarget(), pathOf("slots/ten.gam"));
    QCOMPARE(gamefiles::readFile(pathOf("slots/ten.gam")), gamefiles::countingBytes(GameLength) + "\r\n");
    QCOMPARE(QDir(pathOf("slots")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"ten.gam"});
}

QTEST_GUILESS_MAIN(SlotTenSaveTest)
#include "tst_slot_ten_save.moc"
