#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzzing {

// One input end to end: load the game it encodes, play its script against the model, then
// compare what a save would write. Aborts on the first broken rule, so both the fuzzer and
// the replay see a crash.
void runEditorCase(const std::uint8_t* data, std::size_t size);

}  // namespace fuzzing
