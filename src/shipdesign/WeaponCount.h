#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace shipdesign {

inline constexpr int MinimumWeaponCount = 1;
inline constexpr int MaximumWeaponCount = 99;

// The count an answer asks for: its leading decimal number, clamped to 1..99 and rounded
// half to even. Nothing for an empty (or cancelled) answer, which must change nothing.
[[nodiscard]] std::optional<int> readWeaponCount(std::string_view answer);

// Writes count into the slot's count byte and its copy; slot is 1 to 8.
void applyWeaponCount(std::string& gameShips, std::size_t shipPos, int slot, int count);

}  // namespace shipdesign
