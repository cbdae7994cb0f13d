/*
 * Turns the fuzzer's raw bytes into a script and a whole saved game, then hands the script out
 * byte by byte to the scripted editor. splitInput decodes a three-byte header, cuts the script
 * from the body, and repeats what remains as the game's seed. ScriptReader keeps one position into
 * the script and yields zeros once it runs out.
 */
#include "FuzzInput.h"

#include "HarnessTables.h"

#include <algorithm>

namespace fuzzing {

namespace {

constexpr std::size_t HeaderLength = 3;

}  // namespace

void splitInput(const std::uint8_t* data, std::size_t size, FuzzInput& input)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto headerByte = [&](std::size_t i) { return i < size ? static_cast<std::size_t>(data[i]) : 0u; };
    // Taking the value modulo 2048 caps the script at MaxScriptLength. For example, header bytes
    // 0xFF, 0x0F give 4095, and 4095 % 2048 = 2047.
    const std::size_t scriptLength = (headerByte(0) | (headerByte(1) << 8)) % (MaxScriptLength + 1);
    const std::size_t tailLength = headerByte(2);

    const std::string_view body = bytes.substr(std::min(size, HeaderLength));
    input.script = body.substr(0, scriptLength);
    std::string_view seed = body.substr(std::min(body.size(), scriptLength));
    // An empty input still needs a non-empty seed, or the doubling loop below would append nothing
    // forever.
    if (seed.empty())
        seed = bytes.empty() ? std::string_view("\0", 1) : bytes;

    const std::size_t gameLength = std::max(table::WholeGameLength + tailLength, seed.size());
    // Doubling what is there keeps the seed's period with a few copies, not one per seed.
    input.game.assign(seed.substr(0, gameLength));
    // Example: a 10-byte seed with gameLength 25 grows 10, then 20, then 25.
    while (input.game.size() < gameLength)
        input.game.append(input.game, 0, std::min(input.game.size(), gameLength - input.game.size()));
}

ScriptReader::ScriptReader(std::string_view script)
    : script_(script)
{
}

bool ScriptReader::atEnd() const
{
    return position_ >= script_.size();
}

std::uint8_t ScriptReader::next()
{
    // Past the end it returns 0 without moving position_.
    return atEnd() ? 0 : static_cast<std::uint8_t>(script_[position_++]);
}

std::uint32_t ScriptReader::next24()
{
    const std::uint32_t low = next();
    const std::uint32_t middle = next();
    const std::uint32_t high = next();
    return low | (middle << 8) | (high << 16);
}

std::string_view ScriptReader::take(std::size_t count)
{
    const std::string_view taken = script_.substr(std::min(position_, script_.size()), count);
    position_ += taken.size();
    return taken;
}

}  // namespace fuzzing
