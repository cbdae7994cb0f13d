#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace savedgame {

using Byte = unsigned char;

// The file is cut at fixed offsets so the credits and the ship designs can be
// addressed inside pieces of their own; the tail is whatever follows.
inline constexpr std::size_t HeadLength = 109120;
inline constexpr std::size_t CreditsLength = 4;
inline constexpr std::size_t ShipsLength = 97000;
inline constexpr std::size_t CreditsFileOffset = HeadLength;
inline constexpr std::size_t ShipsFileOffset = HeadLength + CreditsLength;
inline constexpr std::size_t FixedPiecesLength = HeadLength + CreditsLength + ShipsLength;

// Saved games are a few hundred KB; anything far above is not one, and is refused before
// it is read rather than allowed to exhaust memory.
inline constexpr std::size_t MaxGameFileSize = std::size_t(64) * 1024 * 1024;

// The whole saved game in memory, one char per file byte, nothing translated.
struct GameImage {
    std::string GameHead;
    std::string GameCredits;
    std::string GameShips;
    std::string GameTail;
};

inline constexpr std::size_t PieceCount = 4;

// The pieces in file order, with the length each takes from a file of fileSize bytes
// (at least FixedPiecesLength).
[[nodiscard]] std::array<std::string*, PieceCount> piecesInFileOrder(GameImage& image);
[[nodiscard]] std::array<std::size_t, PieceCount> pieceLengths(std::size_t fileSize);

// Cuts a whole file's bytes into the pieces, reusing their storage. A file shorter than
// the three fixed pieces changes nothing and gives false.
[[nodiscard]] bool splitIntoPieces(std::string_view fileBytes, GameImage& image);

// What a save writes, in order: the four pieces back to back, then CR LF.
[[nodiscard]] std::array<std::string_view, PieceCount + 1> savedParts(const GameImage& image);

// 0-based access inside one piece. Out-of-range offsets throw std::out_of_range:
// a caller that strays past a piece must fail loudly, never write elsewhere.
[[nodiscard]] Byte byteAt(const std::string& piece, std::size_t offset);
void setByte(std::string& piece, std::size_t offset, Byte value);

}  // namespace savedgame
