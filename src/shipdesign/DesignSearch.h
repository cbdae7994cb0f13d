#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace shipdesign {

// The 0-based offset of the first exact occurrence of name in gameShips that starts at
// or after the 1-based position start; nothing when there is none.
[[nodiscard]] std::optional<std::size_t> FindDesign(std::string_view gameShips, std::string_view name,
                                                    std::size_t start);

}  // namespace shipdesign
