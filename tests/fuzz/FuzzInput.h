#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzzing {

// How arbitrary bytes become a saved game plus a script of user actions:
//   bytes 0 and 1   the script's length, little-endian, at most MaxScriptLength
//   byte 2          the length of the game's tail
//   then the script, then the seed of the game.
// The seed (the whole input when nothing is left for it) is repeated up to the three fixed
// pieces plus the tail, so every input is a whole saved game whose ship data holds the
// fuzzer's bytes, planted designs included.
inline constexpr std::size_t MaxScriptLength = 2047;

struct FuzzInput {
    std::string game;  // kept between inputs, so its storage is reused
    std::string_view script;  // a view of the input
};

// Fills input from the fuzzer's bytes, which must outlive input.script.
void splitInput(const std::uint8_t* data, std::size_t size, FuzzInput& input);

// Hands out the script's bytes in order; past its end every byte reads as 0.
class ScriptReader {
public:
    explicit ScriptReader(std::string_view script);

    [[nodiscard]] bool atEnd() const;
    [[nodiscard]] std::uint8_t next();
    // The next three bytes as one little-endian number.
    [[nodiscard]] std::uint32_t next24();
    // Up to count bytes, fewer at the end of the script.
    [[nodiscard]] std::string_view take(std::size_t count);

private:
    std::string_view script_;
    std::size_t position_ = 0;
};

}  // namespace fuzzing
