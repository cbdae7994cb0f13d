/*
 * Checks that disk faults injected through VORLUND_FAULTS end as exactly one message box on the
 * fake window while the editor stays open. Each test plants synthetic games in a temporary folder
 * and hands an Edit1 the FakeEditorWindow it reports to. It queues answers for the open dialog,
 * sets a fault spec, drives one handler, then compares the recorded message title and text word
 * for word.
 */
#include "Edit1.h"
#include "FakeEditorWindow.h"
#include "SyntheticGame.h"

#include <QTemporaryDir>
#include <QtTest>

using editor::Control;

// What the user is told when the disk fails under the editor: faults made by the preloaded
// fault library, set by VORLUND_FAULTS around the one handler that meets them.
class Edit1DiskFaultsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after every test function, even one stopped by a failed QCOMPARE, so a
    // fault spec never reaches the next test.
    void cleanup() { qunsetenv("VORLUND_FAULTS"); }

    void aFailedReadIsReportedWithTheSystemsWords()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The expected message below reports 300000 bytes for this file, so the fault stops the
        // read part way through.
        const QString bad =
            synthetic::writeFile(dir.path(), QStringLiteral("SAVE1.GAM"), synthetic::gameBytes(300000 - 206124));
        const QString good = synthetic::writeFile(dir.path(), QStringLiteral("SAVE2.GAM"), synthetic::gameBytes(0));
        FakeEditorWindow window;
        editor::Edit1 edit(window);
        // The dialog answers are used in order: the bad file first, then the good one, which
        // GamePath shows was finally opened.
        window.openAnswers = {bad, good};

        // The spec names the call, the file, a byte count and an error name; the message shows
        // 250000 bytes read and the system's text for EIO.
        qputenv("VORLUND_FAULTS", "read:SAVE1.GAM:250000:EIO");
        edit.Form_Load();

        // Only one message appears, so the second file loads without complaint and the failed read
        // does not end the editor.
        QCOMPARE(window.messages.size(), 1u);
        QCOMPARE(window.messages[0].title, QStringLiteral("Cannot Open Saved Game"));
        QCOMPARE(window.messages[0].text,
                 QStringLiteral("Cannot read the saved game\n") + bad
                     + QStringLiteral("\n\nCould read only 250000 of 300000 bytes: Input/output error"));
        QCOMPARE(edit.GamePath(), good);
        QVERIFY(!edit.ended());
    }

    void aFailedSaveStepIsReportedAndTheEditorStaysOpen_data()
    {
        QTest::addColumn<QByteArray>("fault");
        QTest::addColumn<QString>("expected");  // %1 the slot-10 path

        // The sync and close rows fail while the new file is still being made, so their text ends
        // with "No file was changed." The folder-sync row fails after the file is written, so its
        // text asks the user to save again.
        QTest::newRow("sync") << QByteArray("fdatasync::0:EIO")
                              << "The game could not be saved to\n%1\n\nThe new file could not be written to the disk: "
                                 "Input/output error\n\nNo file was changed.";
        QTest::newRow("close") << QByteArray("close:/#:0:EDQUOT")
                               << "The game could not be saved to\n%1\n\nThe new file could not be closed: "
                                  "Disk quota exceeded\n\nNo file was changed.";
        QTest::newRow("folder sync")
            << QByteArray("fsync::0:EIO")
            << "The game was written to\n%1\nbut the system could not confirm that its name "
               "is safely on the disk: Input/output error\n\nPress Save Game again to be sure.";
    }

    void aFailedSaveStepIsReportedAndTheEditorStaysOpen()
    {
        QFETCH(QByteArray, fault);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString game = synthetic::writeFile(dir.path(), QStringLiteral("SAVE1.GAM"), synthetic::gameBytes(3));
        FakeEditorWindow window;
        editor::Edit1 edit(window);
        window.openAnswers = {game};
        edit.Form_Load();

        // The fault is set only around the save so that Form_Load reads the game normally. It is
        // cleared at once, before the comparisons can stop the test.
        qputenv("VORLUND_FAULTS", fault);
        edit.cmdSave1_Click();
        qunsetenv("VORLUND_FAULTS");

        QCOMPARE(window.messages.size(), 1u);
        QCOMPARE(window.messages[0].title, QStringLiteral("Save Failed"));
        // The slot-10 path is Save10.gam in the same temporary folder as the loaded game.
        QCOMPARE(window.messages[0].text, expected.arg(dir.filePath(QStringLiteral("Save10.gam"))));
        QVERIFY(!edit.ended());
    }
};

QTEST_GUILESS_MAIN(Edit1DiskFaultsTest)
#include "tst_edit1_disk_faults.moc"
