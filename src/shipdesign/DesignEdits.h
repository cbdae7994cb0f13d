#pragma once

#include "Catalogues.h"

#include <string>
#include <string_view>
#include <vector>

namespace shipdesign {

// Every edit writes single bytes of gameShips inside the design's record; a record that
// does not fit inside gameShips throws std::out_of_range before any byte is written.

struct WeaponChoice {
    std::string_view name;  // the chosen weapon's name
    bool countSetToOne;  // the slot was empty and now holds one weapon
};
// listPosition 0..38 means weapon code listPosition + 1; slot is 1 to 8.
WeaponChoice applyWeaponChoice(std::string& gameShips, std::size_t shipPos, int slot, int listPosition);

// listPosition is the code; returns the text the component's label shows for it.
std::string_view applyComponentChoice(std::string& gameShips, std::size_t shipPos, Component component,
                                      int listPosition);

inline constexpr char HiddenDeviceWord[] = "Marzipol";

enum class DeviceListChange { None, Append, Clear };
struct DeviceChoice {
    int alreadyListed = 0;  // listed items that already have the name
    DeviceListChange listChange = DeviceListChange::None;
    std::string_view name;  // the name to append when listChange is Append
};
// bit 0 ("None") clears all five device bytes; bits 1..38 add a device unless listedDevices
// already shows it. A keyWord of HiddenDeviceWord keys the hidden step.
DeviceChoice applyDeviceChoice(std::string& gameShips, std::size_t shipPos, int bit,
                               const std::vector<std::string>& listedDevices, std::string_view keyWord);

}  // namespace shipdesign
