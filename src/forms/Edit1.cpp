#include "Edit1.h"

#include "Captions.h"
#include "Catalogues.h"
#include "Credits.h"
#include "DesignDisplay.h"
#include "DesignEdits.h"
#include "DesignSearch.h"
#include "GameLoad.h"
#include "GameSave.h"
#include "GameText.h"
#include "SavePath.h"
#include "Texts.h"
#include "WeaponCount.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace editor {

namespace {

using shipdesign::Component;

struct ComponentSelection {
    Component component;
    Control label;
    QLatin1StringView prompt;
    int mode;
};

// In the order the window lists the labels.
constexpr std::array<ComponentSelection, 4> ComponentSelections{{
    {Component::Computer, Control::Labelcomputer, texts::editor::SelectComputer, ComputerMode},
    {Component::Drive, Control::Labeldrive, texts::editor::SelectDrive, DriveMode},
    {Component::Armor, Control::Labelarmor, texts::editor::SelectArmor, ArmorMode},
    {Component::Shield, Control::Labelshield, texts::editor::SelectShield, ShieldMode},
}};

// Nothing for a mode that offers no component.
const ComponentSelection* componentSelection(int mode)
{
    const auto found = std::find_if(ComponentSelections.begin(), ComponentSelections.end(),
                                    [mode](const ComponentSelection& selection) { return selection.mode == mode; });
    return found == ComponentSelections.end() ? nullptr : &*found;
}

bool isWeaponMode(int mode)
{
    return mode >= weaponMode(1) && mode <= weaponMode(shipdesign::WeaponSlotCount);
}

// WpnQtyPos names a slot by the 1-based record position of its count byte: 31 for slot 1, then every 8.
int wpnQtyPosOf(int slot)
{
    return static_cast<int>(shipdesign::weaponSlotStart(slot) + shipdesign::WeaponSlot::WpnQty) + 1;
}

// The searches take a text of fewer than two characters for no name.
bool isUsableName(const QString& name)
{
    return name.size() >= 2;
}

// Numbers the program formats itself carry one leading blank and no separators.
QString blankNumber(qulonglong value)
{
    return QLatin1Char(' ') + QString::number(value);
}

std::optional<std::size_t> findName(const std::string& gameShips, const QString& name, std::size_t start)
{
    const auto bytes = savedgame::toGameText(name);
    if (!bytes)
        return std::nullopt;
    return shipdesign::FindDesign(gameShips, *bytes, start);
}

QString number(qint64 value)
{
    return QString::number(value);
}

QString byteCount(qint64 value)
{
    return value == 1 ? QString(texts::editor::OneByte) : texts::editor::Bytes.arg(number(value));
}

// Each message is filled in one call, so a % in a path can never be taken for a placeholder.
QString loadFailureMessage(const QString& path, const savedgame::LoadResult& result)
{
    using savedgame::LoadProblem;
    switch (result.problem) {
    case LoadProblem::CannotOpen:
        return texts::editor::CannotOpenFile.arg(path, result.systemReason);
    case LoadProblem::NotAFile:
        return texts::editor::NotARegularFile.arg(path);
    case LoadProblem::TooLarge:
        return texts::editor::FileTooLarge.arg(path, byteCount(result.fileSize),
                                               number(savedgame::MaxGameFileSize / (1024 * 1024)));
    case LoadProblem::ShortRead:
        return texts::editor::CannotReadFile.arg(path, number(result.bytesRead), number(result.fileSize),
                                                 result.systemReason);
    case LoadProblem::Changed:
        return texts::editor::ChangedWhileRead.arg(path);
    case LoadProblem::TooShort:
    case LoadProblem::None:
        break;
    }
    return texts::editor::FileTooShort.arg(path, byteCount(result.fileSize), number(savedgame::FixedPiecesLength));
}

QString saveProblemText(const savedgame::SaveResult& result)
{
    using savedgame::SaveProblem;
    switch (result.problem) {
    case SaveProblem::SharedFolderLink:
        return texts::editor::LinkInSharedFolder.arg(result.link, result.linkOwner);
    case SaveProblem::GroupNotKept:
        return texts::editor::GroupNotKept.arg(result.group, result.systemReason);
    case SaveProblem::AccessNotKept:
        return texts::editor::AccessNotKept.arg(result.systemReason);
    case SaveProblem::NotAFile:
        return texts::editor::SaveTargetNotAFile;
    case SaveProblem::ReadOnly:
        return texts::editor::SaveTargetReadOnly;
    case SaveProblem::CannotCreate:
        return texts::editor::CannotCreateBeside.arg(result.systemReason);
    case SaveProblem::CannotWrite:
        return texts::editor::ShortWrite.arg(number(result.written), number(result.total), result.systemReason);
    case SaveProblem::CannotSync:
        return texts::editor::CannotSyncFile.arg(result.systemReason);
    case SaveProblem::CannotClose:
        return texts::editor::CannotCloseFile.arg(result.systemReason);
    case SaveProblem::CannotReplace:
    case SaveProblem::FolderNotSynced:
    case SaveProblem::None:
        break;
    }
    return texts::editor::CannotReplaceFile.arg(result.systemReason);
}

QString saveFailureReason(const savedgame::SaveResult& result)
{
    if (result.leftBehind.isEmpty())
        return saveProblemText(result) + texts::editor::NoFileChanged;
    return saveProblemText(result) + texts::editor::NewFileLeft.arg(result.leftBehind, result.removeReason);
}

}  // namespace

Edit1::Edit1(EditorWindow& window)
    : window_(window)
{
}

void Edit1::Form_Load()
{
    const QSize screen = window_.screenSize();
    const QSize outer = window_.outerSize();
    window_.moveTo(QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2));
    window_.setCaption(Control::Label6, texts::editor::FindGamePrompt);
    window_.setCaption(Control::Label7, texts::editor::PleaseWait);
    window_.showWindow();
    window_.repaintNow();

    // A file that cannot be loaded is reported and the dialog offered again, until a
    // game loads or the user cancels.
    for (;;) {
        const QString path = window_.openDialog(texts::editor::OpenFilter, 1);
        if (path.isEmpty()) {
            window_.messageBox(texts::editor::LoadCancelled, texts::ProgramTitle);
            endProgram();
            return;
        }
        window_.setBusyPointer(true);
        savedgame::LoadResult loaded = savedgame::loadGameImage(path);
        if (loaded.problem != savedgame::LoadProblem::None) {
            window_.setBusyPointer(false);
            window_.messageBox(loadFailureMessage(path, loaded), texts::editor::LoadFailedTitle);
            continue;
        }
        GamePath_ = path;
        image_ = std::move(loaded.image);
        window_.setCaption(Control::Label6, texts::editor::NowEdit);
        window_.setCaption(Control::Label7, GamePath_);
        ShowCredits();
        FillCreditList();
        window_.setBusyPointer(false);
        return;
    }
}

void Edit1::Form_Close()
{
    cmdExit2_Click();
}

void Edit1::cmdExit2_Click()
{
    endProgram();
}

void Edit1::cmdHelp1_Click()
{
    window_.showHelp();
}

void Edit1::ShowCredits()
{
    const std::uint32_t credits = savedgame::decodeCredits(image_.GameCredits);
    LoadedCredits_ = credits;
    window_.setCaption(Control::CurrDollar, blankNumber(credits));
}

void Edit1::FillCreditList()
{
    for (const savedgame::CreditAmount& amount : savedgame::CreditAmounts)
        window_.addListItem(Control::List1, fromCatalogue(amount.text));
}

void Edit1::List1_Click()
{
    window_.setCaption(Control::CurrDollar, window_.selectedItemText(Control::List1));
    savedgame::applyCreditAmount(image_.GameCredits, window_.selectedIndex(Control::List1));
}

void Edit1::Ship1_Click()
{
    ShipPos_ = 0;
    const QString name = window_.inputBox(texts::editor::FindShipPrompt, texts::editor::FindShipTitle);
    if (!isUsableName(name)) {
        ClearDesign(texts::editor::NoNameEntered);
        return;
    }
    window_.setCaption(Control::Ship1, name);
    window_.setCaption(Control::Labelmsg, texts::editor::Searching + name);
    window_.repaintNow();

    if (!showFoundDesign(findName(image_.GameShips, name, 1)))
        return;
    window_.setEnabled(Control::cmdDevice, true);
    window_.setEnabled(Control::cmdNext1, true);
    ShowDesign();
}

void Edit1::cmdNext1_Click()
{
    const QString name = designName();
    if (!isUsableName(name)) {
        ClearDesign(texts::editor::NoShipSelected);
        window_.beep();
        return;
    }
    window_.setCaption(Control::Labelmsg, texts::editor::Searching + name);
    window_.repaintNow();

    if (showFoundDesign(findName(image_.GameShips, name, shipdesign::nextDesignStart(ShipPos_))))
        ShowDesign();
}

bool Edit1::showFoundDesign(std::optional<std::size_t> found)
{
    if (!found) {
        ClearDesign(texts::editor::NotFound);
        window_.beep();
        return false;
    }
    // A record running past the ship data could be neither shown nor edited safely.
    if (!shipdesign::recordFits(image_.GameShips.size(), *found)) {
        ClearDesign(texts::editor::TooNearTheEnd);
        window_.beep();
        return false;
    }
    ShipPos_ = *found;
    window_.setCaption(Control::Labelmsg, texts::editor::FoundShip + blankNumber(ShipPos_));
    return true;
}

void Edit1::ShowDesign()
{
    const shipdesign::DesignDisplay design = shipdesign::decodeDesign(image_.GameShips, ShipPos_);
    window_.setCaption(Control::Labeltype, fromCatalogue(design.type));
    window_.setCaption(Control::Labelcomputer, fromCatalogue(design.computer));
    window_.setCaption(Control::Labeldrive, fromCatalogue(design.drive));
    window_.setCaption(Control::Labelarmor, fromCatalogue(design.armor));
    window_.setCaption(Control::Labelshield, fromCatalogue(design.shield));
    showIdleWeaponSlots();
    window_.clearList(Control::List3);
    for (int slot = 1; slot <= shipdesign::WeaponSlotCount; ++slot) {
        const shipdesign::WeaponSlotDisplay& weapon = design.weaponSlots[static_cast<std::size_t>(slot - 1)];
        if (!weapon.filled)
            continue;
        window_.setCaption(weaponLabel(slot), fromCatalogue(weapon.name));
        window_.setCaption(weaponCountLabel(slot), blankNumber(static_cast<qulonglong>(weapon.count)));
    }
    for (const std::string_view device : design.devices)
        window_.addListItem(Control::List3, fromCatalogue(device));
}

void Edit1::ClearDesign(const QString& message)
{
    window_.setCaption(Control::Ship1, texts::editor::Ship1);
    window_.setEnabled(Control::cmdDevice, false);
    window_.setEnabled(Control::cmdNext1, false);
    window_.setCaption(Control::Labelmsg, message);
    showIdleWeaponSlots();
    window_.setCaption(Control::Labeltype, fromCatalogue(shipdesign::shipTypeIdleText()));
    for (const ComponentSelection& selection : ComponentSelections)
        window_.setCaption(selection.label, fromCatalogue(shipdesign::componentIdleText(selection.component)));
    window_.clearList(Control::List2);
    window_.clearList(Control::List3);
}

void Edit1::showIdleWeaponSlots()
{
    for (int slot = 1; slot <= shipdesign::WeaponSlotCount; ++slot)
        window_.setCaption(weaponLabel(slot), idleWeaponCaption(slot));
    for (int slot = 1; slot <= shipdesign::WeaponSlotCount; ++slot)
        window_.setCaption(weaponCountLabel(slot), texts::editor::WeaponCountIdle);
}

QString Edit1::designName() const
{
    return noDesign() ? QString() : window_.caption(Control::Ship1);
}

bool Edit1::noDesign() const
{
    return window_.caption(Control::Ship1) == texts::editor::Ship1;
}

bool Edit1::refuseWithoutDesign()
{
    const bool refused = noDesign();
    if (refused)
        reportNoShipSelected();
    return refused;
}

void Edit1::reportNoShipSelected()
{
    window_.setCaption(Control::Labelmsg, texts::editor::NoShipSelected);
    window_.beep();
}

void Edit1::selectComponent(int mode)
{
    if (refuseWithoutDesign())
        return;
    const ComponentSelection& selection = *componentSelection(mode);
    EditMode_ = mode;
    SavedMsg_ = window_.caption(Control::Labelmsg);
    window_.setCaption(Control::Labelmsg, selection.prompt);
    window_.setTextColour(selection.label, TextColour::PendingRed);
    window_.clearList(Control::List2);
    for (const std::string_view item : shipdesign::componentListTexts(selection.component))
        window_.addListItem(Control::List2, fromCatalogue(item));
}

void Edit1::Labelarmor_Click()
{
    selectComponent(ArmorMode);
}

void Edit1::Labelcomputer_Click()
{
    selectComponent(ComputerMode);
}

void Edit1::Labeldrive_Click()
{
    selectComponent(DriveMode);
}

void Edit1::Labelshield_Click()
{
    selectComponent(ShieldMode);
}

void Edit1::cmdDevice_Click()
{
    window_.clearList(Control::List2);
    SavedMsg_ = window_.caption(Control::Labelmsg);
    window_.setCaption(Control::Labelmsg, texts::editor::SelectDevice);
    if (isUsableName(designName())) {
        for (const std::string_view device : shipdesign::deviceNames())
            window_.addListItem(Control::List2, fromCatalogue(device));
        EditMode_ = DeviceMode;
    } else {
        reportNoShipSelected();
    }
}

// clang-format off
void Edit1::LabelWpn1_Click() { SelectWeapon(1); }
void Edit1::LabelWpn2_Click() { SelectWeapon(2); }
void Edit1::LabelWpn3_Click() { SelectWeapon(3); }
void Edit1::LabelWpn4_Click() { SelectWeapon(4); }
void Edit1::LabelWpn5_Click() { SelectWeapon(5); }
void Edit1::LabelWpn6_Click() { SelectWeapon(6); }
void Edit1::LabelWpn7_Click() { SelectWeapon(7); }
void Edit1::LabelWpn8_Click() { SelectWeapon(8); }
// clang-format on

// The slot's mode is set even when no design is shown.
void Edit1::SelectWeapon(int slot)
{
    EditMode_ = weaponMode(slot);
    if (refuseWithoutDesign())
        return;
    SavedMsg_ = window_.caption(Control::Labelmsg);
    window_.setCaption(Control::Labelmsg, texts::editor::SelectWeapon);
    window_.setTextColour(weaponLabel(slot), TextColour::PendingRed);
    window_.clearList(Control::List2);
    for (const std::string_view weapon : shipdesign::weaponListTexts())
        window_.addListItem(Control::List2, fromCatalogue(weapon));
}

// clang-format off
void Edit1::lblWpn1Qty_Click() { EnterWeaponQty(1); }
void Edit1::lblWpn2Qty_Click() { EnterWeaponQty(2); }
void Edit1::lblWpn3Qty_Click() { EnterWeaponQty(3); }
void Edit1::lblWpn4Qty_Click() { EnterWeaponQty(4); }
void Edit1::lblWpn5Qty_Click() { EnterWeaponQty(5); }
void Edit1::lblWpn6Qty_Click() { EnterWeaponQty(6); }
void Edit1::lblWpn7Qty_Click() { EnterWeaponQty(7); }
void Edit1::lblWpn8Qty_Click() { EnterWeaponQty(8); }
// clang-format on

// WpnQtyPos is set even when no design is shown.
void Edit1::EnterWeaponQty(int slot)
{
    WpnQtyPos_ = wpnQtyPosOf(slot);
    if (refuseWithoutDesign())
        return;
    const QString answer = window_.inputBox(texts::editor::WeaponQtyPrompt, texts::editor::WeaponQtyTitle);
    const std::optional<int> count = shipdesign::readWeaponCount(answer.toStdString());
    if (!count)
        return;
    shipdesign::applyWeaponCount(image_.GameShips, ShipPos_, slot, *count);
    window_.setCaption(weaponCountLabel(slot), blankNumber(static_cast<qulonglong>(*count)));
}

void Edit1::List2_Click()
{
    const int position = window_.selectedIndex(Control::List2);
    if (position < 0)
        return;

    if (isWeaponMode(EditMode_)) {
        const int slot = EditMode_;
        const shipdesign::WeaponChoice choice =
            shipdesign::applyWeaponChoice(image_.GameShips, ShipPos_, slot, position);
        if (choice.countSetToOne)
            window_.setCaption(weaponCountLabel(slot), QStringLiteral("1"));
        window_.setCaption(weaponLabel(slot), fromCatalogue(choice.name));
    } else if (const ComponentSelection* selection = componentSelection(EditMode_)) {
        const std::string_view shown =
            shipdesign::applyComponentChoice(image_.GameShips, ShipPos_, selection->component, position);
        window_.setCaption(selection->label, fromCatalogue(shown));
    } else if (EditMode_ == DeviceMode) {
        std::vector<std::string> listed;
        for (int item = 0; item < shipdesign::DeviceBitCount; ++item)
            listed.push_back(window_.itemText(Control::List3, item).toStdString());
        const shipdesign::DeviceChoice choice = shipdesign::applyDeviceChoice(
            image_.GameShips, ShipPos_, position, listed, window_.text(Control::Text1).toStdString());
        // One beep for each listed item that already has the name.
        for (int beep = 0; beep < choice.alreadyListed; ++beep)
            window_.beep();
        if (choice.listChange == shipdesign::DeviceListChange::Append)
            window_.addListItem(Control::List3, fromCatalogue(choice.name));
        else if (choice.listChange == shipdesign::DeviceListChange::Clear)
            window_.clearList(Control::List3);
    }

    for (int slot = 1; slot <= shipdesign::WeaponSlotCount; ++slot)
        window_.setTextColour(weaponLabel(slot), TextColour::WindowText);
    for (const ComponentSelection& selection : ComponentSelections)
        window_.setTextColour(selection.label, TextColour::WindowText);
    window_.clearList(Control::List2);
    window_.setCaption(Control::Labelmsg, SavedMsg_);
}

void Edit1::cmdSave1_Click()
{
    // Without a game there is no image to write, and no folder to write it in.
    if (GamePath_.isEmpty()) {
        window_.messageBox(texts::editor::NothingLoaded, texts::editor::SaveFailedTitle);
        return;
    }
    const savedgame::SlotTenFiles slotTen = savedgame::findSlotTenFiles(GamePath_);
    SavePath_ = slotTen.path;
    window_.setCaption(Control::Label7, SavePath_);
    if (!slotTen.listingFailure.isEmpty()) {
        refuseUnwritten(texts::editor::FolderNotListed.arg(slotTen.listingFailure));
        return;
    }
    if (slotTen.names.size() > 1) {
        refuseUnwritten(texts::editor::SeveralSlotTenFiles.arg(slotTen.names.join(QStringLiteral(", "))));
        return;
    }
    if (savedgame::leadsToLoadedGame(SavePath_, GamePath_)) {
        refuseUnwritten(texts::editor::LeadsToLoadedGame.arg(GamePath_));
        return;
    }
    const savedgame::SaveResult result = savedgame::writeGameImage(image_, SavePath_);
    if (result.problem == savedgame::SaveProblem::FolderNotSynced) {
        window_.messageBox(texts::editor::SaveNotDurable.arg(SavePath_, result.systemReason),
                           texts::editor::SaveFailedTitle);
        return;
    }
    if (!result.saved()) {
        refuseSave(saveFailureReason(result));
        return;
    }
    window_.messageBox(texts::editor::GameSaved, texts::editor::GameSavedTitle);
    endProgram();
}

// Refused before anything was written.
void Edit1::refuseUnwritten(const QString& reason)
{
    refuseSave(reason + texts::editor::NoFileChanged);
}

// Slot 10 was not replaced: the file line names the loaded game again, not a file that may not exist.
void Edit1::refuseSave(const QString& reason)
{
    window_.setCaption(Control::Label7, GamePath_);
    window_.messageBox(texts::editor::SaveFailed.arg(SavePath_, reason), texts::editor::SaveFailedTitle);
}

void Edit1::endProgram()
{
    ended_ = true;
    window_.endProgram();
}

Edit1::Handler Edit1::clickHandler(Control control)
{
    static const std::map<Control, Handler> handlers = {
        {Control::cmdExit2, &Edit1::cmdExit2_Click},     {Control::cmdHelp1, &Edit1::cmdHelp1_Click},
        {Control::List1, &Edit1::List1_Click},           {Control::Ship1, &Edit1::Ship1_Click},
        {Control::cmdNext1, &Edit1::cmdNext1_Click},     {Control::cmdDevice, &Edit1::cmdDevice_Click},
        {Control::Labelarmor, &Edit1::Labelarmor_Click}, {Control::Labelcomputer, &Edit1::Labelcomputer_Click},
        {Control::Labeldrive, &Edit1::Labeldrive_Click}, {Control::Labelshield, &Edit1::Labelshield_Click},
        {Control::LabelWpn1, &Edit1::LabelWpn1_Click},   {Control::LabelWpn2, &Edit1::LabelWpn2_Click},
        {Control::LabelWpn3, &Edit1::LabelWpn3_Click},   {Control::LabelWpn4, &Edit1::LabelWpn4_Click},
        {Control::LabelWpn5, &Edit1::LabelWpn5_Click},   {Control::LabelWpn6, &Edit1::LabelWpn6_Click},
        {Control::LabelWpn7, &Edit1::LabelWpn7_Click},   {Control::LabelWpn8, &Edit1::LabelWpn8_Click},
        {Control::lblWpn1Qty, &Edit1::lblWpn1Qty_Click}, {Control::lblWpn2Qty, &Edit1::lblWpn2Qty_Click},
        {Control::lblWpn3Qty, &Edit1::lblWpn3Qty_Click}, {Control::lblWpn4Qty, &Edit1::lblWpn4Qty_Click},
        {Control::lblWpn5Qty, &Edit1::lblWpn5Qty_Click}, {Control::lblWpn6Qty, &Edit1::lblWpn6Qty_Click},
        {Control::lblWpn7Qty, &Edit1::lblWpn7Qty_Click}, {Control::lblWpn8Qty, &Edit1::lblWpn8Qty_Click},
        {Control::cmdSave1, &Edit1::cmdSave1_Click},     {Control::List2, &Edit1::List2_Click},
    };
    const auto handler = handlers.find(control);
    return handler == handlers.end() ? nullptr : handler->second;
}

}  // namespace editor
