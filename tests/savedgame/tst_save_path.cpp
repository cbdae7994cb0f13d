/*
 * Checks two functions. findSlotTenFiles picks the slot-10 save beside a loaded game and lists
 * every slot-10 name there. leadsToLoadedGame tells whether a slot-10 path is a link ending at the
 * loaded game. Each test builds a fresh temporary folder of empty files, subfolders and symbolic
 * links, then calls the function once. The rows fix the choice: the exact name Save10.gam wins,
 * otherwise the first case variant in code-point order, and a variant that is a folder does not
 * count.
 */
#include "SavePath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class SavePathTest : public QObject {
    Q_OBJECT

private slots:
    void slotTenFileInTheLoadedFilesFolder_data();
    void slotTenFileInTheLoadedFilesFolder();
    void everySlotTenNameBesideTheGame();
    void aLinkToTheLoadedGameIsRecognised_data();
    void aLinkToTheLoadedGameIsRecognised();
};

void SavePathTest::slotTenFileInTheLoadedFilesFolder_data()
{
    // Entries ending in a slash are made as folders, the others as files.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("entries");
    // The loaded file itself is never created; only its path is passed.
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("expected");

    // With no slot-10 file present, the expected name is Save10.gam whatever case the loaded file
    // uses.
    QTest::newRow("upper-case name") << "Orion2" << QStringList{} << "SAVE3.GAM"
                                     << "Save10.gam";
    QTest::newRow("lower-case name") << "orion2" << QStringList{} << "save3.gam"
                                     << "Save10.gam";
    // The folder's name plays no part: SAVES still gives Save10.gam.
    QTest::newRow("S in the folder name") << "SAVES" << QStringList{} << "x.gam"
                                          << "Save10.gam";
    QTest::newRow("upper-case slot-10 file present") << "Orion2" << QStringList{"SAVE10.GAM"} << "SAVE3.GAM"
                                                     << "SAVE10.GAM";
    // Loading the slot-10 file itself still targets that same file.
    QTest::newRow("loaded file is the upper-case slot-10 file") << "Orion2" << QStringList{"SAVE10.GAM"} << "SAVE10.GAM"
                                                                << "SAVE10.GAM";
    QTest::newRow("exact name wins over a case variant")
        << "Orion2" << QStringList{"SAVE10.GAM", "Save10.gam"} << "SAVE3.GAM"
        << "Save10.gam";
    // Two variants and no exact name: SAVE10.GAM wins because 'S' sorts before 's' by code point.
    QTest::newRow("first case variant in name order")
        << "Orion2" << QStringList{"save10.gam", "SAVE10.GAM"} << "SAVE3.GAM"
        << "SAVE10.GAM";
    // The exact name stays the target even when it is a folder; SAVE10.GAM is not chosen instead.
    QTest::newRow("folder under the exact name is still the target")
        << "Orion2" << QStringList{"Save10.gam/", "SAVE10.GAM"} << "SAVE3.GAM"
        << "Save10.gam";
    // A variant that is a folder is passed over, so the fallback name is used.
    QTest::newRow("folder under a case variant is not a file") << "Orion2" << QStringList{"SAVE10.GAM/"} << "SAVE3.GAM"
                                                               << "Save10.gam";
    // The game folds A-Z only: U+017F (long s) is no s to it, so this is not its slot 10.
    QTest::newRow("a long s is not a letter-case variant")
        << "Orion2" << QStringList{QStringLiteral("\u017Fave10.gam")} << "SAVE3.GAM"
        << "Save10.gam";
}

void SavePathTest::slotTenFileInTheLoadedFilesFolder()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, entries);
    QFETCH(QString, loaded);
    QFETCH(QString, expected);

    const QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir dir(root.filePath(folder));
    QVERIFY(QDir(root.path()).mkdir(folder));
    for (const QString& entry : entries) {
        // A trailing slash marks a folder; chopped(1) drops the slash to give its name.
        if (entry.endsWith(QLatin1Char('/'))) {
            QVERIFY(dir.mkdir(entry.chopped(1)));
        } else {
            QFile file(dir.filePath(entry));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    // Only the path is compared, with the expected name resolved in the same folder.
    QCOMPARE(savedgame::findSlotTenFiles(dir.filePath(loaded)).path, dir.filePath(expected));
}

void SavePathTest::everySlotTenNameBesideTheGame()
{
    const QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir dir(root.path());
    // Two slot-10 files, a longer name, another slot and a long-s name.
    for (const char* name : {"save10.gam", "SAVE10.GAM", "Save10.gam.bak", "SAVE1.GAM", "\u017Fave10.gam"}) {
        QFile file(dir.filePath(QString::fromUtf8(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // A folder under one variant, which names must still list.
    QVERIFY(dir.mkdir(QStringLiteral("Save10.GAM")));
    // A link to nothing, which names must list too.
    QVERIFY(QFile::link(QStringLiteral("nowhere"), dir.filePath(QStringLiteral("sAVE10.gam"))));

    // names holds every entry whose name equals save10.gam under A–Z case folding, the folder and
    // dangling link included, sorted by code point. Save10.gam.bak, SAVE1.GAM and the long-s name
    // are left out.
    QCOMPARE(savedgame::findSlotTenFiles(dir.filePath(QStringLiteral("SAVE1.GAM"))).names,
             QStringList({"SAVE10.GAM", "Save10.GAM", "sAVE10.gam", "save10.gam"}));
}

void SavePathTest::aLinkToTheLoadedGameIsRecognised_data()
{
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("slotTen");  // a file of its own when linkTarget is empty
    QTest::addColumn<QString>("linkTarget");
    QTest::addColumn<bool>("expected");

    // The link targets are relative, so they resolve within the same folder.
    QTest::newRow("link to the loaded game") << "SAVE1.GAM"
                                             << "Save10.gam"
                                             << "SAVE1.GAM" << true;
    // alias.gam itself links to the loaded game, so a chain of two links still counts.
    QTest::newRow("link through a link") << "SAVE1.GAM"
                                         << "Save10.gam"
                                         << "alias.gam" << true;
    QTest::newRow("link to another game") << "SAVE1.GAM"
                                          << "Save10.gam"
                                          << "SAVE2.GAM" << false;
    QTest::newRow("a file of its own") << "SAVE1.GAM"
                                       << "Save10.gam"
                                       << "" << false;
    // A loaded game whose own name is a slot-10 name is not reported, even though the link leads
    // to it.
    QTest::newRow("the loaded game is a slot-10 file") << "SAVE10.GAM"
                                                       << "Save10.gam"
                                                       << "SAVE10.GAM" << false;
    // Under A–Z folding a leading U+017F is no s, so this loaded game is not a slot-10 name and
    // the link to it is reported.
    QTest::newRow("the loaded game's name only folds to slot 10 in Unicode")
        << QStringLiteral("\u017FAVE10.GAM") << "Save10.gam" << QStringLiteral("\u017FAVE10.GAM") << true;
}

void SavePathTest::aLinkToTheLoadedGameIsRecognised()
{
    QFETCH(QString, loaded);
    QFETCH(QString, slotTen);
    QFETCH(QString, linkTarget);
    QFETCH(bool, expected);

    const QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir dir(root.path());
    // SAVE2.GAM stands as the other game in every row, and alias.gam always points at the loaded
    // game.
    for (const QString& name : {loaded, QStringLiteral("SAVE2.GAM")}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFile::link(loaded, dir.filePath(QStringLiteral("alias.gam"))));
    if (linkTarget.isEmpty()) {
        QFile file(dir.filePath(slotTen));
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QFile::link(linkTarget, dir.filePath(slotTen)));
    }

    QCOMPARE(savedgame::leadsToLoadedGame(dir.filePath(slotTen), dir.filePath(loaded)), expected);
}

QTEST_GUILESS_MAIN(SavePathTest)
#include "tst_save_path.moc"
