#pragma once

#include "GameImage.h"

#include <QString>

#include <array>
#include <cstddef>
#include <string>

// Synthetic saved games for tests: deterministic filler that holds no letters, so a
// name occurs only where a test plants it.
namespace synthetic {

using savedgame::Byte;

struct Slot {
    Byte code = 0;
    Byte byte1 = 0xA5;
    Byte qty = 0;
    Byte qtyCopy = 0;
    std::array<Byte, 4> attr{0xB1, 0xB2, 0xB3, 0xB4};
};

struct Design {
    std::string name;  // written from record offset 0, at most 16 bytes
    Byte type = 0;
    Byte offset17 = 0xC7;
    Byte shield = 0;
    Byte drive = 0;
    Byte offset20 = 0xC9;
    Byte computer = 0;
    Byte armor = 0;
    std::array<Byte, 5> devices{};
    std::array<Slot, 8> weaponSlots{};
};

// A whole file: the three fixed pieces plus tailLength bytes of tail.
[[nodiscard]] std::string gameBytes(std::size_t tailLength = 0, unsigned seed = 1);

// Writes design into the ship data (piece offset shipPos) of a whole file's bytes.
void plantDesign(std::string& fileBytes, std::size_t shipPos, const Design& design);

// Writes bytes to dir/fileName and returns the path.
QString writeFile(const QString& dir, const QString& fileName, const std::string& bytes);
[[nodiscard]] std::string readFile(const QString& path);

}  // namespace synthetic
