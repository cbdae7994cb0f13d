/*
 * Cuts a saved game's bytes into four pieces at fixed lengths, and gives them back in the same
 * order for saving.
 */
#include "GameImage.h"

#include <stdexcept>

namespace savedgame {

namespace {

// The explicit length of 2 keeps the view to exactly CR and LF.
constexpr std::string_view LineEnd{"\r\n", 2};

}  // namespace

std::array<std::string*, PieceCount> piecesInFileOrder(GameImage& image)
{
    return {&image.GameHead, &image.GameCredits, &image.GameShips, &image.GameTail};
}

std::array<std::size_t, PieceCount> pieceLengths(std::size_t fileSize)
{
    // The tail takes the rest: a 300,000-byte file leaves 300000 - 206124 = 93876 bytes for it.
    return {HeadLength, CreditsLength, ShipsLength, fileSize - FixedPiecesLength};
}

bool splitIntoPieces(std::string_view fileBytes, GameImage& image)
{
    // Checked first, because for a shorter file the subtraction in pieceLengths would wrap around.
    if (fileBytes.size() < FixedPiecesLength)
        return false;
    const auto pieces = piecesInFileOrder(image);
    const auto lengths = pieceLengths(fileBytes.size());
    std::size_t offset = 0;
    for (std::size_t i = 0; i < PieceCount; ++i) {
        pieces[i]->assign(fileBytes.substr(offset, lengths[i]));
        offset += lengths[i];
    }
    return true;
}

std::array<std::string_view, PieceCount + 1> savedParts(const GameImage& image)
{
    // LineEnd follows the tail, so every save adds CR LF after the four pieces.
    return {image.GameHead, image.GameCredits, image.GameShips, image.GameTail, LineEnd};
}

Byte byteAt(const std::string& piece, std::size_t offset)
{
    return static_cast<Byte>(piece.at(offset));
}

void setByte(std::string& piece, std::size_t offset, Byte value)
{
    piece.at(offset) = static_cast<char>(value);
}

}  // namespace savedgame
