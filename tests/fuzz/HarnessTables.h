#pragma once

#include "Controls.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The fuzzer's own knowledge of the saved game and the editor window, written for the harness
// and never taken from the editor's constants: a wrong offset or text in the editor must not
// reappear in the check that is meant to catch it.
namespace fuzzing::table {

// File layout.
inline constexpr std::size_t CreditsAt = 109120;
inline constexpr std::size_t CreditBytes = 4;
inline constexpr std::size_t ShipsAt = 109124;
inline constexpr std::size_t ShipsLength = 97000;
inline constexpr std::size_t WholeGameLength = 206124;
inline constexpr char LineEnd[] = "\r\n";

// A design, from the first byte of its name. Offsets 0 to 91 are all the editor may touch.
inline constexpr std::size_t TypeAt = 16;
inline constexpr std::size_t DevicesAt = 23;
inline constexpr std::size_t DeviceBytes = 5;
inline constexpr std::size_t RecordLength = 92;
inline constexpr int SlotCount = 8;
[[nodiscard]] constexpr std::size_t slotAt(int slot)
{
    return 28 + 8 * static_cast<std::size_t>(slot - 1);
}
inline constexpr std::size_t CodeInSlot = 0;
inline constexpr std::size_t CountInSlot = 2;
inline constexpr std::size_t CountCopyInSlot = 3;
inline constexpr std::size_t AttributesInSlot = 4;
// Next compares from this many bytes after the shown design's first name byte.
inline constexpr std::size_t NextSkip = 95;

struct Component {
    editor::Control label;
    int mode;  // the selection mode its label click sets
    std::size_t offset;  // record offset of its code
    const char* idle;  // idle caption, also shown for codes without a row
    const char* prompt;
    const char* const* shown;  // display text by code
    const char* const* listed;  // list text by position = code
    int codes;
};
[[nodiscard]] const std::array<Component, 4>& components();

inline constexpr int DeviceMode = 13;
inline constexpr int WeaponCodes = 39;  // 1 to 39, list position = code - 1
inline constexpr int DeviceNames = 39;  // bits 0 to 38, list position = bit
inline constexpr int ListedDevicesCompared = 40;

[[nodiscard]] const char* typeText(std::uint8_t code);
// Empty for code 0 and for codes without a row.
[[nodiscard]] const char* weaponName(int code);
[[nodiscard]] std::array<std::uint8_t, 4> weaponAttributes(int code);
[[nodiscard]] const char* deviceName(int bit);

inline constexpr int CreditRows = 9;
[[nodiscard]] std::uint32_t creditValue(int row);
[[nodiscard]] const char* creditText(int row);

namespace text {
inline constexpr char ShipIdle[] = "Ship Name";
inline constexpr char TypeIdle[] = "Ship Type";
inline constexpr char WeaponIdlePrefix[] = "Weapon";
inline constexpr char CountIdle[] = "0";
inline constexpr char CountOfNewWeapon[] = "1";
inline constexpr char MessageIdle[] = "Messages... No Ship Loaded. Click on 'Ship Name' below to start editing ships";
inline constexpr char CreditsIdle[] = "0";
inline constexpr char NoGameLoaded[] = "*No Game file Loaded.";
inline constexpr char NowEdit[] = "Now edit your saved game.";
inline constexpr char NoNameEntered[] = "No name entered";
inline constexpr char NotFound[] = "Not Found";
inline constexpr char NoShipSelected[] = "No ship selected yet.";
inline constexpr char TooNearTheEnd[] = "This design lies too near the end of the ship data to show or edit.";
inline constexpr char Searching[] = "Searching for ship ";
inline constexpr char FoundAt[] = "Found ship @ ";
inline constexpr char SelectWeapon[] = "Select weapon";
inline constexpr char SelectDevice[] = "Select a Device to add (or clear all) from the ship.";
inline constexpr char FindPrompt[] = "Enter the full ships name (case sensitive):";
inline constexpr char CountPrompt[] = "How many would you like (1-99)";
inline constexpr char HiddenWord[] = "Marzipol";
inline constexpr char LoadFailedTitle[] = "Cannot Open Saved Game";
inline constexpr char SavedText[] = "Game Saved in slot 10. Exiting program.";
inline constexpr char SavedTitle[] = "Goodbye";
inline constexpr char SaveFailedTitle[] = "Save Failed";
inline constexpr char SlotTen[] = "Save10.gam";
}  // namespace text

}  // namespace fuzzing::table
