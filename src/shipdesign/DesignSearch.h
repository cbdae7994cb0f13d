#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace shipdesign {

// The 0-based offset of the first exact occurrence of name in gameShips that starts at
// or after the 1-based position start; nothing when there is none.
[[nodiscard]] std::optional<std::size_t> FindDesign(std::string_view gameShips, std::string_view name,
                                                    std::size_t start);

// The next design of a name is looked for from this many bytes after the shown one's first name byte.
inline constexpr std::size_t NextDesignDistance = 95;

// FindDesign's 1-based start for the design after the one at shipPos.
[[nodiscard]] constexpr std::size_t nextDesignStart(std::size_t shipPos)
{
    return shipPos + NextDesignDistance + 1;
}

}  // namespace shipdesign
