#pragma once

#include "GameImage.h"

#include <cstddef>

namespace shipdesign {

using savedgame::Byte;
using RecordOffset = std::size_t;  // counted from a design's first name byte

// Fields of a design, at fixed offsets from the first byte of its name.
inline constexpr RecordOffset ShipName = 0;
inline constexpr RecordOffset ShipType = 16;
inline constexpr RecordOffset ShipShield = 18;
inline constexpr RecordOffset ShipDrive = 19;
inline constexpr RecordOffset ShipComputer = 21;
inline constexpr RecordOffset ShipArmor = 22;
inline constexpr RecordOffset ShipDevices = 23;
inline constexpr RecordOffset ShipWeapons = 28;

inline constexpr std::size_t DeviceSetLength = 5;
inline constexpr int WeaponSlotCount = 8;
inline constexpr std::size_t WeaponSlotLength = 8;

// Bytes inside one weapon slot; byte 1 belongs to the game and is never touched.
namespace WeaponSlot {
inline constexpr RecordOffset WpnCode = 0;
inline constexpr RecordOffset WpnQty = 2;
inline constexpr RecordOffset WpnQtyCopy = 3;
inline constexpr RecordOffset WpnAttr = 4;
inline constexpr std::size_t WpnAttrLength = 4;
}  // namespace WeaponSlot

// Offsets 0 to 91 are all the editor reads or writes of a design.
inline constexpr std::size_t RecordSpan = ShipWeapons + WeaponSlotCount * WeaponSlotLength;

// slot is 1 to 8.
[[nodiscard]] constexpr RecordOffset weaponSlotStart(int slot)
{
    return ShipWeapons + WeaponSlotLength * static_cast<std::size_t>(slot - 1);
}

// DeviceSet: bit n lives in byte n div 8 with value 2^(n mod 8).
inline constexpr int DeviceBitCount = 40;
struct DeviceBit {
    RecordOffset byteOffset;  // record offset, 23 to 27
    Byte value;
};
[[nodiscard]] constexpr DeviceBit deviceBit(int n)
{
    return {ShipDevices + static_cast<RecordOffset>(n / 8), static_cast<Byte>(1u << (n % 8))};
}

// A design can be shown or edited only when its whole record lies inside the ship data.
[[nodiscard]] constexpr bool recordFits(std::size_t shipsLength, std::size_t shipPos)
{
    return shipPos <= shipsLength && shipsLength - shipPos >= RecordSpan;
}

}  // namespace shipdesign
