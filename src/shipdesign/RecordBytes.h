#pragma once

#include "ShipDesignRecord.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace shipdesign {

// Byte access inside one design's record, for this library's own use. Callers check
// requireRecordInside first, so an edit changes all its bytes or none.

inline void requireRecordInside(std::string_view gameShips, std::size_t shipPos)
{
    if (!recordFits(gameShips.size(), shipPos))
        throw std::out_of_range("design record reaches past the ship data");
}

[[nodiscard]] inline Byte recordByte(std::string_view gameShips, std::size_t shipPos, RecordOffset offset)
{
    return static_cast<Byte>(gameShips[shipPos + offset]);
}

inline void setRecordByte(std::string& gameShips, std::size_t shipPos, RecordOffset offset, Byte value)
{
    gameShips[shipPos + offset] = static_cast<char>(value);
}

}  // namespace shipdesign
