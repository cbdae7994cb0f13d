#pragma once

#include "GameImage.h"

#include <array>
#include <cstdint>
#include <string>

namespace savedgame {

struct CreditAmount {
    const char* text;  // as the credit list shows it, "5,000"
    std::uint32_t value;  // 5,000 x 2^k
};

// The nine amounts the credit list offers, list position k = row k.
extern const std::array<CreditAmount, 9> CreditAmounts;

// Unsigned 24-bit little-endian value of characters 1 to 3; the fourth byte is not part of it.
[[nodiscard]] std::uint32_t decodeCredits(const std::string& gameCredits);

// Writes row k's three bytes into characters 1 to 3; any other k writes nothing.
// Returns whether anything was written.
bool applyCreditAmount(std::string& gameCredits, int k);

}  // namespace savedgame
