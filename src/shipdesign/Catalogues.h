#pragma once

#include "ShipDesignRecord.h"

#include <array>
#include <string_view>
#include <vector>

namespace shipdesign {

// The single source of every code-to-text table of the design display and the selection list,
// and of where a design keeps each component's code.
enum class Component { Computer, Drive, Armor, Shield };

inline constexpr int WeaponKindCount = 39;  // codes 1 to 39, list position = code - 1
inline constexpr int DeviceNameCount = 39;  // bits 0 to 38, list position = bit

// Size class text, or "Ship Type" for a code without a row.
[[nodiscard]] std::string_view shipTypeText(Byte code);
// The size-class label's idle caption, also its fallback.
[[nodiscard]] std::string_view shipTypeIdleText();

// The record offset of the component's code.
[[nodiscard]] RecordOffset componentOffset(Component component);
// What the component's label shows for a stored code; the label's idle caption when the code has no row.
[[nodiscard]] std::string_view componentDisplayText(Component component, Byte code);
// The label's idle caption ("Ship Computer", "Ship Drive", "Ship Armor", "Ship Shield").
[[nodiscard]] std::string_view componentIdleText(Component component);
// The items the selection list offers, code 0 first (the drive's singular texts).
[[nodiscard]] std::vector<std::string_view> componentListTexts(Component component);

// Weapon name of a stored code; empty for 0 and for codes without a row (40 and up).
[[nodiscard]] std::string_view weaponName(int code);
[[nodiscard]] const std::array<std::string_view, WeaponKindCount>& weaponListTexts();
// The four bytes that go into slot bytes 4 to 7 with weapon code 1 to 39.
[[nodiscard]] std::array<Byte, WeaponSlot::WpnAttrLength> weaponSlotBytes(int code);

// Device names by bit, "None" at 0; the list texts in list order.
[[nodiscard]] const std::array<std::string_view, DeviceNameCount>& deviceNames();
[[nodiscard]] std::string_view deviceName(int bit);

}  // namespace shipdesign
