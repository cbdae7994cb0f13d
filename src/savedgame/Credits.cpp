/*
 * Holds the nine credit amounts and converts between one of them and the three credit bytes of a
 * saved game.
 */
#include "Credits.h"

namespace savedgame {

const std::array<CreditAmount, 9> CreditAmounts{{
    {"5,000", 5000},
    {"10,000", 10000},
    {"20,000", 20000},
    {"40,000", 40000},
    {"80,000", 80000},
    {"160,000", 160000},
    {"320,000", 320000},
    {"640,000", 640000},
    {"1,280,000", 1280000},
}};

std::uint32_t decodeCredits(const std::string& gameCredits)
{
    // The bytes 0x88, 0x13, 0x00 give 136 + 256 x 19 = 5000.
    return byteAt(gameCredits, 0) + 256u * byteAt(gameCredits, 1) + 65536u * byteAt(gameCredits, 2);
}

bool applyCreditAmount(std::string& gameCredits, int k)
{
    if (k < 0 || k >= static_cast<int>(CreditAmounts.size()))
        return false;
    const std::uint32_t value = CreditAmounts[static_cast<std::size_t>(k)].value;
    // The highest row, 1,280,000, is 0x138800, which fits in three bytes; the fourth byte is left
    // as it was.
    setByte(gameCredits, 0, static_cast<Byte>(value & 0xFF));
    setByte(gameCredits, 1, static_cast<Byte>((value >> 8) & 0xFF));
    setByte(gameCredits, 2, static_cast<Byte>((value >> 16) & 0xFF));
    return true;
}

}  // namespace savedgame
