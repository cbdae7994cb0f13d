#include "ScriptedEditor.h"

#include "Credits.h"
#include "DesignEdits.h"
#include "Require.h"
#include "SyntheticGame.h"
#include "Texts.h"
#include "TypedNames.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <utility>

namespace fuzzing {

namespace {

using editor::Control;
using shipdesign::RecordOffset;
namespace slot = shipdesign::WeaponSlot;

// The editor's selection modes: 1 to 8 are the weapon slots.
constexpr int ComputerMode = 9;
constexpr int DriveMode = 10;
constexpr int ArmorMode = 11;
constexpr int ShieldMode = 12;
constexpr int DeviceMode = 13;

// Next compares from 95 bytes after the shown design's first name byte.
constexpr std::size_t NextSearchDistance = 95;

struct ComponentLabel {
    Control label;
    int mode;
    RecordOffset field;
};
constexpr std::array<ComponentLabel, 4> ComponentLabels = {{
    {Control::Labelcomputer, ComputerMode, shipdesign::ShipComputer},
    {Control::Labeldrive, DriveMode, shipdesign::ShipDrive},
    {Control::Labelarmor, ArmorMode, shipdesign::ShipArmor},
    {Control::Labelshield, ShieldMode, shipdesign::ShipShield},
}};

enum Action {
    FindName, NextDesign, SelectComponent, SelectWeapon, OpenDevices,
    ChooseListItem, SetText1, EnterCount, ChooseCredits, ActionCount
};

const QString& idleShipCaption()
{
    static const QString caption = QString::fromLatin1(texts::editor::Ship1);
    return caption;
}

// Names too short to search, with characters no saved game can hold, and the name box's own
// idle caption, which a design may carry as its name.
const std::array<QString, 6>& oddNames()
{
    static const std::array<QString, 6> names = {
        QString(), QStringLiteral("A"), idleShipCaption(), QString::fromUtf16(u"Avenger\u0100"),
        QString::fromUtf16(u"\u4E2D\u6587"), QString::fromUtf16(u"\u20AC\u2122"),
    };
    return names;
}

const std::array<QString, 16>& countWords()
{
    static const std::array<QString, 16> words = {
        QStringLiteral("ships"), QStringLiteral("12 ships"), QStringLiteral("2,5"), QStringLiteral(" 7"),
        QStringLiteral("+3"), QStringLiteral("-0"), QStringLiteral("1e3"), QStringLiteral("99.5"),
        QStringLiteral("98.5"), QStringLiteral("0.5"), QStringLiteral("\t4"), QString::fromUtf16(u"\u0663"),
        QStringLiteral("1.5.5"), QStringLiteral("000000000000000000000000042"), QStringLiteral("."),
        QStringLiteral("-99999999999999999999"),
    };
    return words;
}

const std::array<QString, 4>& text1Words()
{
    static const std::array<QString, 4> words = {
        QString::fromLatin1(shipdesign::HiddenDeviceWord), QString(), QStringLiteral("marzipol"),
        QStringLiteral("Marzipol "),
    };
    return words;
}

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
        return typedText(script.take(length));
    }
    }
}

// Calls differs(i) for each i where the two equally long texts differ; whole blocks that
// agree are skipped with one compare, which keeps the fuzzer's per-byte bookkeeping away.
template <typename Differs>
void forEachDifference(std::string_view now, std::string_view before, Differs&& differs)
{
    constexpr std::size_t Block = 1024;
    require(now.size() == before.size(), "compared texts differ in length");
    for (std::size_t start = 0; start < now.size(); start += Block) {
        const std::size_t length = std::min(Block, now.size() - start);
        if (std::memcmp(now.data() + start, before.data() + start, length) == 0)
            continue;
        for (std::size_t i = start; i < start + length; ++i) {
            if (now[i] != before[i])
                differs(i);
        }
    }
}

// Record offsets that no action may write: the name, the size class, 17, 20 and every
// weapon slot's byte 1.
const std::vector<RecordOffset>& neverWritten()
{
    static const std::vector<RecordOffset> offsets = [] {
        std::vector<RecordOffset> list;
        for (RecordOffset offset = shipdesign::ShipName; offset <= shipdesign::ShipType + 1; ++offset)
            list.push_back(offset);
        list.push_back(20);
        for (int n = 1; n <= shipdesign::WeaponSlotCount; ++n)
            list.push_back(shipdesign::weaponSlotStart(n) + 1);
        return list;
    }();
    return offsets;
}

}  // namespace

ScriptedEditor::ScriptedEditor(std::string game, QString gamePath)
    : game_(std::move(game))
    , gamePath_(std::move(gamePath))
    , edit_(window_)
    , writable_(game_.size(), false)
{
    window_.openAnswers = {gamePath_};
    edit_.Form_Load();
    require(!window_.ended && window_.messages.empty(), "a whole saved game did not load");
    const savedgame::GameImage& image = edit_.image();
    require(image.GameHead + image.GameCredits + image.GameShips + image.GameTail == game_,
            "the loaded pieces are not the file");
    require(image.GameShips.size() == savedgame::ShipsLength, "the ship data has another length");
    checked_ = {image.GameCredits, image.GameShips};
}

void ScriptedEditor::play(ScriptReader& script)
{
    while (!script.atEnd()) {
        switch (script.next() % ActionCount) {
        case FindName: findName(script); break;
        case NextDesign: nextDesign(); break;
        case SelectComponent: selectComponent(script); break;
        case SelectWeapon: selectWeapon(script); break;
        case OpenDevices: openDevices(); break;
        case ChooseListItem: chooseListItem(script); break;
        case SetText1: setText1(script); break;
        case EnterCount: enterCount(script); break;
        case ChooseCredits: chooseCredits(script); break;
        }
        require(edit_.EditMode() == offeredMode_, "the selection mode is not the last selection click's");
        require(!edit_.ended() && !window_.ended, "an editing action ended the program");
    }
}

std::optional<QString> ScriptedEditor::typedName(ScriptReader& script) const
{
    switch (script.next() % 5) {
    case 0:
    case 1: {
        // A run of bytes that really stands in the ship data, at times a planted design's name.
        const std::string_view ships = edit_.image().GameShips;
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

void ScriptedEditor::click(Control control)
{
    const editor::Edit1::Handler handler = editor::Edit1::clickHandler(control);
    require(handler != nullptr, "a clickable control has no handler");
    (edit_.*handler)();
}

void ScriptedEditor::answerNextInput(const std::optional<QString>& answer)
{
    window_.inputAnswers.clear();
    if (answer)
        window_.inputAnswers.push_back(*answer);
}

void ScriptedEditor::findName(ScriptReader& script)
{
    const std::optional<QString> name = typedName(script);
    answerNextInput(name);
    click(Control::Ship1);
    checkWrites({});
    expectSearch(name.value_or(QString()), 0);
}

void ScriptedEditor::nextDesign()
{
    const bool searches = designEditable();
    click(Control::cmdNext1);
    checkWrites({});
    if (!searches) {
        shown_.reset();
        require(window_.caption(Control::Ship1) == idleShipCaption(), "Next without a design shows one");
        return;
    }
    expectSearch(shown_->name, shown_->shipPos + NextSearchDistance);
}

void ScriptedEditor::expectSearch(QString name, std::size_t from)
{
    const std::string_view ships = edit_.image().GameShips;
    shown_.reset();
    const std::optional<std::string> bytes = storedBytes(name);
    if (name.size() >= 2 && bytes) {
        const std::size_t found = ships.find(*bytes, from);
        if (found != std::string_view::npos && shipdesign::recordFits(ships.size(), found))
            shown_ = ShownDesign{name, found};
    }
    if (shown_) {
        require(edit_.ShipPos() == shown_->shipPos, "the search shows another design than the first match");
        require(window_.caption(Control::Ship1) == name, "the name box does not show the design's name");
        return;
    }
    require(window_.caption(Control::Ship1) == idleShipCaption(), "a failed search leaves a design on show");
    require(window_.lists.at(Control::List2).isEmpty(), "a failed search leaves a choice pending");
}

bool ScriptedEditor::designEditable() const
{
    return shown_ && shown_->name != idleShipCaption();
}

void ScriptedEditor::selectComponent(ScriptReader& script)
{
    const ComponentLabel& component = ComponentLabels[script.next() % ComponentLabels.size()];
    click(component.label);
    checkWrites({});
    if (designEditable())
        offeredMode_ = component.mode;
}

void ScriptedEditor::selectWeapon(ScriptReader& script)
{
    const int slotNumber = 1 + script.next() % shipdesign::WeaponSlotCount;
    click(editor::weaponLabel(slotNumber));
    checkWrites({});
    // The slot is recorded before the editor looks for a design.
    offeredMode_ = slotNumber;
}

void ScriptedEditor::openDevices()
{
    click(Control::cmdDevice);
    checkWrites({});
    if (designEditable())
        offeredMode_ = DeviceMode;
}

ScriptedEditor::Writable ScriptedEditor::choiceWrites() const
{
    if (offeredMode_ >= 1 && offeredMode_ <= shipdesign::WeaponSlotCount) {
        const RecordOffset start = shipdesign::weaponSlotStart(offeredMode_);
        Writable writable{{start + slot::WpnCode}};
        for (std::size_t i = 0; i < slot::WpnAttrLength; ++i)
            writable.recordOffsets.push_back(start + slot::WpnAttr + i);
        if (checked_.ships[shown_->shipPos + start + slot::WpnQty] == 0) {
            writable.recordOffsets.push_back(start + slot::WpnQty);
            writable.recordOffsets.push_back(start + slot::WpnQtyCopy);
        }
        return writable;
    }
    for (const ComponentLabel& component : ComponentLabels) {
        if (component.mode == offeredMode_)
            return {{component.field}};
    }
    require(offeredMode_ == DeviceMode, "the selection list offers a choice before any selection click");
    Writable writable;
    for (std::size_t i = 0; i < shipdesign::DeviceSetLength; ++i)
        writable.recordOffsets.push_back(shipdesign::ShipDevices + i);
    return writable;
}

void ScriptedEditor::chooseListItem(ScriptReader& script)
{
    const auto items = static_cast<int>(window_.lists.at(Control::List2).size());
    if (items == 0) {
        // A click beside the items of an empty list selects nothing.
        edit_.List2_Click();
        checkWrites({});
        return;
    }
    const int position = script.next() % items;
    require(shown_.has_value(), "the selection list offers a choice while no design is shown");
    window_.select(Control::List2, position);
    edit_.List2_Click();
    checkWrites(choiceWrites());
    require(window_.lists.at(Control::List2).isEmpty(), "a choice leaves the selection list filled");

    if (offeredMode_ >= 1 && offeredMode_ <= shipdesign::WeaponSlotCount) {
        const RecordOffset start = shipdesign::weaponSlotStart(offeredMode_);
        require(shownByte(start + slot::WpnCode) == position + 1, "a weapon choice wrote another code");
        require(shownByte(start + slot::WpnQty) > 0, "a weapon choice left the slot empty");
    } else if (offeredMode_ == DeviceMode) {
        if (position == 0) {
            for (std::size_t i = 0; i < shipdesign::DeviceSetLength; ++i)
                require(shownByte(shipdesign::ShipDevices + i) == 0, "\"None\" left a device bit set");
        }
    } else {
        const auto component = std::find_if(ComponentLabels.begin(), ComponentLabels.end(),
                                            [&](const ComponentLabel& c) { return c.mode == offeredMode_; });
        require(shownByte(component->field) == position, "a component choice wrote another code");
    }
}

void ScriptedEditor::setText1(ScriptReader& script)
{
    window_.setText1(text1Words()[script.next() % text1Words().size()]);
}

void ScriptedEditor::enterCount(ScriptReader& script)
{
    const int slotNumber = 1 + script.next() % shipdesign::WeaponSlotCount;
    const std::optional<QString> answer = countAnswer(script);
    const bool editable = designEditable();
    const std::size_t promptsBefore = window_.inputPrompts.size();
    answerNextInput(answer);
    click(editor::weaponCountLabel(slotNumber));
    window_.inputAnswers.clear();

    const RecordOffset start = shipdesign::weaponSlotStart(slotNumber);
    Writable writable;
    if (editable)
        writable.recordOffsets = {start + slot::WpnQty, start + slot::WpnQtyCopy};
    const bool written = checkWrites(writable);
    require(window_.inputPrompts.size() == promptsBefore + (editable ? 1 : 0),
            "the count box is asked exactly when a design is shown");
    if (written) {
        const shipdesign::Byte count = shownByte(start + slot::WpnQty);
        require(count >= 1 && count <= 99, "a count outside 1 to 99 was written");
        require(shownByte(start + slot::WpnQtyCopy) == count, "the count's copy differs from the count");
    }
}

void ScriptedEditor::chooseCredits(ScriptReader& script)
{
    const auto row = static_cast<int>(script.next() % savedgame::CreditAmounts.size());
    window_.select(Control::List1, row);
    edit_.List1_Click();
    Writable writable;
    writable.credits = true;
    checkWrites(writable);
    require(savedgame::decodeCredits(edit_.image().GameCredits)
                == savedgame::CreditAmounts[static_cast<std::size_t>(row)].value,
            "the credits are not the chosen amount");
}

shipdesign::Byte ScriptedEditor::shownByte(RecordOffset offset) const
{
    return static_cast<shipdesign::Byte>(edit_.image().GameShips.at(shown_->shipPos + offset));
}

bool ScriptedEditor::checkWrites(const Writable& writable)
{
    const savedgame::GameImage& image = edit_.image();
    require(image.GameHead.size() == savedgame::HeadLength && image.GameCredits.size() == savedgame::CreditsLength
                && image.GameShips.size() == savedgame::ShipsLength
                && image.GameTail.size() == game_.size() - savedgame::FixedPiecesLength,
            "a piece changed its length");

    // The last credits byte is no part of the amount.
    constexpr std::size_t CreditBytes = 3;
    forEachDifference(image.GameCredits, checked_.credits, [&](std::size_t i) {
        require(writable.credits && i < CreditBytes, "an action wrote a credits byte it may not");
    });
    if (writable.credits)
        std::fill_n(writable_.begin() + savedgame::CreditsFileOffset, CreditBytes, true);

    bool shipsWritten = false;
    forEachDifference(image.GameShips, checked_.ships, [&](std::size_t i) {
        require(shown_ && i >= shown_->shipPos, "an action wrote ship data outside the shown design");
        const RecordOffset offset = i - shown_->shipPos;
        require(std::count(writable.recordOffsets.begin(), writable.recordOffsets.end(), offset) > 0,
                "an action wrote a byte of the design that it does not change");
        shipsWritten = true;
    });
    if (shown_) {
        for (const RecordOffset offset : neverWritten()) {
            const std::size_t at = shown_->shipPos + offset;
            require(image.GameShips[at] == checked_.ships[at], "an action wrote a design byte that nothing writes");
        }
        for (const RecordOffset offset : writable.recordOffsets)
            writable_[savedgame::ShipsFileOffset + shown_->shipPos + offset] = true;
    }
    checked_.credits = image.GameCredits;
    if (shipsWritten)
        checked_.ships = image.GameShips;
    return shipsWritten;
}

void ScriptedEditor::saveAndCheck(const QString& savePath)
{
    edit_.cmdSave1_Click();
    require(edit_.SavePath() == savePath, "the game was saved elsewhere than Save10.gam beside it");
    require(edit_.ended() && window_.ended, "saving did not end the program");
    require(window_.messages.size() == 1
                && window_.messages.front().text == QString::fromLatin1(texts::editor::GameSaved),
            "saving did not report the save");

    const std::string saved = synthetic::readFile(savePath);
    require(saved.size() == game_.size() + 2, "Save10.gam is not the game's length plus a line end");
    require(saved.compare(game_.size(), 2, "\r\n") == 0, "Save10.gam does not end in CR LF");
    forEachDifference(std::string_view(saved).substr(0, game_.size()), game_, [&](std::size_t i) {
        require(writable_[i], "Save10.gam changed a byte that no action meant to change");
    });
    const savedgame::GameImage& image = edit_.image();
    require(saved.compare(0, game_.size(), image.GameHead + image.GameCredits + image.GameShips + image.GameTail) == 0,
            "Save10.gam is not the edited image");
    require(synthetic::readFile(gamePath_) == game_, "the chosen game was changed");
}

}  // namespace fuzzing
