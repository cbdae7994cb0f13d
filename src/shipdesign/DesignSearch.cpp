/*
 * Finds the byte offset of a design name in the ship data, starting from a 1-based position.
 */
#include "DesignSearch.h"

namespace shipdesign {

std::optional<std::size_t> FindDesign(std::string_view gameShips, std::string_view name, std::size_t start)
{
    if (name.empty())
        return std::nullopt;
    // Start 0 and start 1 both search from offset 0.
    const std::size_t from = start > 0 ? start - 1 : 0;
    const std::size_t found = gameShips.find(name, from);
    if (found == std::string_view::npos)
        return std::nullopt;
    return found;
}

}  // namespace shipdesign
