/*
 * Holds the harness's own texts for ship types, components, weapons, devices and credit amounts,
 * with lookups that turn a stored code or list row into its text or value. Each component row
 * points at its per-code text arrays. Weapons pair each name with four attribute bytes. Credit
 * rows pair a text with a value computed by shifting.
 */
#include "HarnessTables.h"

namespace fuzzing::table {

namespace {

using editor::Control;

constexpr const char* Types[] = {"Frigate", "Destroyer", "Cruiser", "Battleship", "Titan", "Doomstar"};
constexpr const char* Computers[] = {
    "None", "+25 Beam Attack", "+50 Beam Attack", "+75 Beam Attack", "+100 Beam Attack", "+125 Beam Attack"};
// Drives are shown with a plural "Parsecs" but listed in the singular. The drive row uses this
// array as shown and DrivesListed as listed, so a drive's caption and its list item are expected
// to differ.
constexpr const char* DrivesShown[] = {"1 Parsec",  "2 Parsecs", "3 Parsecs", "4 Parsecs",
                                       "5 Parsecs", "6 Parsecs", "7 Parsecs"};
constexpr const char* DrivesListed[] = {"1 Parsec", "2 Parsec", "3 Parsec", "4 Parsec",
                                        "5 Parsec", "6 Parsec", "7 Parsec"};
constexpr const char* Armors[] = {"None",          "Titanium 1x",   "Tritanium 2x",  "Zortrium 4x",
                                  "Neutronium 6x", "Adamantium 8x", "Xentronium 10x"};
constexpr const char* Shields[] = {"None",        "Class I 5x",    "Class III 15x",
                                   "Class V 25x", "Class VII 35x", "Class X 50x"};

struct Weapon {
    const char* name;
    std::array<std::uint8_t, 4> attributes;
};
// Indexed by code - 1, so code 1 is Mass Driver. The array is sized by WeaponCodes, so an extra
// row will not compile.
constexpr Weapon Weapons[WeaponCodes] = {
    {"Mass Driver", {1, 138, 0, 0}},
    {"Gauss Cannon", {1, 138, 0, 0}},
    {"Laser Cannon", {1, 186, 0, 0}},
    {"Particle Beam", {1, 2, 0, 0}},
    {"Fusion Beam", {1, 18, 1, 0}},
    {"Ion Pulse Cannon", {1, 146, 0, 0}},
    {"Gravitron Beam", {1, 18, 0, 0}},
    {"Neutron Blaster", {1, 18, 0, 0}},
    {"Phasor", {1, 210, 0, 0}},
    {"Disrupter", {1, 130, 0, 0}},
    {"Death Ray", {1, 2, 0, 0}},
    {"Plasma Cannon", {1, 18, 0, 0}},
    {"Spatial Compressor", {16, 0, 0, 0}},
    {"Nuclear Missle", {16, 0, 62, 5}},
    {"Merculite Missle", {16, 0, 62, 5}},
    {"Pulson Missle", {16, 0, 62, 5}},
    {"Zeon Missle", {16, 0, 62, 5}},
    {"Antimatter Torpedo", {16, 0, 69, 0}},
    {"Proton Torpedo", {16, 0, 69, 0}},
    {"Plasma Torpedo", {16, 32, 69, 0}},
    {"Nuclear Bomb", {16, 0, 0, 0}},
    {"Fusion Bomb", {16, 0, 0, 0}},
    {"Antimatter Bomb", {16, 0, 0, 0}},
    {"Neutronium Bomb", {16, 0, 0, 0}},
    {"Death Spore", {16, 0, 0, 0}},
    {"Bio Terminator", {16, 0, 0, 0}},
    {"Mauler Device", {1, 2, 0, 0}},
    {"Assault Shuttle", {16, 0, 0, 0}},
    {"Heavy Fighter", {16, 0, 0, 0}},
    {"Bomber", {16, 0, 0, 0}},
    {"Interceptor", {16, 0, 0, 0}},
    {"Stasis Field", {16, 0, 0, 0}},
    {"Antimissle Rocket", {16, 0, 0, 0}},
    {"Gyro Destabilizer", {16, 0, 0, 0}},
    {"Plasma Web", {16, 0, 0, 0}},
    {"Pulsar", {16, 0, 0, 0}},
    {"Blackhole Generator", {16, 0, 0, 0}},
    {"Stellar Converter", {16, 0, 0, 0}},
    {"Tractor Beam", {16, 0, 0, 0}},
};

// Indexed directly by device bit, so bit 0 is the "None" entry at list position 0.
constexpr const char* Devices[DeviceNames] = {
    "None",
    "Achilles Targeting Unit",
    "Augmented Engines",
    "Automated Repair Unit",
    "Battle Pods",
    "Battle Scanner",
    "Cloaking Device",
    "Damper Field",
    "Displacement Device",
    "ECM Jammer",
    "Energy Absorber",
    "Extended Fuel Tanks",
    "Fast Missle Racks",
    "Hard Shields",
    "Heavy Armor",
    "High Energy Focus",
    "Hyper X Capacitors",
    "Inertial Nullifier",
    "Inertial Stabilizer",
    "Lightning Field",
    "Multi-Phased Shields",
    "Multi-Wave ECM Jammer",
    "Phase Shifter",
    "Phasing Cloak",
    "Quantum Detonator",
    "RangeMaster Unit",
    "Reflection field",
    "Reinforced Hull",
    "Scout Lab",
    "Security Stations",
    "Shield Capacitor",
    "Stealth Field",
    "Structure Analyzer",
    "Subspace Teleporter",
    "Time Warp Facilitator",
    "Transporters",
    "Troop Pods",
    "Warp Dissipator",
    "Wide Area Jammer",
};

// Row r holds the text of creditValue(r). For example, row 8 is 5000 << 8 = 1,280,000.
constexpr const char* Credits[CreditRows] = {"5,000",   "10,000",  "20,000",  "40,000",   "80,000",
                                             "160,000", "320,000", "640,000", "1,280,000"};

}  // namespace

const std::array<Component, 4>& components()
{
    // Each row gives the label control, the mode its click sets, the record offset of its code,
    // the idle caption, the prompt, the shown and listed texts, and the code count. The counts 6,
    // 7, 7 and 6 match the lengths of the arrays each row points at.
    static const std::array<Component, 4> rows = {{
        {Control::Labelcomputer, 9, 21, "Ship Computer", "Select computer", Computers, Computers, 6},
        {Control::Labeldrive, 10, 19, "Ship Drive", "Select Drive", DrivesShown, DrivesListed, 7},
        {Control::Labelarmor, 11, 22, "Ship Armor", "Select Armor", Armors, Armors, 7},
        {Control::Labelshield, 12, 18, "Ship Shield", "Select Shield", Shields, Shields, 6},
    }};
    return rows;
}

const char* typeText(std::uint8_t code)
{
    // Codes 0 to 5 name a type. Any other byte, such as 6, shows the idle caption "Ship Type".
    return code < std::size(Types) ? Types[code] : text::TypeIdle;
}

const char* weaponName(int code)
{
    // Code 0, negative codes and codes above 39 all give an empty name.
    return code >= 1 && code <= WeaponCodes ? Weapons[code - 1].name : "";
}

std::array<std::uint8_t, 4> weaponAttributes(int code)
{
    // Expects code 1 to 39; it indexes code - 1 with no range check.
    return Weapons[code - 1].attributes;
}

const char* deviceName(int bit)
{
    // Expects bit 0 to 38; there is no range check.
    return Devices[bit];
}

std::uint32_t creditValue(int row)
{
    // Doubles per row: row 0 is 5000, and row 3 is 40000.
    return 5000u << row;
}

const char* creditText(int row)
{
    // Expects row 0 to 8, as CreditRows gives.
    return Credits[row];
}

}  // namespace fuzzing::table
