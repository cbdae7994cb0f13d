#pragma once

#include <QString>

#include <cstddef>
#include <string>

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

// The whole saved game in memory, one char per file byte, nothing translated.
struct GameImage {
    std::string GameHead;
    std::string GameCredits;
    std::string GameShips;
    std::string GameTail;
};

// 0-based access inside one piece. Out-of-range offsets throw std::out_of_range:
// a caller that strays past a piece must fail loudly, never write elsewhere.
[[nodiscard]] Byte byteAt(const std::string& piece, std::size_t offset);
void setByte(std::string& piece, std::size_t offset, Byte value);

// NotAFile: a folder, a pipe or a device, which could block the read or never end it.
enum class LoadProblem { None, CannotOpen, NotAFile, CannotRead, TooShort };

struct LoadResult {
    GameImage image;              // all four pieces empty unless problem is None
    LoadProblem problem = LoadProblem::None;
    qint64 fileSize = 0;          // bytes found, for the TooShort message
    QString systemReason;         // the platform's words for CannotOpen / CannotRead
};

// Reads the whole file once; a file shorter than the three fixed pieces loads nothing.
[[nodiscard]] LoadResult loadGameImage(const QString& path);

struct SaveResult {
    bool saved = false;
    QString systemReason;         // why not, when saved is false
};

// Writes the four pieces back to back, then CR LF, atomically: the file at path is
// either the complete new image or exactly what it was before.
[[nodiscard]] SaveResult writeGameImage(const GameImage& image, const QString& path);

}  // namespace savedgame
