/*
 * Tests the editor's main window against its design. It checks positions and colours from tables
 * in twips, the tab order, access keys, label clicks, the shortened file line, input boxes and the
 * Open dialog. init gives each test function a freshly shown window, and cleanup destroys it.
 * Dialogs that the window opens modally are answered by zero-interval pollers that run inside the
 * dialog's own event loop, so each poller is created before the click that opens its dialog.
 * QtTest runs slots in declaration order, which is why cancelledInputBoxChangesNothing comes last.
 */
#include "DesignValues.h"
#include "DialogAnswers.h"
#include "Edit1Window.h"
#include "LabelTable.h"
#include "Pictures.h"
#include "ShownText.h"
#include "SyntheticGame.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>
#include <vector>

using editor::Control;

namespace {
// How a person closes an input box.
enum class Close { Ok, CancelButton, Escape };
}  // namespace
// Registered so the Close enum can be a QTest data column.
Q_DECLARE_METATYPE(Close)

namespace {

// Every label and control is expected in this family, at 8.25 points.
const QString Family = QStringLiteral("Liberation Sans");
constexpr double PointSize = 8.25;
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor Red(255, 0, 0);
const QColor Yellow(255, 255, 0);
const QColor DarkRed(128, 0, 0);
const QColor PaleYellow(255, 255, 192);
const QColor Peach(255, 224, 192);
const QColor LightOrange(255, 192, 128);
// A default QColor is invalid. The rows use it to mean a label with no background fill, and a
// shape with no text colour.
const QColor Transparent;
const QString NoShipSelected = QStringLiteral("No ship selected yet.");

// The application palette's text colour, expected where a control keeps the default.
QColor windowText()
{
    return QApplication::palette().color(QPalette::WindowText);
}

// The window is designed in twips; 15 make one pixel.
QRect fromTwips(int left, int top, int width, int height)
{
    // Integer division truncates: (0, 120, 1215, 255) twips become (0, 8, 81, 17) pixels.
    return {left / 15, top / 15, width / 15, height / 15};
}

// Adds one labeltable row, tagged with the label's object name; bold is false unless given.
void labelRow(const char* name, const QString& text, QRect place, const QColor& textColour, const QColor& backColour,
              bool bordered, bool centred, bool bold = false)
{
    QTest::newRow(name) << text << place << Family << PointSize << bold << textColour << backColour << bordered
                        << centred;
}

// The tag is the control's object name, which otherControlsMatchTheirTable uses to find it.
void controlRow(const char* name, const char* className, QRect place, const QString& caption, const QColor& textColour,
                const QColor& backColour, bool enabled)
{
    QTest::newRow(name) << QString::fromLatin1(className) << place << caption << textColour << backColour << enabled;
}

// Answers every input box with Cancel as soon as it shows, and counts them.
class InputBoxCanceller : public QObject {
public:
    // The zero-interval poll also fires inside a modal box's nested event loop, so each input box
    // is rejected shortly after it shows. Its width is recorded before it closes.
    InputBoxCanceller()
    {
        connect(&poll_, &QTimer::timeout, this, [this] {
            // qobject_cast returns null when no modal widget is active or when it is another kind,
            // so only input boxes are counted.
            if (auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                ++shown;
                width = box->width();
                box->reject();
            }
        });
        poll_.start(0);
    }

    int shown = 0;
    int width = 0;

private:
    QTimer poll_;
};

// Answers a file dialog by typing the full path into its "fileNameEdit" field and pressing Return,
// which accepts it.
DialogAnswers::Answer chooseFile(const QString& path)
{
    return [path](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        QVERIFY(files);
        auto* nameBox = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        nameBox->setText(path);
        QTest::keyClick(nameBox, Qt::Key_Return);
    };
}

// Types into an input box, then closes it as a person would.
DialogAnswers::Answer typeThen(const QString& typed, Close close)
{
    return [typed, close](QWidget* dialog) {
        QVERIFY(qobject_cast<QInputDialog*>(dialog));
        // The input box's only line edit; keyClicks types the text key by key, as a person would.
        auto* line = dialog->findChild<QLineEdit*>();
        QTest::keyClicks(line, typed);
        const auto* buttons = dialog->findChild<QDialogButtonBox*>();
        switch (close) {
        case Close::Ok:
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            break;
        case Close::CancelButton:
            QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            break;
        case Close::Escape:
            QTest::keyClick(line, Qt::Key_Escape);
            break;
        }
    };
}

// Joins the four parts of the game image in order, so two snapshots are equal only when every part
// is byte for byte the same.
std::string imageBytes(const editor::Edit1& logic)
{
    const savedgame::GameImage& image = logic.image();
    return image.GameHead + image.GameCredits + image.GameShips + image.GameTail;
}

// Reads the caption of every control that designValues lists, keyed by control, so the whole
// window can be compared before and after.
std::map<Control, QString> everyCaption(editor::EditorWindow& window)
{
    std::map<Control, QString> captions;
    for (const editor::DesignValue& design : editor::designValues())
        captions[design.control] = window.caption(design.control);
    return captions;
}

// The control that a click at the centre of widget reaches.
QWidget* topmostAtCentre(const QWidget& window, const QWidget& widget)
{
    // childAt returns the deepest widget at the point. Climbing to a direct child of window shows
    // which control is on top there, so a label or shape lying over the widget would be returned
    // instead.
    QWidget* hit = window.childAt(widget.geometry().center());
    while (hit && hit->parentWidget() != &window)
        hit = hit->parentWidget();
    return hit;
}

}  // namespace

class Edit1WindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowDrawsItsPictureOverItsColour();
    void labelsMatchTheirTable_data();
    void labelsMatchTheirTable();
    void otherControlsMatchTheirTable_data();
    void otherControlsMatchTheirTable();
    void resizingMovesNoControl();
    void tabOrderFollowsTheTableFromExit();
    void buttonsAnswerAccessKeysAndEnter();
    void labelClickRunsItsHandler();
    void doubleClickOnALabelIsOneClick();
    void fileLineKeepsBothEndsOfALongPath_data();
    void fileLineKeepsBothEndsOfALongPath();
    void inputBoxIsWideEnoughForItsTitle_data();
    void inputBoxIsWideEnoughForItsTitle();
    void onlyTheUsersListSelectionRunsTheHandler();
    void listAndTextBoxOperationsReadTheWidgets();
    void openDialogShowsSavedGamesInAnyLetterCase();
    // Last: a game chosen makes every later Open dialog of the process start in its folder.
    void cancelledInputBoxChangesNothing_data();
    void cancelledInputBoxChangesNothing();

private:
    // Looks through all descendants for the object name; returns null if none has it.
    template <typename Widget> Widget* find(const char* name) const
    {
        return window->findChild<Widget*>(QString::fromLatin1(name));
    }

    std::unique_ptr<Edit1Window> window;
};

void Edit1WindowTest::init()
{
    window = std::make_unique<Edit1Window>();
    window->show();
    // Waits until the window is on screen, so that geometry, focus and grab give real results.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void Edit1WindowTest::cleanup()
{
    window.reset();
}

void Edit1WindowTest::windowDrawsItsPictureOverItsColour()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Vorlund! for Master of Orion II"));
    QCOMPARE(window->size(), QSize(437, 443));
    QVERIFY(window->isWindow());
    QVERIFY(!window->windowIcon().isNull());

    // The window is made larger than the 438 x 443 background picture, so the spot at (470, 450)
    // lies outside the picture and shows the window colour.
    window->resize(500, 460);
    const QImage shown = window->grab().toImage();
    const QImage picture = pictures::editorBackground().toImage();
    // Neither spot has a control over it.
    QCOMPARE(shown.pixelColor(2, 2), picture.pixelColor(2, 2));
    QCOMPARE(shown.pixelColor(470, 450), LightOrange);
}

void Edit1WindowTest::labelsMatchTheirTable_data()
{
    labeltable::addColumns();
    labelRow("Label1", "Current Credits:", fromTwips(0, 120, 1215, 255), Peach, Transparent, false, true);
    labelRow("CurrDollar", "0", fromTwips(120, 360, 1095, 255), Yellow, Transparent, true, false);
    labelRow("Label11", "Click to change Credits - - - - - - - =>", fromTwips(0, 840, 1335, 495), PaleYellow,
             Transparent, false, false);
    labelRow("Label5", "Select Credits", fromTwips(1320, 120, 1215, 255), White, Transparent, false, true);
    labelRow("Label2", "Quenmarrow", fromTwips(3000, 120, 3255, 495), Yellow, Transparent, false, true, true);
    labelRow("Label4", "Unofficial Master of Orion II Save Game Editor", fromTwips(3000, 600, 3255, 255),
             QColor(192, 255, 255), Transparent, false, true);
    labelRow("Labelmsg", "Messages... No Ship Loaded. Click on 'Ship Name' below to start editing ships",
             fromTwips(120, 1560, 6255, 255), Black, LightOrange, true, false);
    labelRow("Label3", "Enter search ship name", fromTwips(120, 1920, 1935, 255), White, Transparent, false, true);
    labelRow("Ship1", "Ship Name", fromTwips(120, 2160, 1935, 255), Red, Peach, true, false);
    labelRow("Label10", "<=-Click to edit ships", fromTwips(2040, 2160, 1575, 255), PaleYellow, Transparent, false,
             false);
    labelRow("Labeltype", "Ship Type", fromTwips(120, 2520, 1935, 255), Peach, Transparent, true, false);
    labelRow("Labelcomputer", "Ship Computer", fromTwips(120, 2760, 2295, 255), Black, Peach, true, false);
    labelRow("Labeldrive", "Ship Drive", fromTwips(120, 3000, 2295, 255), Black, Peach, true, false);
    labelRow("Labelarmor", "Ship Armor", fromTwips(120, 3240, 2295, 255), Black, Peach, true, false);
    labelRow("Labelshield", "Ship Shield", fromTwips(120, 3480, 2295, 255), Black, Peach, true, false);
    // Weapon rows start at 3840 twips (256 pixels) and step down 240 twips (16 pixels) per slot,
    // so slot 8 sits at 5520 twips, 368 pixels.
    for (int slot = 1; slot <= 8; ++slot) {
        const int top = 3840 + 240 * (slot - 1);
        labelRow(qPrintable(QStringLiteral("LabelWpn%1").arg(slot)), QStringLiteral("Weapon%1").arg(slot),
                 fromTwips(120, top, 2295, 255), DarkRed, Peach, true, false);
        labelRow(qPrintable(QStringLiteral("lblWpn%1Qty").arg(slot)), "0", fromTwips(2400, top, 375, 255), DarkRed,
                 Peach, true, false);
    }
    labelRow("Label8", "Ship special devices", fromTwips(3840, 1920, 2655, 255), Peach, Transparent, false, true);
    labelRow("Label9", "Selection Box", fromTwips(3840, 3480, 2655, 255), White, Transparent, false, true);
    labelRow("Label7", "*No Game file Loaded.", fromTwips(120, 5880, 3495, 255), Black, LightOrange, true, false);
    // Label6 is empty, but it still goes through the fit check.
    labelRow("Label6", "", fromTwips(120, 6120, 3495, 495), QColor(64, 0, 0), LightOrange, true, false);
}

void Edit1WindowTest::labelsMatchTheirTable()
{
    labeltable::verifyLabel(*window);
    // Later children are drawn over earlier ones.
    const QObjectList stacking = window->children();
    const auto* label = find<QLabel>(QTest::currentDataTag());
    // All three shapes must come before this label in the children list, so the label is drawn
    // over their fills.
    for (const char* shape : {"Shape2", "Shape3", "Shape4"})
        QVERIFY(stacking.indexOf(find<QWidget>(shape)) < stacking.indexOf(label));
}

void Edit1WindowTest::otherControlsMatchTheirTable_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("textColour");  // invalid: the platform's, as on buttons
    QTest::addColumn<QColor>("backColour");  // a list's or the text box's ground, a shape's fill
    QTest::addColumn<bool>("enabled");

    // Invalid colours for buttons: the button branch below does not compare them.
    const QColor buttonColours;
    controlRow("List1", "QListWidget", fromTwips(1320, 360, 1215, 1035), "", Red, Peach, true);
    controlRow("Shape4", "QWidget", fromTwips(2880, 120, 3495, 735), "", Transparent, QColor(128, 64, 0), true);
    controlRow("cmdHelp1", "QPushButton", fromTwips(5640, 960, 735, 375), "&Help", buttonColours, buttonColours, true);
    controlRow("cmdDevice", "QPushButton", fromTwips(2520, 2760, 1215, 375), "&Devices", buttonColours, buttonColours,
               false);
    controlRow("cmdNext1", "QPushButton", fromTwips(2520, 3360, 1215, 375), "&Next Ship", buttonColours, buttonColours,
               false);
    controlRow("Text1", "QLineEdit", fromTwips(2880, 3840, 855, 285), "", windowText(), Peach, true);
    controlRow("List3", "QListWidget", fromTwips(3840, 2160, 2655, 1230), "", windowText(), Peach, true);
    controlRow("List2", "QListWidget", fromTwips(3840, 3720, 2655, 2010), "", windowText(), Peach, true);
    controlRow("Shape2", "QWidget", fromTwips(3840, 5880, 1335, 615), "", Transparent, QColor(0, 0, 255), true);
    controlRow("cmdSave1", "QPushButton", fromTwips(3960, 6000, 1095, 375), "&Save Game", buttonColours, buttonColours,
               true);
    controlRow("Shape3", "QWidget", fromTwips(5280, 5880, 1215, 615), "", Transparent, Red, true);
    controlRow("cmdExit2", "QPushButton", fromTwips(5400, 6000, 975, 375), "E&xit", buttonColours, buttonColours, true);
}

void Edit1WindowTest::otherControlsMatchTheirTable()
{
    QFETCH(QString, className);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    QFETCH(QColor, textColour);
    QFETCH(QColor, backColour);
    QFETCH(bool, enabled);

    // Looked up by the row's tag, which is the control's object name.
    const auto* control = find<QWidget>(QTest::currentDataTag());
    QVERIFY(control);
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), className);
    QCOMPARE(control->geometry(), place);
    QCOMPARE(QFontInfo(control->font()).family(), Family);
    QCOMPARE(control->font().pointSizeF(), PointSize);
    QVERIFY(!control->font().bold());
    QCOMPARE(control->isEnabled(), enabled);

    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        QCOMPARE(button->text(), caption);
        // The letter after the ampersand is the access key, pressed with Alt.
        QCOMPARE(button->shortcut(), QKeySequence::mnemonic(caption));
        QVERIFY(!button->shortcut().isEmpty());
        QVERIFY(button->autoDefault());
        // No label or shape may lie over the button's centre, or a click there would not reach it.
        QCOMPARE(topmostAtCentre(*window, *control), control);
    } else if (className == QLatin1String("QWidget")) {
        QVERIFY(control->autoFillBackground());
        QCOMPARE(control->palette().color(QPalette::Window), backColour);
        QCOMPARE(control->focusPolicy(), Qt::NoFocus);
    } else {
        QCOMPARE(control->palette().color(QPalette::Base), backColour);
        QCOMPARE(control->palette().color(QPalette::Text), textColour);
        QCOMPARE(topmostAtCentre(*window, *control), control);
        if (const auto* list = qobject_cast<const QListWidget*>(control)) {
            QCOMPARE(list->count(), 0);
            QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
            QVERIFY(!list->isSortingEnabled());
        } else {
            QCOMPARE(qobject_cast<const QLineEdit*>(control)->text(), QString());
        }
    }
}

void Edit1WindowTest::resizingMovesNoControl()
{
    // Direct children only. The two tables list 35 labels and 12 other controls, 47 in all.
    const QList<QWidget*> controls = window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(controls.size(), 47);
    QList<QRect> before;
    for (const QWidget* control : controls)
        before << control->geometry();

    window->resize(800, 700);
    // qWait(0) lets the resize events run, so any layout would have had its chance to move a
    // control.
    QTest::qWait(0);
    window->resize(300, 200);
    QTest::qWait(0);

    for (int i = 0; i < controls.size(); ++i)
        QCOMPARE(controls.at(i)->geometry(), before.at(i));
}

void Edit1WindowTest::tabOrderFollowsTheTableFromExit()
{
    // Focus only settles once the window is active; the window starts with focus on cmdExit2.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(QApplication::focusWidget(), find<QWidget>("cmdExit2"));

    // Tab skips disabled buttons, so the two are enabled to take their places in the order.
    window->operations().setEnabled(Control::cmdDevice, true);
    window->operations().setEnabled(Control::cmdNext1, true);
    QStringList visited;
    // Nine presses go round the nine focusable controls once, ending back on cmdExit2.
    for (int press = 0; press < 9; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(
        visited,
        QStringList({"List1", "cmdSave1", "cmdNext1", "cmdHelp1", "List2", "List3", "cmdDevice", "Text1", "cmdExit2"}));
}

void Edit1WindowTest::buttonsAnswerAccessKeysAndEnter()
{
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto* message = find<QLabel>("Labelmsg");

    window->operations().setEnabled(Control::cmdDevice, true);
    find<QWidget>("cmdDevice")->setFocus();
    // Return on a focused autoDefault button clicks it.
    QTest::keyClick(find<QWidget>("cmdDevice"), Qt::Key_Return);
    QCOMPARE(message->text(), NoShipSelected);

    message->clear();
    window->operations().setEnabled(Control::cmdNext1, true);
    // Alt+N is the access key from "&Next Ship". The shortcut is delivered through the event loop,
    // hence QTRY_COMPARE.
    QTest::keyClick(window.get(), Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(message->text(), NoShipSelected);
}

void Edit1WindowTest::labelClickRunsItsHandler()
{
    auto* message = find<QLabel>("Labelmsg");
    // Neither a left click on Label1 nor a right click on Labelarmor may change the message line.
    QTest::mouseClick(find<QLabel>("Label1"), Qt::LeftButton);
    QTest::mouseClick(find<QLabel>("Labelarmor"), Qt::RightButton);
    QCOMPARE(message->text(),
             QStringLiteral("Messages... No Ship Loaded. Click on 'Ship Name' below to start editing ships"));

    QTest::mouseClick(find<QLabel>("Labelarmor"), Qt::LeftButton);
    QCOMPARE(message->text(), NoShipSelected);
}

// The platform the program was made for runs a label's click once for a double-click.
void Edit1WindowTest::doubleClickOnALabelIsOneClick()
{
    const auto* ship = find<QLabel>("Ship1");
    const QPoint middle = ship->geometry().center();
    // Created before the clicks, so the Find Ship box is rejected each time it shows.
    InputBoxCanceller findShipBoxes;

    // Sent through the window handle at the label's centre, so the press, release and double-click
    // take the same path as a person's. Only one box may open, and cancelling it leaves "No name
    // entered".
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, middle);
    QCOMPARE(findShipBoxes.shown, 1);
    QCOMPARE(window->operations().caption(Control::Labelmsg), QStringLiteral("No name entered"));

    // A later single click opens the box again, so the double-click has left nothing that swallows
    // clicks.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, middle);
    QCOMPARE(findShipBoxes.shown, 2);
}

void Edit1WindowTest::fileLineKeepsBothEndsOfALongPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("shortened");
    QTest::newRow("short path") << QStringLiteral("/games/SAVE1.GAM") << false;
    QTest::newRow("game in a deep folder")
        << QStringLiteral("/home/player/GOG Games/Master of Orion 2/SAVE1.GAM") << true;
    QTest::newRow("slot 10 after a save")
        << QStringLiteral("/home/player/.wine/drive_c/GOG Games/Master of Orion 2/Save10.gam") << true;
    QTest::newRow("one long name") << QStringLiteral("/home/player/") + QString(80, QLatin1Char('x')) << true;
}

// The file line is one line: a long path loses its middle, never its file name.
void Edit1WindowTest::fileLineKeepsBothEndsOfALongPath()
{
    QFETCH(QString, path);
    QFETCH(bool, shortened);
    const auto* line = find<QLabel>("Label7");
    // The path goes through the window's own operation, which decides what the label shows.
    window->operations().setCaption(Control::Label7, path);

    // caption still returns the full path, even when the label shows it shortened.
    QCOMPARE(window->operations().caption(Control::Label7), path);
    // The tip carries the full path; shownText copes with a tip that Qt reads as rich text.
    QCOMPARE(shownText(line->toolTip()), path);
    // Mouse events must reach the label, or its tip never shows.
    QVERIFY(!line->testAttribute(Qt::WA_TransparentForMouseEvents));
    const QString shown = line->text();
    QCOMPARE(shown != path, shortened);
    const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    // Only a file name shorter than 20 characters must show whole, with its slash; the
    // 80-character name is exempt.
    if (fileName.size() < 20)
        QVERIFY2(shown.endsWith(QLatin1Char('/') + fileName), qPrintable(shown));
    // The first five characters always stay, for example "/home" in the long rows.
    QVERIFY2(shown.startsWith(path.left(5)), qPrintable(shown));
    // A framed label indents its text by half an "x".
    const QFontMetrics metrics(line->font());
    // Integer division: an "x" 7 pixels wide gives an indent of 3.
    const int indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2;
    QVERIFY2(metrics.horizontalAdvance(shown) + indent <= line->contentsRect().width(), qPrintable(shown));
}

void Edit1WindowTest::inputBoxIsWideEnoughForItsTitle_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");
    QTest::newRow("weapon count") << QStringLiteral("How many would you like (1-99)")
                                  << QStringLiteral("Enter Weapon Quantity");
    QTest::newRow("ship name") << QStringLiteral("Enter the full ships name (case sensitive):")
                               << QStringLiteral("Find Ship");
}

// A window manager draws the title in a bold face beside the window icon and the frame's
// buttons, which take about 100 pixels; the title must not be shortened there.
void Edit1WindowTest::inputBoxIsWideEnoughForItsTitle()
{
    QFETCH(QString, prompt);
    QFETCH(QString, title);
    InputBoxCanceller boxes;
    // Cancelling makes inputBox return an empty string.
    QCOMPARE(window->operations().inputBox(prompt, title), QString());
    QCOMPARE(boxes.shown, 1);

    // The system's general font in bold is taken as the title font.
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(title);
    // For example, a 120-pixel title needs a box at least 220 pixels wide.
    QVERIFY2(boxes.width >= titleWidth + 100,
             qPrintable(QStringLiteral("%1 px for a title of %2 px").arg(boxes.width).arg(titleWidth)));
}

void Edit1WindowTest::cancelledInputBoxChangesNothing_data()
{
    QTest::addColumn<QString>("label");  // whose click asks
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Close>("close");
    QTest::addColumn<QString>("message");  // on the message line after, empty: as it was
    const QString noName = QStringLiteral("No name entered");
    // The Find Ship rows expect "No name entered" on the message line afterwards; the quantity
    // rows expect every caption unchanged.
    QTest::newRow("Find Ship, Cancel") << "Ship1"
                                       << "Fury" << Close::CancelButton << noName;
    QTest::newRow("Find Ship, Escape") << "Ship1"
                                       << "Fury" << Close::Escape << noName;
    QTest::newRow("Enter Weapon Quantity, Cancel") << "lblWpn2Qty"
                                                   << "50" << Close::CancelButton << QString();
    QTest::newRow("Enter Weapon Quantity, Escape") << "lblWpn2Qty"
                                                   << "50" << Close::Escape << QString();
}

// What was typed before the box was cancelled is no answer: a count is not written, a name not searched.
void Edit1WindowTest::cancelledInputBoxChangesNothing()
{
    QFETCH(QString, label);
    QFETCH(QString, typed);
    QFETCH(Close, close);
    QFETCH(QString, message);
    QTemporaryDir games;
    // A synthetic save with a design named Fury planted at offset 5000, whose second weapon slot
    // (index 1) holds code 2 and quantity 3. lblWpn2Qty is that slot's label.
    std::string fileBytes = synthetic::gameBytes();
    synthetic::Design fury;
    fury.name = "Fury";
    fury.weaponSlots[1].code = 2;
    fury.weaponSlots[1].qty = fury.weaponSlots[1].qtyCopy = 3;
    synthetic::plantDesign(fileBytes, 5000, fury);
    const QString game = synthetic::writeFile(games.path(), QStringLiteral("SAVE1.GAM"), fileBytes);

    // The first answer picks the file in the Open dialog. For the quantity rows, a second answer
    // finds Fury, so a ship is loaded before lblWpn2Qty is clicked.
    std::vector<DialogAnswers::Answer> answers = {chooseFile(game)};
    const bool designFirst = label != QLatin1String("Ship1");
    if (designFirst)
        answers.push_back(typeThen(QStringLiteral("Fury"), Close::Ok));
    DialogAnswers before(std::move(answers));
    QVERIFY(window->open());
    if (designFirst)
        QTest::mouseClick(find<QLabel>("Ship1"), Qt::LeftButton);
    // given counts the answers handed out; both must be used when a design is loaded first.
    QCOMPARE(before.given, designFirst ? 2u : 1u);
    QCOMPARE(window->operations().caption(Control::Ship1), designFirst ? "Fury" : "Ship Name");

    // The snapshots are taken after loading and before the cancelled box, so only that box's
    // effects are compared.
    const std::string bytes = imageBytes(window->logic());
    std::map<Control, QString> captions = everyCaption(window->operations());
    // Made after before has run out of answers, so only this answer meets the box that the next
    // click opens.
    DialogAnswers cancel({typeThen(typed, close)});
    QTest::mouseClick(find<QLabel>(qPrintable(label)), Qt::LeftButton);
    QCOMPARE(cancel.given, 1u);

    QVERIFY(imageBytes(window->logic()) == bytes);
    // Only the message line may change, and only in the Find Ship rows.
    if (!message.isEmpty())
        captions[Control::Labelmsg] = message;
    QCOMPARE(everyCaption(window->operations()), captions);
}

void Edit1WindowTest::onlyTheUsersListSelectionRunsTheHandler()
{
    auto* list = find<QListWidget>("List2");
    auto* weapon = find<QLabel>("LabelWpn1");
    window->operations().setCaption(Control::Labelmsg, QStringLiteral("pending"));
    // Marks LabelWpn1 as a pending choice, which shows in red.
    window->operations().setTextColour(Control::LabelWpn1, editor::TextColour::PendingRed);
    QCOMPARE(weapon->palette().color(QPalette::WindowText), Red);

    window->operations().addListItem(Control::List2, QStringLiteral("Mass Driver"));
    window->operations().addListItem(Control::List2, QStringLiteral("Gauss Cannon"));
    {
        // Signals are blocked, so selecting row 1 from code runs no handler.
        const QSignalBlocker quiet(list);
        list->setCurrentRow(1);
    }
    // Taking the selection away runs no handler, the items stay.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualItemRect(list->item(1)).center());
    // Ctrl+click on the selected item deselects it, so selectedIndex gives -1.
    QCOMPARE(window->operations().selectedIndex(Control::List2), -1);
    QCOMPARE(list->count(), 2);
    // Refilled with a single item, so the next click selects row 0 while nothing is pending.
    window->operations().clearList(Control::List2);
    window->operations().addListItem(Control::List2, QStringLiteral("Mass Driver"));
    QCOMPARE(window->operations().caption(Control::Labelmsg), QStringLiteral("pending"));

    // With no selection pending the handler only closes the selection.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    // The handler empties the list and the message line, and gives the weapon label back the
    // default text colour.
    QCOMPARE(list->count(), 0);
    QCOMPARE(window->operations().caption(Control::Labelmsg), QString());
    QCOMPARE(weapon->palette().color(QPalette::WindowText), windowText());
}

void Edit1WindowTest::listAndTextBoxOperationsReadTheWidgets()
{
    auto* list = find<QListWidget>("List3");
    window->operations().addListItem(Control::List3, QStringLiteral("Battle Pods"));
    window->operations().addListItem(Control::List3, QStringLiteral("Cloaking Device"));
    // With no selection, the index is -1 and the text is empty; itemText past the last of two
    // items also gives an empty string.
    QCOMPARE(window->operations().selectedIndex(Control::List3), -1);
    QCOMPARE(window->operations().selectedItemText(Control::List3), QString());
    QCOMPARE(window->operations().itemText(Control::List3, 1), QStringLiteral("Cloaking Device"));
    QCOMPARE(window->operations().itemText(Control::List3, 2), QString());

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QCOMPARE(window->operations().selectedIndex(Control::List3), 1);
    QCOMPARE(window->operations().selectedItemText(Control::List3), QStringLiteral("Cloaking Device"));

    QTest::keyClicks(find<QLineEdit>("Text1"), QStringLiteral("Fuel"));
    QCOMPARE(window->operations().text(Control::Text1), QStringLiteral("Fuel"));
}

void Edit1WindowTest::openDialogShowsSavedGamesInAnyLetterCase()
{
    QTemporaryDir games;
    QVERIFY(games.isValid());
    // Three names end in .GAM in different letter cases; notes.txt and SAVE4.GAMX must not be
    // listed.
    for (const char* name : {"SAVE1.GAM", "save2.gam", "Save3.Gam", "notes.txt", "SAVE4.GAMX"}) {
        QFile file(games.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString startDir = QDir::currentPath();
    // The dialog is expected to open in the current folder, so that folder is moved to the games
    // and restored afterwards.
    QVERIFY(QDir::setCurrent(games.path()));

    QString filterShown;
    QStringList listed;
    // Fires inside the dialog's modal loop, reads the filter and the listed names, then rejects
    // the dialog.
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        filterShown = dialog->selectedNameFilter();
        const auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
        const auto rows = [view] { return view->model()->rowCount(view->rootIndex()); };
        // The file model fills in asynchronously, so the names are read only once at least the
        // three games are there.
        if (QTest::qWaitFor([&] { return rows() >= 3; })) {
            QTest::qWait(100);  // any further names would have arrived by now
            for (int row = 0; row < rows(); ++row)
                listed << view->model()->index(row, 0, view->rootIndex()).data().toString();
        }
        dialog->reject();
    });
    const QString chosen = window->operations().openDialog(QStringLiteral("Saved Games (*.GAM)|*.GAM"), 1);
    QDir::setCurrent(startDir);

    // A rejected dialog gives an empty path.
    QCOMPARE(chosen, QString());
    QCOMPARE(filterShown, QStringLiteral("Saved Games (*.GAM)"));
    // Sorted by code point, so upper case comes first: "SAVE1.GAM", "Save3.Gam", "save2.gam".
    listed.sort();
    QCOMPARE(listed, QStringList({"SAVE1.GAM", "Save3.Gam", "save2.gam"}));
}

QTEST_MAIN(Edit1WindowTest)
#include "tst_edit1window.moc"
