#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzzing {

// One input end to end on real files: a folder shaped by the input, a game of the input's
// length and bytes, opened and saved through the editor. A game that loads saves as itself
// plus CR LF into the one slot-10 file, or the save is refused with a message; nothing else
// in the folder changes, and a game that cannot load is refused with a message.
void runLoadSaveCase(const std::uint8_t* data, std::size_t size);

}  // namespace fuzzing
