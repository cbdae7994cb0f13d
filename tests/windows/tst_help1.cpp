/*
 * Tests the Help1 window: where showBeside places it beside an editor widget, and that it keeps
 * one instance. They also cover hiding it with its button or keys, how it draws, and each label's
 * layout via the label table helpers. Before each test, init shows a plain 200×200 widget at (0,
 * 20) to stand for the editor. Afterwards, cleanup deletes every top-level Help1 as well as that
 * widget, so each test starts with no help window. Help windows are found by scanning top-level
 * widgets, because showBeside gives them no parent.
 */
#include "Help1.h"
#include "LabelTable.h"
#include "Pictures.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

// Heading and Paragraph are the expected label backgrounds; Navy is the paragraph text colour.
const QColor Heading(255, 255, 192);
const QColor Paragraph(255, 224, 192);
const QColor Navy(0, 0, 128);

// QApplication::topLevelWidgets also lists hidden windows, so a help window hidden by its Close
// button is still counted.
QList<Help1*> helpWindows()
{
    QList<Help1*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* help = qobject_cast<Help1*>(window))
            found.append(help);
    }
    return found;
}

}  // namespace

class Help1Test : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsBesideTheEditor_data();
    void showsBesideTheEditor();
    void keepsOneWindowUntilItsCloseBox();
    void closeHidesAndHoldsTheFocus();
    void keysPressTheFocusedClose_data();
    void keysPressTheFocusedClose();
    void windowDrawsThePictureOverButtonFace();
    void labelsMatchTheirTable_data();
    void labelsMatchTheirTable();

private:
    // Owned by the test; created in init and deleted in cleanup.
    QWidget* editor_ = nullptr;
};

void Help1Test::init()
{
    editor_ = new QWidget;
    editor_->resize(200, 200);
    editor_->move(0, 20);
    editor_->show();
}

void Help1Test::cleanup()
{
    qDeleteAll(helpWindows());
    delete editor_;
}

void Help1Test::showsBesideTheEditor_data()
{
    QTest::addColumn<bool>("roomOnTheRight");
    QTest::newRow("right of the editor") << true;
    QTest::newRow("left of the editor") << false;
}

void Help1Test::showsBesideTheEditor()
{
    QFETCH(bool, roomOnTheRight);
    const QRect screen = editor_->screen()->availableGeometry();
    // With room, the editor sits at the screen's left edge. Otherwise its right side ends 10
    // pixels short of the screen's right edge, which leaves far less than the 425-pixel help
    // window needs, so the help window must go on the left.
    editor_->move(roomOnTheRight ? screen.left() : screen.right() - editor_->width() - 10, screen.top() + 30);

    const Help1* help = Help1::showBeside(editor_);
    QVERIFY(help->isVisible());
    QVERIFY(help->isWindow());
    QVERIFY(!help->parentWidget());
    QVERIFY(!help->isModal());

    const QRect helpFrame = help->frameGeometry();
    const QRect editorFrame = editor_->frameGeometry();
    QVERIFY(!helpFrame.intersects(editorFrame));
    QVERIFY(screen.contains(helpFrame));
    QCOMPARE(helpFrame.top(), editorFrame.top());
    // QRect::right() is left + width − 1, so +1 makes the frames touch with no gap and no overlap.
    if (roomOnTheRight)
        QCOMPARE(helpFrame.left(), editorFrame.right() + 1);
    else
        QCOMPARE(helpFrame.right() + 1, editorFrame.left());
}

void Help1Test::keepsOneWindowUntilItsCloseBox()
{
    // QPointer clears itself when the window is deleted, which the close-box step below relies on.
    const QPointer<Help1> first = Help1::showBeside(editor_);
    QCOMPARE(Help1::showBeside(editor_), first.data());
    QCOMPARE(helpWindows().size(), 1);

    // The Close button only hides the window, so showBeside reuses and reshows the same object.
    first->Command1_Click();
    QVERIFY(!first->isVisible());
    QCOMPARE(Help1::showBeside(editor_), first.data());
    QVERIFY(first->isVisible());

    // Closing through the close box ends that window; the deletion is waited for by polling, and
    // showBeside then builds a new one.
    QVERIFY(first->close());
    QTRY_VERIFY(first.isNull());
    const Help1* reopened = Help1::showBeside(editor_);
    QVERIFY(reopened->isVisible());
    QCOMPARE(helpWindows().size(), 1);
    // Label1 on the new window must hold its design text again.
    QCOMPARE(reopened->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("INSTRUCTIONS"));
}

void Help1Test::closeHidesAndHoldsTheFocus()
{
    Help1* help = Help1::showBeside(editor_);
    auto* close = help->findChild<QPushButton*>(QStringLiteral("Command1"));
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("&Close"));
    // The button keeps its design geometry, in window coordinates.
    QCOMPARE(close->geometry(), QRect(176, 304, 81, 25));
    QCOMPARE(help->focusWidget(), close);
    // Since no other child takes focus, keys always reach the Close button.
    for (const QWidget* child : help->findChildren<QWidget*>()) {
        if (child != close)
            QCOMPARE(child->focusPolicy(), Qt::NoFocus);
    }

    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!help->isVisible());
}

// As on the editor's buttons, Enter presses the focused button as Space does.
void Help1Test::keysPressTheFocusedClose_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void Help1Test::keysPressTheFocusedClose()
{
    QFETCH(int, key);
    Help1* help = Help1::showBeside(editor_);
    auto* close = help->findChild<QPushButton*>(QStringLiteral("Command1"));
    QCOMPARE(help->focusWidget(), close);

    // The key goes straight to the focused button, as a real key press would.
    QTest::keyClick(close, Qt::Key(key));
    QVERIFY(!help->isVisible());
}

void Help1Test::windowDrawsThePictureOverButtonFace()
{
    Help1* help = Help1::showBeside(editor_);
    QCOMPARE(help->windowTitle(), QStringLiteral("Vorlund! Help for Master of Orion II"));
    // The design size, checked before the resize below.
    QCOMPARE(help->size(), QSize(425, 332));
    QVERIFY(!help->windowIcon().isNull());

    // Enlarging past the design size exposes an area at (450, 460) that the picture does not
    // cover, which must show the palette's button colour.
    help->resize(460, 470);
    const QImage drawn = help->grab().toImage();
    // The top-left pixel must match the shared editor background picture.
    QCOMPARE(drawn.pixelColor(2, 2), pictures::editorBackground().toImage().pixelColor(2, 2));
    QCOMPARE(drawn.pixelColor(450, 460), help->palette().color(QPalette::Button));
}

void Help1Test::labelsMatchTheirTable_data()
{
    // Each row's values follow the column order that labeltable::addColumns sets up.
    labeltable::addColumns();
    const QString sans = QStringLiteral("Liberation Sans");
    QTest::newRow("Label3")
        << "Change your Credit supply or your ship components with this handy editor. And Please purchase all "
           "games. Piracy hurts all game players by robbing the game writers."
        << QRect(8, 8, 409, 33) << sans << 8.25 << false << Heading << QColor(192, 0, 0) << true << true;
    QTest::newRow("Label1") << "INSTRUCTIONS" << QRect(152, 48, 113, 17) << sans << 8.25 << true << Heading << QColor()
                            << false << true;
    QTest::newRow("Label6")
        << "To change your credits, click on the 'Select Credits' box. Then select the credits you would like "
           "to have from the 'Select Credits' window."
        << QRect(24, 64, 377, 33) << sans << 8.25 << false << Paragraph << Navy << true << false;
    QTest::newRow("Label5") << "Editing" << QRect(176, 104, 81, 17) << sans << 8.25 << true << Heading << QColor()
                            << false << true;
    QTest::newRow("Label2")
        << "To change your ships, click on the 'Ship Name' box and enter the full ship name. Now you can edit "
           "your ship computer, drive, armor, shield, and weapons by clicking on its box. You can also change "
           "the quantity of weapons you have on each turret. You can also add more special devices or remove "
           "some. You can then search for more ships with the same name by clicking on the Next ship button."
        << QRect(8, 120, 409, 81) << sans << 8.25 << false << Paragraph << Navy << true << false;
    QTest::newRow("Label7") << "Wrap it all up" << QRect(176, 216, 81, 17) << sans << 8.25 << true << Heading
                            << QColor() << false << true;
    QTest::newRow("Label4")
        << "Now save your game. This will overwrite your 'continue game' slot, leaving your original save game "
           "intact. Make sure you either continue your game or load game number 10. And you can win the game "
           "without the gaming knowing you cheated, so you can get the high scores."
        << QRect(8, 232, 409, 65) << sans << 8.25 << false << Paragraph << Navy << true << false;
}

void Help1Test::labelsMatchTheirTable()
{
    // Each data row checks its own label on a help window shown beside the editor.
    labeltable::verifyLabel(*Help1::showBeside(editor_));
}

QTEST_MAIN(Help1Test)
#include "tst_help1.moc"
