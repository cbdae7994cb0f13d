#pragma once

#include "ShipDesignRecord.h"

#include <array>
#include <string_view>
#include <vector>

namespace shipdesign {

struct WeaponSlotDisplay {
    bool filled = false;  // count above 0; an empty slot keeps its idle captions
    std::string_view name;  // weapon name, empty for code 0 and codes without a row
    int count = 0;
};

struct DesignDisplay {
    std::string_view type;
    std::string_view computer;
    std::string_view drive;
    std::string_view armor;
    std::string_view shield;
    std::array<WeaponSlotDisplay, WeaponSlotCount> weaponSlots;  // not "slots": Qt defines that word
    std::vector<std::string_view> devices;  // in the order the device list shows them
};

// Decodes the design at shipPos. Precondition: recordFits(gameShips.size(), shipPos).
[[nodiscard]] DesignDisplay decodeDesign(std::string_view gameShips, std::size_t shipPos);

}  // namespace shipdesign
