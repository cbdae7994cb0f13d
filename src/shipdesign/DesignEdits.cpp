/*
 * Writes a weapon, component or device choice into a design's record and returns what the window
 * should show or change. Each function checks its argument ranges and then requireRecordInside
 * before setting any byte, so a failed check leaves gameShips untouched. A device choice also
 * compares against the texts already listed, so a device that is already shown is not added again.
 */
#include "DesignEdits.h"

#include "RecordBytes.h"

#include <algorithm>
#include <stdexcept>

namespace shipdesign {

namespace {

bool raisesHiddenBit(std::string_view keyWord, Byte firstDeviceByte)
{
    // Example: with the key word, a first device byte of 4 gives true; a byte of 2, 0 or any odd
    // byte gives false.
    return keyWord == HiddenDeviceWord && firstDeviceByte % 2 == 0 && firstDeviceByte > 2;
}

}  // namespace

WeaponChoice applyWeaponChoice(std::string& gameShips, std::size_t shipPos, int slot, int listPosition)
{
    if (slot < 1 || slot > WeaponSlotCount)
        throw std::out_of_range("weapon slot outside 1 to 8");
    // List position 0 is weapon code 1. weaponSlotBytes throws for a position outside 0 to 38,
    // even before the record is checked.
    const int code = listPosition + 1;
    const auto attributes = weaponSlotBytes(code);
    requireRecordInside(gameShips, shipPos);

    const RecordOffset start = weaponSlotStart(slot);
    // Example: slot 2 starts at 36, so the code goes to 36 and the attributes to 40 to 43, while
    // byte 37 is left alone.
    setRecordByte(gameShips, shipPos, start + WeaponSlot::WpnCode, static_cast<Byte>(code));
    for (std::size_t i = 0; i < attributes.size(); ++i)
        setRecordByte(gameShips, shipPos, start + WeaponSlot::WpnAttr + i, attributes[i]);

    // The writes above do not touch the count byte, so this still reads the old count; a slot that
    // already holds weapons keeps its count.
    const bool slotWasEmpty = recordByte(gameShips, shipPos, start + WeaponSlot::WpnQty) == 0;
    if (slotWasEmpty) {
        setRecordByte(gameShips, shipPos, start + WeaponSlot::WpnQty, 1);
        setRecordByte(gameShips, shipPos, start + WeaponSlot::WpnQtyCopy, 1);
    }
    return {weaponName(code), slotWasEmpty};
}

std::string_view applyComponentChoice(std::string& gameShips, std::size_t shipPos, Component component,
                                      int listPosition)
{
    // The list length bounds the valid codes, for example 0 to 6 for the drive.
    const auto listLength = static_cast<int>(componentListTexts(component).size());
    if (listPosition < 0 || listPosition >= listLength)
        throw std::out_of_range("component list position without a code");
    requireRecordInside(gameShips, shipPos);

    const auto code = static_cast<Byte>(listPosition);
    setRecordByte(gameShips, shipPos, componentOffset(component), code);
    return componentDisplayText(component, code);
}

DeviceChoice applyDeviceChoice(std::string& gameShips, std::size_t shipPos, int bit,
                               const std::vector<std::string>& listedDevices, std::string_view keyWord)
{
    const std::string_view name = deviceName(bit);
    requireRecordInside(gameShips, shipPos);

    DeviceChoice choice;
    choice.name = name;
    // Counts exact text matches of the device name among the listed items.
    choice.alreadyListed = static_cast<int>(std::count(listedDevices.begin(), listedDevices.end(), name));

    if (choice.alreadyListed == 0) {
        choice.listChange = DeviceListChange::Append;
        std::array<Byte, DeviceSetLength> devices{};
        for (std::size_t i = 0; i < DeviceSetLength; ++i)
            devices[i] = recordByte(gameShips, shipPos, ShipDevices + i);
        if (raisesHiddenBit(keyWord, devices[0]))
            devices[0] = static_cast<Byte>(devices[0] + 1);
        const DeviceBit chosen = deviceBit(bit);
        // Example: bit 12 maps to record offset 24 with value 16, so devices[1] gets 16 ORed in.
        devices[chosen.byteOffset - ShipDevices] |= chosen.value;
        for (std::size_t i = 0; i < DeviceSetLength; ++i)
            setRecordByte(gameShips, shipPos, ShipDevices + i, devices[i]);
    }

    // "None" ends with all five bytes 0, bit 39 included, whatever the addition did.
    if (bit == 0) {
        // Replaces the Append that bit 0 received when None was not yet listed, and is also set
        // when None was already listed.
        choice.listChange = DeviceListChange::Clear;
        for (std::size_t i = 0; i < DeviceSetLength; ++i)
            setRecordByte(gameShips, shipPos, ShipDevices + i, 0);
    }
    return choice;
}

}  // namespace shipdesign
