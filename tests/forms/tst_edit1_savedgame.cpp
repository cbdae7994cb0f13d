/*
 * Drives the editor::Edit1 form handlers against a FakeEditorWindow, which records captions,
 * lists, colours, messages, a call log, and the answers queued for the open dialog. Before each
 * test, init puts a synthetic saved game, SAVE3.GAM, with known credit bytes into a fresh
 * temporary folder. A test queues dialog answers and calls Form_Load; an empty queue acts as
 * Cancel. It then calls List1_Click, cmdSave1_Click, cmdExit2_Click, Form_Close or cmdHelp1_Click,
 * and checks the recorded window state and the bytes on disk. Save tests compare folder snapshots
 * to show that a refusal writes nothing.
 */
#include "Credits.h"
#include "Edit1.h"
#include "FakeEditorWindow.h"
#include "SyntheticGame.h"
#include "Texts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>

using editor::Control;

// Opening a saved game, setting the credits, saving and leaving, through the handlers.
class Edit1SavedGameTest : public QObject {
    Q_OBJECT

private:
    // A new folder for each test; resetting or destroying the QTemporaryDir removes the previous
    // one and its files.
    std::unique_ptr<QTemporaryDir> dir_;
    // The exact bytes written as SAVE3.GAM. They are the baseline for proving that the loaded game
    // is never changed and for building the bytes a save must write.
    std::string original_;
    QString gamePath_;

    // Maps each entry name, hidden and system entries included, to its bytes, so comparing two
    // snapshots shows any entry that was added, removed or changed.
    static std::map<QString, std::string> snapshotOf(const QDir& folder)
    {
        std::map<QString, std::string> files;
        for (const QString& name :
             folder.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
            files[name] = synthetic::readFile(folder.filePath(name));
        return files;
    }

    // Queues gamePath_ as the only dialog answer, so Form_Load loads it, then checks the editor is
    // still running.
    void loadInto(FakeEditorWindow& window, editor::Edit1& edit)
    {
        window.openAnswers.push_back(gamePath_);
        edit.Form_Load();
        QVERIFY(!edit.ended());
    }

private slots:
    // QtTest runs init before every test function, so each test starts from an untouched game
    // file.
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        original_ = synthetic::gameBytes(3);
        // Credits 16, 39, 0 and a fourth byte that is not part of the value.
        original_[savedgame::CreditsFileOffset] = 16;
        // Read low byte first, the three bytes give 16 + 39×256 + 0×65536 = 10000, which is the "
        // 10000" the opening test expects in CurrDollar.
        original_[savedgame::CreditsFileOffset + 1] = 39;
        original_[savedgame::CreditsFileOffset + 2] = 0;
        // This byte sits right after the credit value, so a credit click that wrote four bytes
        // would change it.
        original_[savedgame::CreditsFileOffset + 3] = static_cast<char>(0xEE);
        gamePath_ = synthetic::writeFile(dir_->path(), QStringLiteral("SAVE3.GAM"), original_);
    }

    // Checks the whole opening sequence: placing the window, the captions, the dialog, the busy
    // cursor, and the state of the loaded image.
    void openingStepShowsTheWindowAsksAndLoads()
    {
        FakeEditorWindow window;
        window.screen = QSize(1280, 800);
        window.outer = QSize(443, 470);
        editor::Edit1 edit(window);
        window.openAnswers.push_back(gamePath_);
        edit.Form_Load();

        // The window is centred with integer halves: (1280−443)/2 = 418 and (800−470)/2 = 165.
        QCOMPARE(window.position, std::optional<QPoint>(QPoint((1280 - 443) / 2, (800 - 470) / 2)));
        // The window is moved, captioned twice, shown and repainted before the dialog, which comes
        // sixth in the log.
        QCOMPARE(window.log.mid(0, 5), QStringList({"move", "setCaption", "setCaption", "show", "repaint"}));
        QCOMPARE(window.log.indexOf("openDialog"), 5);
        QCOMPARE(window.openRequests.size(), 1u);
        QCOMPARE(window.openRequests[0].first, QStringLiteral("Saved Games (*.GAM)|*.GAM"));
        QCOMPARE(window.openRequests[0].second, 1);
        // The hourglass appears only after a file is chosen, and the arrow is the last log entry,
        // so the cursor is restored once loading ends.
        QVERIFY(window.log.indexOf("hourglass") > window.log.indexOf("openDialog"));
        QCOMPARE(window.log.last(), QStringLiteral("arrow"));
        QVERIFY(!window.busy);

        QCOMPARE(window.captions[Control::Label6], QStringLiteral("Now edit your saved game."));
        QCOMPARE(window.captions[Control::Label7], gamePath_);
        // The caption comes from the three credit bytes set in init, with a leading blank.
        QCOMPARE(window.captions[Control::CurrDollar], QStringLiteral(" 10000"));
        QCOMPARE(edit.LoadedCredits(), 10000.0);
        QCOMPARE(window.lists[Control::List1],
                 QStringList(
                     {"5,000", "10,000", "20,000", "40,000", "80,000", "160,000", "320,000", "640,000", "1,280,000"}));
        QCOMPARE(window.selections[Control::List1], -1);
        QCOMPARE(edit.GamePath(), gamePath_);
        QCOMPARE(window.captions[Control::Ship1], QStringLiteral("Ship Name"));
        // Next and Device stay disabled until a ship design has been found.
        QVERIFY(!window.enabled[Control::cmdNext1]);
        QVERIFY(!window.enabled[Control::cmdDevice]);
        QVERIFY(window.messages.empty());

        // The file is split into head, credits, ships and tail; the head, credits and ships pieces
        // have fixed lengths, and the tail gets whatever is left after them.
        const savedgame::GameImage& image = edit.image();
        QCOMPARE(image.GameHead.size(), savedgame::HeadLength);
        QCOMPARE(image.GameCredits.size(), savedgame::CreditsLength);
        QCOMPARE(image.GameShips.size(), savedgame::ShipsLength);
        QCOMPARE(image.GameTail.size(), 3u);
        QCOMPARE(edit.ShipPos(), 0u);
        QCOMPARE(edit.EditMode(), 0);
        QVERIFY(edit.SavedMsg().isEmpty());
    }

    // With no answer queued, the dialog counts as cancelled; the editor reports this and ends.
    void cancellingTheOpenDialogEndsTheProgram()
    {
        FakeEditorWindow window;
        editor::Edit1 edit(window);
        edit.Form_Load();

        QCOMPARE(window.messages.size(), 1u);
        QCOMPARE(window.messages[0].text, QStringLiteral("No File Selected, Load Operation Cancelled"));
        QCOMPARE(window.messages[0].title, QString(texts::ProgramTitle));
        QVERIFY(window.ended);
        QVERIFY(edit.ended());
        // The captions still show the texts from before loading, and no hourglass is logged, so
        // the cancel path never started a load.
        QCOMPARE(window.captions[Control::Label6], QStringLiteral("Find your MOO2 directory and choose a saved game."));
        QCOMPARE(window.captions[Control::Label7], QStringLiteral("* Please Wait. Loading..."));
        QVERIFY(!window.log.contains("hourglass"));
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList({"SAVE3.GAM"}));
    }

    void badFilesAreReportedAndTheDialogOfferedAgain_data()
    {
        QTest::addColumn<QString>("fileName");
        // The negative sizes are markers used by the test body. Any other size is the file's
        // length in bytes.
        QTest::addColumn<qint64>("size");  // -1: no such file, -2: a folder
        QTest::addColumn<QString>("expectedWords");

        // One byte over the largest file the editor will open. The file is made sparse, so it
        // takes no real disk space.
        const auto aboveTheBound = static_cast<qint64>(savedgame::MaxGameFileSize) + 1;
        QTest::newRow("missing") << "NOPE.GAM" << qint64(-1) << "Cannot open";
        QTest::newRow("a folder") << "FOLDER.GAM" << qint64(-2) << "Cannot open";
        QTest::newRow("empty") << "EMPTY.GAM" << qint64(0) << "holds 0 bytes, and a saved game needs at least 206124.";
        QTest::newRow("one byte") << "ONE.GAM" << qint64(1) << "holds 1 byte, and a saved game needs at least 206124.";
        // One byte below the minimum of 206124, which checks that the lower bound is inclusive.
        QTest::newRow("one byte short") << "SHORT.GAM" << qint64(206123)
                                        << "holds 206123 bytes, and a saved game needs at least 206124.";
        // The name contains %1 and %2. The message must still contain the path exactly, so these
        // markers must not be replaced while the text is built.
        QTest::newRow("placeholders in the name")
            << "SAVE%1%2.GAM" << qint64(1000) << "holds 1000 bytes, and a saved game needs at least 206124.";
        QTest::newRow("above the size bound")
            << "HUGE.GAM" << aboveTheBound
            << QStringLiteral("it holds %1 bytes, and the editor opens no file above 64 MiB.").arg(aboveTheBound);
    }

    // After each kind of bad file, the editor must report it under "Cannot Open Saved Game", offer
    // the dialog again, and load the good game given as the second answer.
    void badFilesAreReportedAndTheDialogOfferedAgain()
    {
        QFETCH(QString, fileName);
        QFETCH(qint64, size);
        QFETCH(QString, expectedWords);

        const QString badPath = QDir(dir_->path()).filePath(fileName);
        // The folder case: a directory that carries a .GAM name.
        if (size == -2) {
            QVERIFY(QDir(dir_->path()).mkdir(fileName));
        } else if (size >= 0) {
            // Sparse past the game's own bytes, so a file above the bound costs no disk.
            synthetic::writeFile(dir_->path(), fileName,
                                 original_.substr(0, std::min<std::size_t>(size, original_.size())));
            // Growing the file pads it with zeros up to the requested size, which can be larger
            // than the game's own bytes.
            QVERIFY(QFile::resize(badPath, size));
        }

        FakeEditorWindow window;
        editor::Edit1 edit(window);
        // The first answer is rejected, and the second dialog receives the good game.
        window.openAnswers = {badPath, gamePath_};
        edit.Form_Load();

        QCOMPARE(window.openRequests.size(), 2u);
        QCOMPARE(window.messages.size(), 1u);
        QVERIFY2(window.messages[0].text.contains(badPath), qPrintable(window.messages[0].text));
        QVERIFY2(window.messages[0].text.contains(expectedWords), qPrintable(window.messages[0].text));
        QCOMPARE(window.messages[0].title, QStringLiteral("Cannot Open Saved Game"));
        QVERIFY(!edit.ended());
        QCOMPARE(edit.GamePath(), gamePath_);
        QCOMPARE(window.captions[Control::Label7], gamePath_);
        QCOMPARE(edit.image().GameShips.size(), savedgame::ShipsLength);
        // The busy state is cleared after both the rejected file and the good one.
        QVERIFY(!window.busy);
    }

    // When only a bad answer is queued, the second dialog is cancelled. The user then sees the
    // bad-file message followed by the cancel message, and nothing is loaded.
    void cancellingAfterABadFileTakesTheCancelPath()
    {
        FakeEditorWindow window;
        editor::Edit1 edit(window);
        window.openAnswers = {QDir(dir_->path()).filePath(QStringLiteral("NOPE.GAM"))};
        edit.Form_Load();

        QCOMPARE(window.messages.size(), 2u);
        QCOMPARE(window.messages[1].text, QStringLiteral("No File Selected, Load Operation Cancelled"));
        QVERIFY(edit.ended());
        QVERIFY(edit.image().GameHead.empty());
    }

    void aCreditClickWritesExactlyThreeBytes_data()
    {
        QTest::addColumn<int>("position");
        // Nine rows, one for each credit amount offered in List1. Each row is named after the
        // amount's text.
        for (int k = 0; k < 9; ++k)
            QTest::newRow(savedgame::CreditAmounts[static_cast<std::size_t>(k)].text) << k;
    }

    // For every amount, the click must write only the three credit bytes. The fourth credit byte
    // and the head, ships and tail pieces must stay as they were before the click.
    void aCreditClickWritesExactlyThreeBytes()
    {
        QFETCH(int, position);
        FakeEditorWindow window;
        editor::Edit1 edit(window);
        loadInto(window, edit);
        const savedgame::GameImage before = edit.image();

        window.select(Control::List1, position);
        edit.List1_Click();

        const auto& amount = savedgame::CreditAmounts[static_cast<std::size_t>(position)];
        QCOMPARE(window.captions[Control::CurrDollar], QString::fromLatin1(amount.text));
        QCOMPARE(savedgame::decodeCredits(edit.image().GameCredits), amount.value);
        QCOMPARE(edit.image().GameCredits[3], before.GameCredits[3]);
        QVERIFY(edit.image().GameHead == before.GameHead);
        QVERIFY(edit.image().GameShips == before.GameShips);
        QVERIFY(edit.image().GameTail == before.GameTail);
    }

    // Saving writes Save10.gam beside the loaded game, shows the save path, says goodbye and ends
    // the program. The loaded game's file is not changed.
    void saveWritesSlotTenBesideTheGameAndEnds()
    {
        FakeEditorWindow window;
        editor::Edit1 edit(window);
        loadInto(window, edit);
        window.select(Control::List1, 4);  // "80,000"
        edit.List1_Click();
        edit.cmdSave1_Click();

        const QString savePath = QDir(dir_->path()).filePath(QStringLiteral("Save10.gam"));
        QCOMPARE(edit.SavePath(), savePath);
        QCOMPARE(window.captions[Control::Label7], savePath);
        QCOMPARE(window.messages.size(), 1u);
        QCOMPARE(window.messages[0].text, QStringLiteral("Game Saved in slot 10. Exiting program."));
        QCOMPARE(window.messages[0].title, QStringLiteral("Goodbye"));
        QVERIFY(edit.ended());
        QCOMPARE(window.log.last(), QStringLiteral("end"));

        std::string expected = original_;
        // Row 4 is 80,000, and low byte first 80000 = 128 + 56×256 + 1×65536, so these are the
        // three bytes the save must hold.
        expected[savedgame::CreditsFileOffset] = static_cast<char>(128);
        expected[savedgame::CreditsFileOffset + 1] = 56;
        expected[savedgame::CreditsFileOffset + 2] = 1;
        // The saved file is the edited image followed by a CR LF pair.
        QVERIFY(synthetic::readFile(savePath) == expected + "\r\n");
        QVERIFY(synthetic::readFile(gamePath_) == original_);
    }

    void aFailedSaveIsReportedAndTheEditorStaysOpen_data()
    {
        // True places a directory where Save10.gam would go. False deletes the whole folder that
        // held the game.
        QTest::addColumn<bool>("folderInTheWay");
        QTest::newRow("a folder named Save10.gam") << true;
        QTest::newRow("the game's folder removed") << false;
    }

    void aFailedSaveIsReportedAndTheEditorStaysOpen()
    {
        QFETCH(bool, folderInTheWay);
        // A separate folder, so deleting it leaves the shared test folder alone.
        QTemporaryDir gameDir;
        const QString path = synthetic::writeFile(gameDir.path(), QStringLiteral("SAVE1.GAM"), original_);
        FakeEditorWindow window;
        editor::Edit1 edit(window);
        window.openAnswers.push_back(path);
        edit.Form_Load();
        // The obstacle is created after loading, so the load succeeds and only the save meets it.
        if (folderInTheWay)
            QVERIFY(QDir(gameDir.path()).mkdir(QStringLiteral("Save10.gam")));
        else
            QVERIFY(QDir(gameDir.path()).removeRecursively());
        const savedgame::GameImage before = edit.image();

        edit.cmdSave1_Click();

        QVERIFY(!edit.ended());
        QCOMPARE(window.messages.size(), 1u);
        QVERIFY(window.messages[0].text.contains(edit.SavePath()));
        QVERIFY(window.messages[0].text != QStringLiteral("Game Saved in slot 10. Exiting program."));
        QCOMPARE(window.messages[0].title, QStringLiteral("Save Failed"));
        // Label7 keeps the game path, whereas a successful save switches it to the save path.
        QCOMPARE(window.captions[Control::Label7], path);
        QVERIFY(edit.image().GameShips == before.GameShips);
        if (folderInTheWay) {
            QVERIFY(QFileInfo(edit.SavePath()).isDir());
            QVERIFY(synthetic::readFile(path) == original_);
            // Only SAVE1.GAM and the Save10.gam directory remain, so a failed save leaves no stray
            // file behind.
            QCOMPARE(QDir(gameDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);
        }

        // The editor still works after a failed save and can be closed normally.
        edit.cmdExit2_Click();
        QVERIFY(edit.ended());
    }

    // Refusals that come before anything is written: the folder stays exactly as it was.
    void saveIsRefusedWhenSlotTenIsNotSafeToReplace_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QStringList>("expectedWords");

        // Two slot-10 files that differ only in letter case. The refusal must name both and ask
        // that all but one be removed.
        QTest::newRow("two case variants")
            << "variants" << QStringList{"more than one slot-10 file (SAVE10.GAM, save10.gam)", "Remove all but one"};
        QTest::newRow("a link to the loaded game") << "link" << QStringList{"It is a link to the game you opened, "};
        QTest::newRow("a read-only slot-10 file") << "read-only" << QStringList{"The slot-10 file is read-only."};
        // A listing that breaks off could hide the SAVE10.GAM there; Save10.gam beside it would make two.
        QTest::newRow("a folder whose listing breaks off")
            << "unlisted"
            << QStringList{"The files in its folder cannot be listed", QString::fromLocal8Bit(std::strerror(EIO))};
    }

    // Each shape places a risky slot-10 entry before loading. The save must be refused under "Save
    // Failed", and the folder's snapshot must match exactly afterwards.
    void saveIsRefusedWhenSlotTenIsNotSafeToReplace()
    {
        QFETCH(QString, shape);
        QFETCH(QStringList, expectedWords);
        const QDir folder(dir_->path());
        if (shape == QLatin1String("variants")) {
            synthetic::writeFile(folder.path(), QStringLiteral("save10.gam"), "old lower");
            synthetic::writeFile(folder.path(), QStringLiteral("SAVE10.GAM"), "old upper");
        } else if (shape == QLatin1String("link")) {
            // A symbolic link named Save10.gam that points at the game being edited, so replacing
            // the slot-10 file would write through the link to that game.
            QVERIFY(QFile::link(gamePath_, folder.filePath(QStringLiteral("Save10.gam"))));
        } else if (shape == QLatin1String("unlisted")) {
            // A plain SAVE10.GAM on its own is not refused. The refusal in this row must come from
            // the folder listing failing.
            synthetic::writeFile(folder.path(), QStringLiteral("SAVE10.GAM"), "old upper");
        } else {
            const QString slotTen = synthetic::writeFile(folder.path(), QStringLiteral("Save10.gam"), "old");
            // Only read permissions remain on Save10.gam, so the file cannot be replaced.
            QVERIFY(QFile::setPermissions(slotTen, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        // The snapshot is taken before the editor touches anything. Because of this, both the load
        // and the refused save are compared against the original folder.
        const auto before = snapshotOf(folder);

        FakeEditorWindow window;
        editor::Edit1 edit(window);
        loadInto(window, edit);
        window.select(Control::List1, 4);
        edit.List1_Click();
        // The variable is set only around the save call and removed right after, so loading and
        // later tests run without it. It names the folder and EIO, whose system text the refusal
        // must contain.
        if (shape == QLatin1String("unlisted"))
            qputenv("VORLUND_FAULTS", "readdir:" + QFile::encodeName(folder.path()) + ":2:EIO");
        edit.cmdSave1_Click();
        qunsetenv("VORLUND_FAULTS");

        QVERIFY(!edit.ended());
        QCOMPARE(window.messages.size(), 1u);
        QCOMPARE(window.messages[0].title, QStringLiteral("Save Failed"));
        const QString& text = window.messages[0].text;
        // Every refusal begins with the same first line, followed by the path that would have been
        // written.
        QVERIFY2(text.startsWith(QStringLiteral("The game could not be saved to\n") + edit.SavePath()),
                 qPrintable(text));
        for (const QString& words : expectedWords)
            QVERIFY2(text.contains(words), qPrintable(text));
        if (shape == QLatin1String("link"))
            QVERIFY2(text.contains(gamePath_ + QStringLiteral(", which saving would overwrite.")), qPrintable(text));
        QCOMPARE(window.captions[Control::Label7], gamePath_);
        // The snapshots match, so the refusal wrote nothing at all, not even a temporary file.
        QVERIFY(snapshotOf(folder) == before);
    }

    // The handler alone, before any game loaded: there is nothing to save and nowhere to save it.
    void saveWithoutALoadedGameWritesNothing()
    {
        // Making an empty folder the working directory means a save that fell back to a relative
        // path would leave a file here. The working directory is restored before the checks, so it
        // is back in place whatever the checks find.
        const QTemporaryDir workingFolder;
        QVERIFY(workingFolder.isValid());
        const QString startedIn = QDir::currentPath();
        QVERIFY(QDir::setCurrent(workingFolder.path()));
        FakeEditorWindow window;
        editor::Edit1 edit(window);
        // Captions are copied before the click so the test can show the refused save changes none
        // of them.
        const auto captions = window.captions;
        edit.cmdSave1_Click();
        QVERIFY(QDir::setCurrent(startedIn));

        QCOMPARE(window.messages.size(), 1u);
        QCOMPARE(window.messages[0].text, QStringLiteral("No saved game is loaded, so there is nothing to save."));
        QCOMPARE(window.messages[0].title, QStringLiteral("Save Failed"));
        QVERIFY(!edit.ended());
        QVERIFY(window.captions == captions);
        QVERIFY(
            QDir(workingFolder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    }

    // False calls cmdExit2_Click, and true calls Form_Close.
    void exitAndTheCloseBoxWriteNothing_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Exit") << false;
        QTest::newRow("close box") << true;
    }

    // Even after a credit change, leaving by Exit or by the close box ends the program without a
    // message or any write. The folder still holds only the unchanged SAVE3.GAM.
    void exitAndTheCloseBoxWriteNothing()
    {
        QFETCH(bool, closeBox);
        FakeEditorWindow window;
        editor::Edit1 edit(window);
        loadInto(window, edit);
        window.select(Control::List1, 8);
        edit.List1_Click();

        if (closeBox)
            edit.Form_Close();
        else
            edit.cmdExit2_Click();

        QVERIFY(edit.ended());
        QVERIFY(window.messages.empty());
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList({"SAVE3.GAM"}));
        QVERIFY(synthetic::readFile(gamePath_) == original_);
    }

    // Help shows its window once and leaves every caption as it was.
    void helpShowsTheHelpWindowAndChangesNothing()
    {
        FakeEditorWindow window;
        editor::Edit1 edit(window);
        loadInto(window, edit);
        const auto captions = window.captions;
        edit.cmdHelp1_Click();
        QCOMPARE(window.helpShown, 1);
        QVERIFY(window.captions == captions);
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, so no GUI is needed for the fake
// window.
QTEST_GUILESS_MAIN(Edit1SavedGameTest)
#include "tst_edit1_savedgame.moc"
