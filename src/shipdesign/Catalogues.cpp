/*
 * Holds the fixed code-to-text tables for ship size classes, components, weapons and devices, plus
 * each weapon's slot bytes, and answers lookups from them. Components go through one table of
 * rows. Each row names the record offset of the component's code, an idle caption, and separate
 * list and shown texts, so the drive can offer singular texts while its label shows plurals. For
 * display, a code beyond a table falls back to an idle caption or an empty text. weaponSlotBytes,
 * deviceName and an unknown Component throw std::out_of_range instead.
 */
#include "Catalogues.h"

#include <stdexcept>

namespace shipdesign {

namespace {

// Code 0 is the first entry, so a stored type byte indexes this array directly; bytes 6 and up
// show ShipTypeIdle.
constexpr std::array<std::string_view, 6> ShipTypeNames{
    "Frigate", "Destroyer", "Cruiser", "Battleship", "Titan", "Doomstar",
};
constexpr std::string_view ShipTypeIdle = "Ship Type";

constexpr std::array<std::string_view, 6> ComputerNames{
    "None", "+25 Beam Attack", "+50 Beam Attack", "+75 Beam Attack", "+100 Beam Attack", "+125 Beam Attack",
};

// The drive list offers the singular; the label shows the plural.
constexpr std::array<std::string_view, 7> DriveListNames{
    "1 Parsec", "2 Parsec", "3 Parsec", "4 Parsec", "5 Parsec", "6 Parsec", "7 Parsec",
};
// Same length as DriveListNames, so every code the drive list can choose also has a shown text.
constexpr std::array<std::string_view, 7> DriveShownNames{
    "1 Parsec", "2 Parsecs", "3 Parsecs", "4 Parsecs", "5 Parsecs", "6 Parsecs", "7 Parsecs",
};

constexpr std::array<std::string_view, 7> ArmorNames{
    "None", "Titanium 1x", "Tritanium 2x", "Zortrium 4x", "Neutronium 6x", "Adamantium 8x", "Xentronium 10x",
};

constexpr std::array<std::string_view, 6> ShieldNames{
    "None", "Class I 5x", "Class III 15x", "Class V 25x", "Class VII 35x", "Class X 50x",
};

// Indexed by weapon code - 1.
constexpr std::array<std::string_view, WeaponKindCount> WeaponNames{
    "Mass Driver",         "Gauss Cannon",      "Laser Cannon",
    "Particle Beam",       "Fusion Beam",       "Ion Pulse Cannon",
    "Gravitron Beam",      "Neutron Blaster",   "Phasor",
    "Disrupter",           "Death Ray",         "Plasma Cannon",
    "Spatial Compressor",  "Nuclear Missle",    "Merculite Missle",
    "Pulson Missle",       "Zeon Missle",       "Antimatter Torpedo",
    "Proton Torpedo",      "Plasma Torpedo",    "Nuclear Bomb",
    "Fusion Bomb",         "Antimatter Bomb",   "Neutronium Bomb",
    "Death Spore",         "Bio Terminator",    "Mauler Device",
    "Assault Shuttle",     "Heavy Fighter",     "Bomber",
    "Interceptor",         "Stasis Field",      "Antimissle Rocket",
    "Gyro Destabilizer",   "Plasma Web",        "Pulsar",
    "Blackhole Generator", "Stellar Converter", "Tractor Beam",
};

using WeaponAttributes = std::array<Byte, WeaponSlot::WpnAttrLength>;
// Indexed by weapon code - 1.
constexpr std::array<WeaponAttributes, WeaponKindCount> WeaponSlotBytes{{
    {1, 138, 0, 0}, {1, 138, 0, 0}, {1, 186, 0, 0}, {1, 2, 0, 0},   {1, 18, 1, 0},  {1, 146, 0, 0},  {1, 18, 0, 0},
    {1, 18, 0, 0},  {1, 210, 0, 0}, {1, 130, 0, 0}, {1, 2, 0, 0},   {1, 18, 0, 0},  {16, 0, 0, 0},   {16, 0, 62, 5},
    {16, 0, 62, 5}, {16, 0, 62, 5}, {16, 0, 62, 5}, {16, 0, 69, 0}, {16, 0, 69, 0}, {16, 32, 69, 0}, {16, 0, 0, 0},
    {16, 0, 0, 0},  {16, 0, 0, 0},  {16, 0, 0, 0},  {16, 0, 0, 0},  {16, 0, 0, 0},  {1, 2, 0, 0},    {16, 0, 0, 0},
    {16, 0, 0, 0},  {16, 0, 0, 0},  {16, 0, 0, 0},  {16, 0, 0, 0},  {16, 0, 0, 0},  {16, 0, 0, 0},   {16, 0, 0, 0},
    {16, 0, 0, 0},  {16, 0, 0, 0},  {16, 0, 0, 0},  {16, 0, 0, 0},
}};

// Indexed by device bit; bit 39 has no name.
constexpr std::array<std::string_view, DeviceNameCount> DeviceNames{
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

// A catalogue's texts in code order, whatever its length.
struct TextList {
    // Takes any std::array of texts and keeps only its start and length, so rows built from tables
    // of different lengths share one type. The array must outlive the list, as the namespace-scope
    // tables here do.
    template <std::size_t N>
    constexpr TextList(const std::array<std::string_view, N>& texts)
        : first(texts.data()),
          size(N)
    {
    }
    const std::string_view* first;
    std::size_t size;
};

// One component's record offset and texts. ComponentRows must follow the order of the Component
// enumerators, because componentRow indexes by the enumerator's value.
struct ComponentRow {
    RecordOffset offset;  // where a design keeps the code
    std::string_view idleText;  // the label's idle caption, also shown for a code without a row
    TextList listTexts;  // what the selection list offers, code 0 first
    TextList shownTexts;  // what the label shows, by code
};

// Indexed by Component.
constexpr std::array<ComponentRow, 4> ComponentRows{{
    {ShipComputer, "Ship Computer", ComputerNames, ComputerNames},
    {ShipDrive, "Ship Drive", DriveListNames, DriveShownNames},
    {ShipArmor, "Ship Armor", ArmorNames, ArmorNames},
    {ShipShield, "Ship Shield", ShieldNames, ShieldNames},
}};

const ComponentRow& componentRow(Component component)
{
    // at() throws std::out_of_range for a value outside the four rows, such as a Component cast
    // from 4.
    return ComponentRows.at(static_cast<std::size_t>(component));
}

}  // namespace

std::string_view shipTypeText(Byte code)
{
    // Example: code 3 gives Battleship; code 6 or 255 gives Ship Type.
    return code < ShipTypeNames.size() ? ShipTypeNames[code] : ShipTypeIdle;
}

std::string_view shipTypeIdleText()
{
    return ShipTypeIdle;
}

RecordOffset componentOffset(Component component)
{
    return componentRow(component).offset;
}

std::string_view componentIdleText(Component component)
{
    return componentRow(component).idleText;
}

std::string_view componentDisplayText(Component component, Byte code)
{
    const ComponentRow& row = componentRow(component);
    // Example: Drive code 2 shows 3 Parsecs, while the list offers 3 Parsec for the same code.
    // Drive code 7 has no row and shows Ship Drive.
    return code < row.shownTexts.size ? row.shownTexts.first[code] : row.idleText;
}

std::vector<std::string_view> componentListTexts(Component component)
{
    const TextList& texts = componentRow(component).listTexts;
    // Copies the views into a new vector; the texts themselves stay in the namespace-scope tables.
    return {texts.first, texts.first + texts.size};
}

std::string_view weaponName(int code)
{
    // Code 0, like 40 and up, yields an empty view instead of throwing; code 1 gives Mass Driver
    // from position 0.
    return code >= 1 && code <= WeaponKindCount ? WeaponNames[static_cast<std::size_t>(code - 1)] : std::string_view{};
}

// Position p in this list is weapon code p + 1, which is how applyWeaponChoice turns a list
// position into a code.
const std::array<std::string_view, WeaponKindCount>& weaponListTexts()
{
    return WeaponNames;
}

std::array<Byte, WeaponSlot::WpnAttrLength> weaponSlotBytes(int code)
{
    // Throws for code 0 and for 40 and up before any caller can write the bytes; code 14 returns
    // the fourteenth row.
    if (code < 1 || code > WeaponKindCount)
        throw std::out_of_range("weapon code without a slot-bytes row");
    return WeaponSlotBytes[static_cast<std::size_t>(code - 1)];
}

// Position n holds the name of device bit n, so the list and the record share one numbering.
const std::array<std::string_view, DeviceNameCount>& deviceNames()
{
    return DeviceNames;
}

std::string_view deviceName(int bit)
{
    // Bit 39 is a DeviceSet bit but has no name, so it throws here, as negative bits do.
    if (bit < 0 || bit >= DeviceNameCount)
        throw std::out_of_range("device bit without a name");
    return DeviceNames[static_cast<std::size_t>(bit)];
}

}  // namespace shipdesign
