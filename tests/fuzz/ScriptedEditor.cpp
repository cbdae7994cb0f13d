/*
 * Drives the editor through a byte script of user actions and checks it against the model after
 * each one. The constructor opens the game in the window's editor and in the model from the same
 * bytes and compares them. play then reads one action byte at a time, applies the action to the
 * model, sets up any input-box answer, clicks the matching control and compares again. The model,
 * window and editor persist across actions, so each comparison also covers the effects of every
 * earlier action. checkSavedBytes is for the end of a run and compares the parts a save would
 * write from both images.
 */
#include "ScriptedEditor.h"

#include "HarnessTables.h"
#include "Require.h"
#include "TypedNames.h"

#include <array>
#include <string>

namespace fuzzing {

namespace {

using editor::Control;

// A script byte modulo ActionCount picks the action, so ActionNames must keep this order: compare
// reports the name at the action's index in a failed check.
enum Action {
    FindName,
    NextDesign,
    SelectComponent,
    SelectWeapon,
    OpenDevices,
    ChooseListItem,
    SetText1,
    EnterCount,
    ChooseCredits,
    ActionCount
};
// The names in Action order. Each appears in the abort message when a check after that action
// fails.
constexpr std::array<const char*, ActionCount> ActionNames = {
    "find by name", "next design", "component click", "weapon click",   "devices click",
    "list choice",  "text box",    "weapon count",    "credits choice",
};

// Names too short to search, with characters no saved game can hold, and the name box's own
// idle caption, which a design may carry as its name.
const std::array<QString, 6>& oddNames()
{
    // typedName picks one of these six with a script byte modulo the array size.
    static const std::array<QString, 6> names = {
        QString(),
        QStringLiteral("A"),
        QString::fromLatin1(table::text::ShipIdle),
        QString::fromUtf16(u"Avenger\u0100"),
        QString::fromUtf16(u"\u4E2D\u6587"),
        QString::fromUtf16(u"\u20AC\u2122"),
    };
    return names;
}

const std::array<QString, 17>& countWords()
{
    // Answers that are not plain whole numbers. They cover a unit word, a thousands comma, leading
    // blanks and tabs, signs, an exponent, halves and other decimals, a non-ASCII digit, a double
    // dot, a long zero-padded number, blanks alone and a number far beyond int range.
    static const std::array<QString, 17> words = {
        QStringLiteral("ships"), QStringLiteral("12 ships"),
        QStringLiteral("2,5"),   QStringLiteral(" 7"),
        QStringLiteral("+3"),    QStringLiteral("-0"),
        QStringLiteral("1e3"),   QStringLiteral("99.5"),
        QStringLiteral("98.5"),  QStringLiteral("0.5"),
        QStringLiteral("\t4"),   QString::fromUtf16(u"\u0663"),
        QStringLiteral("1.5.5"), QStringLiteral("000000000000000000000000042"),
        QStringLiteral(" \t "),  QStringLiteral("-99999999999999999999"),
        QStringLiteral("2.5"),
    };
    return words;
}

const std::array<QString, 4>& text1Words()
{
    // The first text box's words: the table's HiddenWord, an empty box, and one word in two
    // spellings that differ in case and a trailing blank.
    static const std::array<QString, 4> words = {
        QString::fromLatin1(table::text::HiddenWord),
        QString(),
        QStringLiteral("marzipol"),
        QStringLiteral("Marzipol "),
    };
    return words;
}

// The first script byte modulo 6 chooses the kind of answer, and the chosen case reads further
// bytes. For example, in case 1 bytes 150 and 23 give whole 150 % 101 = 49 and digit 3, so the
// answer is "49.3". In case 0 the answer is the byte less 28, so a byte of 3 gives "-25".
std::optional<QString> countAnswer(ScriptReader& script)
{
    switch (script.next() % 6) {
    case 0:
        return QString::number(static_cast<int>(script.next()) - 28);
    case 1: {
        const int whole = script.next() % 101;
        return QStringLiteral("%1.%2").arg(whole).arg(script.next() % 10);
    }
    case 2:
        return countWords()[script.next() % countWords().size()];
    case 3:
        return QString();  // OK on an empty box
    case 4:
        return std::nullopt;  // Cancel
    default: {
        const std::size_t length = script.next() % 9;
        // 0 to 8 raw script bytes, read as game text through typedText.
        return typedText(script.take(length));
    }
    }
}

}  // namespace

// The window is reset to the opened state with gamePath before Form_Load runs, so the editor's
// load sees that path.
ScriptedEditor::ScriptedEditor(EditorModel& model, FuzzWindow& window, std::string_view fileBytes,
                               const QString& gamePath)
    : model_(model),
      window_(window),
      edit_(window_)
{
    window_.reset(EditorModel::openedWindow(), gamePath);
    edit_.Form_Load();
    // A load that ends the program or shows any message fails the run, so this class only drives
    // games that load whole.
    require(!window_.ended() && window_.messages() == 0, "a whole saved game did not load");
    // A load that cut the file elsewhere shows in the saved bytes at the end.
    model_.load(fileBytes, gamePath);
    compare("load");
    // compareWindow does not look at List1, so the credit list is checked once here after the
    // load.
    require(window_.state().list1 == model_.window.list1, "load", "the credit list holds other items");
}

// Each pass uses one action byte plus whatever bytes that action reads. The loop stops when the
// script runs out, so an empty script leaves only the load's checks.
void ScriptedEditor::play(ScriptReader& script)
{
    while (!script.atEnd()) {
        // 0 to 8, one of the nine actions.
        const int action = script.next() % ActionCount;
        switch (action) {
        case FindName:
            findName(script);
            break;
        case NextDesign:
            model_.nextDesign();
            click(Control::cmdNext1);
            break;
        case SelectComponent:
            selectComponent(script);
            break;
        case SelectWeapon:
            selectWeapon(script);
            break;
        case OpenDevices:
            model_.openDevices();
            click(Control::cmdDevice);
            break;
        case ChooseListItem:
            chooseListItem(script);
            break;
        case SetText1:
            setText1(script);
            break;
        case EnterCount:
            enterCount(script);
            break;
        case ChooseCredits:
            chooseCredits(script);
            break;
        }
        compare(ActionNames[static_cast<std::size_t>(action)]);
    }
}

// Bytes mod 5 choose the case. Cases 0 and 1 take 2 to 20 bytes of the ship data from a start
// chosen by a 24-bit value. substr clips at the end, so a start at size - 1 yields a single byte.
// Case 2 takes 0 to 16 raw script bytes. Case 3 uses an odd name, and case 4 stands for Cancel.
std::optional<QString> ScriptedEditor::typedName(ScriptReader& script) const
{
    switch (script.next() % 5) {
    case 0:
    case 1: {
        // A run of bytes that really stands in the ship data, at times a planted design's name.
        const std::string_view ships = model_.image.GameShips;
        const std::size_t start = script.next24() % ships.size();
        const std::size_t length = 2 + script.next() % 19;
        return typedText(ships.substr(start, length));
    }
    case 2: {
        const std::size_t length = script.next() % 17;
        return typedText(script.take(length));
    }
    case 3:
        return oddNames()[script.next() % oddNames().size()];
    default:
        return std::nullopt;  // Cancel
    }
}

// Looks up the editor's member-function handler for the control and calls it on edit_. A control
// with no handler fails the run rather than being skipped.
void ScriptedEditor::click(Control control)
{
    const editor::Edit1::Handler handler = editor::Edit1::clickHandler(control);
    require(handler != nullptr, "a clickable control has no handler");
    (edit_.*handler)();
}

// The model predicts the search from the same name. The window must hold the answer before Ship1
// is clicked, and an empty optional answers Cancel.
void ScriptedEditor::findName(ScriptReader& script)
{
    const std::optional<QString> name = typedName(script);
    model_.findName(name);
    window_.answerNextInput(name);
    click(Control::Ship1);
}

void ScriptedEditor::selectComponent(ScriptReader& script)
{
    // A script byte modulo the table's size picks the component. The click goes to that
    // component's own label.
    const table::Component& component = table::components()[script.next() % table::components().size()];
    model_.selectComponent(component);
    click(component.label);
}

void ScriptedEditor::selectWeapon(ScriptReader& script)
{
    // Slots are one-based, 1 to SlotCount.
    const int slot = 1 + script.next() % table::SlotCount;
    model_.selectWeapon(slot);
    click(editor::weaponLabel(slot));
}

void ScriptedEditor::chooseListItem(ScriptReader& script)
{
    const QStringList& items = window_.state().list2;
    // The choice is taken from the items the window shows, which the last compare matched to the
    // model. An empty List2 gives -1 with no selection made, and the model is told the same.
    const int position = items.isEmpty() ? -1 : static_cast<int>(script.next() % items.size());
    if (position >= 0)
        window_.select(Control::List2, position);
    model_.choose(position);
    click(Control::List2);
}

// No click follows: the text change itself is what the next compare checks.
void ScriptedEditor::setText1(ScriptReader& script)
{
    const QString& word = text1Words()[script.next() % text1Words().size()];
    model_.setText1(word);
    window_.setText1(word);
}

void ScriptedEditor::enterCount(ScriptReader& script)
{
    const int slot = 1 + script.next() % table::SlotCount;
    const std::optional<QString> answer = countAnswer(script);
    model_.enterCount(slot, answer);
    window_.answerNextInput(answer);
    click(editor::weaponCountLabel(slot));
    // Resets the answer to Cancel, so this answer is not given to a prompt that a later action
    // does not set up.
    window_.answerNextInput(std::nullopt);
}

void ScriptedEditor::chooseCredits(ScriptReader& script)
{
    // Rows run from 0 to CreditRows - 1. The row is selected first, as a user would, then List1 is
    // clicked.
    const int row = script.next() % table::CreditRows;
    model_.chooseCredits(row);
    window_.select(Control::List1, row);
    click(Control::List1);
}

// The checks run in a fixed order: the program is still running, no message box appeared, then the
// window, then the bytes, then the four editor fields. The first broken rule aborts with the
// action's name.
void ScriptedEditor::compare(const char* action) const
{
    require(!edit_.ended() && !window_.ended(), action, "the program ended");
    require(window_.messages() == 0, action, "a message box appeared");
    compareWindow(action);
    compareBytes(action);
    require(edit_.EditMode() == model_.editMode, action, "EditMode is not the expected mode");
    require(edit_.WpnQtyPos() == model_.wpnQtyPos, action, "WpnQtyPos names another slot");
    require(edit_.SavedMsg() == model_.savedMsg, action, "SavedMsg is not the saved message");
    require(edit_.ShipPos() == model_.shipPos, action, "ShipPos is not the expected design");
}

void ScriptedEditor::compareWindow(const char* action) const
{
    const WindowState& shown = window_.state();
    const WindowState& expected = model_.window;
    // Captions are compared one by one, so the failure names the control's index and both texts.
    for (std::size_t i = 0; i < ControlCount; ++i) {
        if (shown.captions[i] != expected.captions[i]) {
            const std::string what = "control " + std::to_string(i) + " reads \"" + shown.captions[i].toStdString()
                + "\", not \"" + expected.captions[i].toStdString() + "\"";
            failCheck(action, what.c_str());
        }
    }
    require(shown.colours == expected.colours, action, "a label has another text colour");
    require(shown.devicesEnabled == expected.devicesEnabled && shown.nextEnabled == expected.nextEnabled, action,
            "Devices or Next is wrongly enabled");
    require(shown.list2 == expected.list2, action, "List2 holds other items");
    require(shown.list3 == expected.list3, action, "List3 does not list the design's devices");
    require(window_.beeps() == model_.beeps, action, "another number of beeps");
    require(window_.prompts() == model_.prompts, action, "an input box was shown or not shown wrongly");
    require(window_.lastPrompt() == model_.lastPrompt, action, "the input box asked something else");
}

// The credits are compared whole. Only the shown design's record is compared in the ship data, cut
// at the end of the data: when shipPos is closer than RecordLength to ShipsLength, length becomes
// ShipsLength - shipPos. The length check comes first, so the offsets used by compare lie within
// the editor's ship data.
void ScriptedEditor::compareBytes(const char* action) const
{
    const savedgame::GameImage& image = edit_.image();
    require(image.GameCredits == model_.image.GameCredits, action, "the credit bytes differ");
    require(image.GameShips.size() == table::ShipsLength, action, "the ship data changed length");
    const std::size_t length = std::min(table::RecordLength, table::ShipsLength - model_.shipPos);
    require(image.GameShips.compare(model_.shipPos, length, model_.image.GameShips, model_.shipPos, length) == 0,
            action, "a byte of the design is not the expected value");
}

// The two images' saved parts are compared in order. The last part must then be the line end, so
// the save always closes with CR LF.
void ScriptedEditor::checkSavedBytes() const
{
    const auto saved = savedgame::savedParts(edit_.image());
    const auto expected = savedgame::savedParts(model_.image);
    for (std::size_t i = 0; i < saved.size(); ++i)
        require(saved[i] == expected[i], "the saved bytes differ from the game with the meant changes");
    require(saved.back() == table::LineEnd, "the save does not end in CR LF");
}

}  // namespace fuzzing
