#pragma once

#include <QString>

#include <optional>
#include <string>

namespace savedgame {

// The game stores names as Windows-1252 bytes. A text with a character that has no byte
// there cannot occur in a saved game, so it has no encoding.
[[nodiscard]] std::optional<std::string> toGameText(const QString& text);

}  // namespace savedgame
