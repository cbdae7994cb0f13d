/*
 * Builds ship buffers for tests and compares them. A buffer is first made of one filler byte, and
 * then single bytes are written at a record position plus an offset. Changes maps record offsets
 * to values, and withChanges applies them to its own copy of the buffer, leaving the caller's
 * string as it was. firstDifference reports where two buffers part. The QString helpers read bytes
 * as Latin-1, so each byte becomes exactly one character.
 */
#pragma once

#include "ShipDesignRecord.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// Ship data for tests: 97,000 bytes of one filler value, with single bytes planted.
namespace designbytes {

using shipdesign::Byte;
using shipdesign::RecordOffset;

inline constexpr Byte Filler = 0xEE;

[[nodiscard]] inline std::string filledShips(Byte filler = Filler)
{
    return std::string(savedgame::ShipsLength, static_cast<char>(filler));
}

inline void plant(std::string& ships, std::size_t shipPos, RecordOffset offset, Byte value)
{
    // at() throws std::out_of_range when shipPos plus offset lies past the end, instead of writing
    // outside the buffer.
    ships.at(shipPos + offset) = static_cast<char>(value);
}

inline void plantText(std::string& ships, std::size_t at, std::string_view text)
{
    // The buffer keeps its length when the text fits before the end; an at past the end throws
    // std::out_of_range.
    ships.replace(at, text.size(), text);
}

// record offset -> value
using Changes = QMap<int, int>;

[[nodiscard]] inline std::string withChanges(std::string ships, std::size_t shipPos, const Changes& changes)
{
    // Keys must fit RecordOffset and values must fit Byte, because both are narrowed by the casts
    // below.
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        plant(ships, shipPos, static_cast<RecordOffset>(it.key()), static_cast<Byte>(it.value()));
    return ships;
}

// -1 when equal, so a failed comparison names the first offset that differs.
[[nodiscard]] inline qsizetype firstDifference(const std::string& a, const std::string& b)
{
    const auto mismatch = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    // When one string is a prefix of the other, the length of the shorter one is returned, so a
    // length difference also counts.
    if (mismatch.first == a.end() && mismatch.second == b.end())
        return -1;
    return mismatch.first - a.begin();
}

[[nodiscard]] inline QString toQString(std::string_view text)
{
    // The explicit size keeps embedded zero bytes that a terminator-based conversion would stop
    // at.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename Texts> [[nodiscard]] QStringList toQStringList(const Texts& texts)
{
    QStringList list;
    for (const std::string_view text : texts)
        list.append(toQString(text));
    return list;
}

}  // namespace designbytes
