/*
 * Turns one design record into display texts: the size class, the four components, eight weapon
 * slots and the device names. decodeDesign checks once that the whole record lies inside
 * gameShips. The helpers then read bytes without bounds checks and take their texts from the
 * catalogues.
 */
#include "DesignDisplay.h"

#include "Catalogues.h"
#include "RecordBytes.h"

namespace shipdesign {

namespace {

WeaponSlotDisplay decodeSlot(std::string_view gameShips, std::size_t shipPos, int slot)
{
    const RecordOffset start = weaponSlotStart(slot);
    const Byte count = recordByte(gameShips, shipPos, start + WeaponSlot::WpnQty);
    // An empty slot returns the default display, so its code byte is never read.
    if (count == 0)
        return {};
    return {true, weaponName(recordByte(gameShips, shipPos, start + WeaponSlot::WpnCode)), count};
}

std::string_view componentText(std::string_view gameShips, std::size_t shipPos, Component component)
{
    return componentDisplayText(component, recordByte(gameShips, shipPos, componentOffset(component)));
}

// Byte by byte, each from its highest set bit down, so "None" (bit 0) follows bits 7 to 1.
std::vector<std::string_view> decodeDevices(std::string_view gameShips, std::size_t shipPos)
{
    std::vector<std::string_view> devices;
    // Example: a first device byte of 5 yields Augmented Engines (bit 2) and then None (bit 0).
    for (std::size_t byteIndex = 0; byteIndex < DeviceSetLength; ++byteIndex) {
        const Byte value = recordByte(gameShips, shipPos, ShipDevices + byteIndex);
        for (int bitInByte = 7; bitInByte >= 0; --bitInByte) {
            const int bit = static_cast<int>(byteIndex) * 8 + bitInByte;
            // Bit 39 is skipped, because deviceName would throw for it.
            if ((value >> bitInByte & 1) != 0 && bit < DeviceNameCount)
                devices.push_back(deviceName(bit));
        }
    }
    return devices;
}

}  // namespace

DesignDisplay decodeDesign(std::string_view gameShips, std::size_t shipPos)
{
    // Must run before any recordByte call, since recordByte does no bounds check of its own.
    requireRecordInside(gameShips, shipPos);

    DesignDisplay display;
    display.type = shipTypeText(recordByte(gameShips, shipPos, ShipType));
    display.computer = componentText(gameShips, shipPos, Component::Computer);
    display.drive = componentText(gameShips, shipPos, Component::Drive);
    display.armor = componentText(gameShips, shipPos, Component::Armor);
    display.shield = componentText(gameShips, shipPos, Component::Shield);
    for (int slot = 1; slot <= WeaponSlotCount; ++slot)
        display.weaponSlots[static_cast<std::size_t>(slot - 1)] = decodeSlot(gameShips, shipPos, slot);
    display.devices = decodeDevices(gameShips, shipPos);
    return display;
}

}  // namespace shipdesign
