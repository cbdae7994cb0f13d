#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

// The user types text; the game stores Windows-1252 bytes. The fuzzer turns bytes of the
// game into typed names and predicts what a search for a typed name must find, so it keeps
// its own copy of the code page rather than trusting the editor's.
namespace fuzzing {

[[nodiscard]] QString typedText(std::string_view gameBytes);
// Nothing when a character has no byte in the code page.
[[nodiscard]] std::optional<std::string> storedBytes(const QString& typed);

}  // namespace fuzzing
