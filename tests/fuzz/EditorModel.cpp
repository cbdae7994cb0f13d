/*
 * A reference model of the Edit1 editor, which the fuzzer plays user actions against. Each action
 * updates the expected window state (captions, lists, colours, enabled flags) together with the
 * prompt and beep counters and the bytes of the game image. load resets everything from a cached
 * opened-window state and splits the file into pieces. findName and nextDesign search GameShips
 * for a stored name and set shipPos; recordByte and showDesign work relative to it. The select
 * methods set editMode, save the message into savedMsg and fill list2; choose then writes
 * according to editMode and restores savedMsg. Table texts become QStrings once and are reused.
 */
#include "EditorModel.h"

#include "CountReading.h"
#include "TypedNames.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <unordered_map>

namespace fuzzing {

namespace {

using editor::Control;
using editor::TextColour;

// Every text of the tables made once: the model runs after each of thousands of actions a
// second, and copying a made QString costs no allocation.
const QString& latin1(const char* text)
{
    // Keyed by pointer, not by content, so a table text is found only when the same pointer is
    // passed again. The returned references stay valid when the map rehashes, because
    // unordered_map keeps references to its elements stable.
    static std::unordered_map<const char*, QString> made;
    const auto found = made.find(text);
    return found != made.end() ? found->second : made.emplace(text, QString::fromLatin1(text)).first->second;
}

// Captions carry a leading blank, so 10000 becomes " 10000".
QString blankNumber(std::size_t value)
{
    return QLatin1Char(' ') + QString::number(value);
}

const QString& blankByte(unsigned char value)
{
    // All 256 byte values are made up front, so a count or credit byte caption is just a lookup.
    static const std::array<QString, 256> numbers = [] {
        std::array<QString, 256> made;
        for (std::size_t i = 0; i < made.size(); ++i)
            made[i] = blankNumber(i);
        return made;
    }();
    return numbers[value];
}

const QString& idleWeapon(int slot)
{
    // The captions are the idle prefix followed by 1 to SlotCount. slot is 1-based and must lie in
    // that range, since slot 1 reads index 0.
    static const std::array<QString, table::SlotCount> captions = [] {
        std::array<QString, table::SlotCount> made;
        for (int i = 0; i < table::SlotCount; ++i)
            made[static_cast<std::size_t>(i)] =
                QString::fromLatin1(table::text::WeaponIdlePrefix) + QString::number(i + 1);
        return made;
    }();
    return captions[static_cast<std::size_t>(slot - 1)];
}

QStringList listOf(const char* const* texts, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(latin1(texts[i]));
    return list;
}

// Lists codes 1 to WeaponCodes in order, so list position p is weapon code p+1, which is the
// mapping chooseWeapon relies on.
const QStringList& weaponList()
{
    static const QStringList list = [] {
        QStringList names;
        for (int code = 1; code <= table::WeaponCodes; ++code)
            names.append(latin1(table::weaponName(code)));
        return names;
    }();
    return list;
}

// Lists bits 0 up to DeviceNames−1 in order, so a list position is the device's bit number.
const QStringList& deviceList()
{
    static const QStringList list = [] {
        QStringList names;
        for (int bit = 0; bit < table::DeviceNames; ++bit)
            names.append(latin1(table::deviceName(bit)));
        return names;
    }();
    return list;
}

// One list for each component mode. at throws if the given component's mode is missing from the
// table.
const QStringList& componentList(const table::Component& component)
{
    static const std::map<int, QStringList> lists = [] {
        std::map<int, QStringList> byMode;
        for (const table::Component& c : table::components())
            byMode[c.mode] = listOf(c.listed, c.codes);
        return byMode;
    }();
    return lists.at(component.mode);
}

}  // namespace

// The window as it looks when the editor opens with no game: design cleared with the idle message,
// idle credits, and no game named. It is built once from a throwaway model.
const WindowState& EditorModel::openedWindow()
{
    static const WindowState opened = [] {
        EditorModel model;
        model.clearDesign(table::text::MessageIdle);
        model.caption(Control::CurrDollar) = latin1(table::text::CreditsIdle);
        model.caption(Control::Label7) = latin1(table::text::NoGameLoaded);
        return model.window;
    }();
    return opened;
}

// Resets every piece of model state. As a result, a single model can be reused across inputs
// without carrying anything over from earlier runs.
void EditorModel::load(std::string_view fileBytes, const QString& gamePath)
{
    (void)savedgame::splitIntoPieces(fileBytes, image);
    window = openedWindow();
    text1.clear();
    savedMsg.clear();
    lastPrompt.clear();
    prompts = 0;
    beeps = 0;
    editMode = 0;
    wpnQtyPos = 0;
    shipPos = 0;

    caption(Control::Label6) = latin1(table::text::NowEdit);
    caption(Control::Label7) = gamePath;
    // Credits come straight from the file bytes at CreditsAt, read low byte first. For example,
    // 16, 39, 0 gives " 10000". fileBytes must hold at least CreditsAt+3 bytes.
    const auto credit = [&](std::size_t i) { return static_cast<unsigned char>(fileBytes[table::CreditsAt + i]); };
    caption(Control::CurrDollar) = blankNumber(credit(0) + 256u * credit(1) + 65536u * credit(2));
    for (int row = 0; row < table::CreditRows; ++row)
        window.list1.append(latin1(table::creditText(row)));
}

// A design counts as shown exactly when Ship1 does not hold the idle ship text.
bool EditorModel::noDesign() const
{
    return window.captions[index(Control::Ship1)] == QLatin1String(table::text::ShipIdle);
}

// Offsets are relative to the current record. search sets shipPos only when a whole record fits,
// and findName resets it to 0.
char& EditorModel::recordByte(std::size_t offset)
{
    return image.GameShips[shipPos + offset];
}

void EditorModel::clearDesign(const char* message)
{
    caption(Control::Ship1) = latin1(table::text::ShipIdle);
    window.devicesEnabled = false;
    window.nextEnabled = false;
    caption(Control::Labelmsg) = latin1(message);
    for (int slot = 1; slot <= table::SlotCount; ++slot) {
        caption(editor::weaponLabel(slot)) = idleWeapon(slot);
        caption(editor::weaponCountLabel(slot)) = latin1(table::text::CountIdle);
    }
    caption(Control::Labeltype) = latin1(table::text::TypeIdle);
    for (const table::Component& component : table::components())
        caption(component.label) = latin1(component.idle);
    window.list2.clear();
    window.list3.clear();
}

void EditorModel::fail(const char* message)
{
    clearDesign(message);
    ++beeps;
}

// A component code at or above its count of codes shows the idle text, and a weapon slot whose
// count is 0 shows the idle caption. Devices are listed byte by byte, from bit 7 down to bit 0
// within each byte, and bits at or above DeviceNames are skipped. For example, a first device byte
// of 0x05 lists bit 2 and then bit 0.
void EditorModel::showDesign()
{
    const auto byte = [&](std::size_t offset) { return static_cast<unsigned char>(recordByte(offset)); };
    caption(Control::Labeltype) = latin1(table::typeText(byte(table::TypeAt)));
    for (const table::Component& component : table::components()) {
        const unsigned char code = byte(component.offset);
        caption(component.label) = latin1(code < component.codes ? component.shown[code] : component.idle);
    }
    for (int slot = 1; slot <= table::SlotCount; ++slot) {
        const unsigned char count = byte(table::slotAt(slot) + table::CountInSlot);
        const bool filled = count > 0;
        caption(editor::weaponLabel(slot)) =
            filled ? latin1(table::weaponName(byte(table::slotAt(slot) + table::CodeInSlot))) : idleWeapon(slot);
        caption(editor::weaponCountLabel(slot)) = filled ? blankByte(count) : latin1(table::text::CountIdle);
    }
    window.list3.clear();
    for (std::size_t i = 0; i < table::DeviceBytes; ++i) {
        for (int bitInByte = 7; bitInByte >= 0; --bitInByte) {
            const int bit = static_cast<int>(8 * i) + bitInByte;
            if ((byte(table::DevicesAt + i) >> bitInByte & 1) != 0 && bit < table::DeviceNames)
                window.list3.append(latin1(table::deviceName(bit)));
        }
    }
}

// If storedBytes yields nothing, or the start lies at or past the end of GameShips, the search
// counts as not found and fails with a beep.
void EditorModel::search(const QString& name, std::size_t from, bool enables)
{
    caption(Control::Labelmsg) = latin1(table::text::Searching) + name;
    const std::optional<std::string> bytes = storedBytes(name);
    // One memmem call rather than a compare at every candidate, each of which the fuzzer traces.
    const void* at = nullptr;
    if (bytes && from < image.GameShips.size())
        at = ::memmem(image.GameShips.data() + from, image.GameShips.size() - from, bytes->data(), bytes->size());
    if (at == nullptr) {
        fail(table::text::NotFound);
        return;
    }
    const auto found = static_cast<std::size_t>(static_cast<const char*>(at) - image.GameShips.data());
    // A match whose record would run past ShipsLength is rejected, so recordByte never reads
    // beyond the ships piece.
    if (found + table::RecordLength > table::ShipsLength) {
        fail(table::text::TooNearTheEnd);
        return;
    }
    shipPos = found;
    caption(Control::Labelmsg) = latin1(table::text::FoundAt) + QString::number(found);
    // Only findName passes true. nextDesign leaves the buttons as they are.
    if (enables) {
        window.devicesEnabled = true;
        window.nextEnabled = true;
    }
    showDesign();
}

// shipPos returns to 0 and a prompt is counted before the answer is checked. Cancel counts as an
// empty name, and a name shorter than two characters clears the design without a beep.
void EditorModel::findName(const std::optional<QString>& answer)
{
    shipPos = 0;
    ++prompts;
    lastPrompt = latin1(table::text::FindPrompt);
    const QString name = answer.value_or(QString());
    if (name.size() < 2) {
        clearDesign(table::text::NoNameEntered);
        return;
    }
    caption(Control::Ship1) = name;
    search(name, 0, true);
}

void EditorModel::nextDesign()
{
    // When no design is shown, an empty name is used, so the length check fails and the action
    // beeps.
    const QString name = noDesign() ? QString() : caption(Control::Ship1);
    if (name.size() < 2) {
        fail(table::text::NoShipSelected);
        return;
    }
    // Searching resumes NextSkip bytes past the current record, which finds the next occurrence of
    // the same name.
    search(name, shipPos + table::NextSkip, false);
}

void EditorModel::selectComponent(const table::Component& component)
{
    if (noDesign()) {
        caption(Control::Labelmsg) = latin1(table::text::NoShipSelected);
        ++beeps;
        return;
    }
    editMode = component.mode;
    savedMsg = caption(Control::Labelmsg);
    caption(Control::Labelmsg) = latin1(component.prompt);
    window.colours[index(component.label)] = TextColour::PendingRed;
    window.list2 = componentList(component);
}

void EditorModel::selectWeapon(int slot)
{
    // editMode is set before the no-design check, so a refused weapon click still changes the
    // mode. selectComponent, by contrast, changes it only once the click is accepted.
    editMode = slot;
    if (noDesign()) {
        caption(Control::Labelmsg) = latin1(table::text::NoShipSelected);
        ++beeps;
        return;
    }
    savedMsg = caption(Control::Labelmsg);
    caption(Control::Labelmsg) = latin1(table::text::SelectWeapon);
    window.colours[index(editor::weaponLabel(slot))] = TextColour::PendingRed;
    window.list2 = weaponList();
}

void EditorModel::openDevices()
{
    // list2 is cleared and the message saved before the check. On refusal, the message is
    // overwritten and editMode stays as it was.
    window.list2.clear();
    savedMsg = caption(Control::Labelmsg);
    caption(Control::Labelmsg) = latin1(table::text::SelectDevice);
    const QString name = noDesign() ? QString() : caption(Control::Ship1);
    if (name.size() < 2) {
        caption(Control::Labelmsg) = latin1(table::text::NoShipSelected);
        ++beeps;
        return;
    }
    window.list2 = deviceList();
    editMode = table::DeviceMode;
}

void EditorModel::chooseWeapon(int slot, int position)
{
    // Code p+1 matches the order of weaponList. The weapon's attributes are copied into the slot,
    // and an empty slot gets a count of 1 in both count bytes.
    const int code = position + 1;
    const std::size_t start = table::slotAt(slot);
    recordByte(start + table::CodeInSlot) = static_cast<char>(code);
    const auto attributes = table::weaponAttributes(code);
    for (std::size_t i = 0; i < attributes.size(); ++i)
        recordByte(start + table::AttributesInSlot + i) = static_cast<char>(attributes[i]);
    if (recordByte(start + table::CountInSlot) == 0) {
        recordByte(start + table::CountInSlot) = 1;
        recordByte(start + table::CountCopyInSlot) = 1;
        caption(editor::weaponCountLabel(slot)) = latin1(table::text::CountOfNewWeapon);
    }
    caption(editor::weaponLabel(slot)) = latin1(table::weaponName(code));
}

void EditorModel::chooseDevice(int bit)
{
    const QString name = latin1(table::deviceName(bit));
    // Each time the name appears among the first ListedDevicesCompared entries, one beep is added.
    // The bit is set and the name appended only when it does not appear there.
    const auto compared = window.list3.mid(0, table::ListedDevicesCompared);
    const auto listed = static_cast<int>(std::count(compared.begin(), compared.end(), name));
    beeps += listed;
    if (listed == 0) {
        window.list3.append(name);
        char& first = recordByte(table::DevicesAt);
        const auto value = static_cast<unsigned char>(first);
        // If text1 holds the hidden word, an even first device byte above 2 is raised by one; for
        // example, 4 becomes 5.
        if (text1 == QLatin1String(table::text::HiddenWord) && value % 2 == 0 && value > 2)
            first = static_cast<char>(value + 1);
        // bit/8 selects the byte and bit%8 the mask. For example, bit 10 sets mask 4 in the second
        // device byte.
        recordByte(table::DevicesAt + static_cast<std::size_t>(bit / 8)) |= static_cast<char>(1 << (bit % 8));
    }
    // Choosing bit 0 clears every device byte and list3, including anything set just above.
    if (bit == 0) {
        window.list3.clear();
        for (std::size_t i = 0; i < table::DeviceBytes; ++i)
            recordByte(table::DevicesAt + i) = 0;
    }
}

void EditorModel::choose(int position)
{
    // A negative position means nothing is selected and leaves everything unchanged, including
    // colours and the message.
    if (position < 0)
        return;
    if (editMode >= 1 && editMode <= table::SlotCount) {
        chooseWeapon(editMode, position);
    } else if (editMode == table::DeviceMode) {
        chooseDevice(position);
    } else {
        for (const table::Component& component : table::components()) {
            if (component.mode != editMode)
                continue;
            recordByte(component.offset) = static_cast<char>(position);
            caption(component.label) = latin1(component.shown[position]);
        }
    }
    // Every pending red label goes back to the window text colour, list2 empties and the message
    // saved by the select call returns. editMode itself is left as it is.
    for (int slot = 1; slot <= table::SlotCount; ++slot)
        window.colours[index(editor::weaponLabel(slot))] = TextColour::WindowText;
    for (const table::Component& component : table::components())
        window.colours[index(component.label)] = TextColour::WindowText;
    window.list2.clear();
    caption(Control::Labelmsg) = savedMsg;
}

void EditorModel::setText1(const QString& text)
{
    text1 = text;
}

void EditorModel::enterCount(int slot, const std::optional<QString>& answer)
{
    // Slot 1 gives 31 and slot 3 gives 47. The value is set even when the action is then refused.
    wpnQtyPos = 31 + 8 * (slot - 1);
    if (noDesign()) {
        caption(Control::Labelmsg) = latin1(table::text::NoShipSelected);
        ++beeps;
        return;
    }
    ++prompts;
    lastPrompt = latin1(table::text::CountPrompt);
    // Cancel produces no count. The prompt is still counted, but no byte or caption changes.
    const std::optional<int> count = answer ? expectedCount(*answer) : std::nullopt;
    if (!count)
        return;
    recordByte(table::slotAt(slot) + table::CountInSlot) = static_cast<char>(*count);
    recordByte(table::slotAt(slot) + table::CountCopyInSlot) = static_cast<char>(*count);
    caption(editor::weaponCountLabel(slot)) = blankByte(static_cast<unsigned char>(*count));
}

// Only the three low bytes are written, low byte first. For example, 80000 becomes 128, 56, 1. The
// caption shows the row's table text.
void EditorModel::chooseCredits(int row)
{
    const std::uint32_t value = table::creditValue(row);
    for (std::size_t i = 0; i < 3; ++i)
        image.GameCredits[i] = static_cast<char>(value >> (8 * i) & 0xFF);
    caption(Control::CurrDollar) = latin1(table::creditText(row));
}

}  // namespace fuzzing
