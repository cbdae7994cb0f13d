/*
 * Converts between game bytes and typed text with one code page. Bytes below 0x80 and from 0xA0 up
 * keep their value as the code unit, and bytes 0x80 to 0x9F go through HighBytes. storedBytes
 * reverses typedText by searching the same table, whose entries differ from each other. Any text
 * from typedText therefore maps back to its original bytes.
 */
#include "TypedNames.h"

#include <array>
#include <cstddef>

namespace fuzzing {

namespace {

// Bytes 0x80 to 0x9F; the five the code page leaves out read as the C1 controls, as on Windows.
constexpr std::array<char16_t, 32> HighBytes = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

}  // namespace

QString typedText(std::string_view gameBytes)
{
    QString text;
    for (const char byte : gameBytes) {
        const auto value = static_cast<unsigned char>(byte);
        text.append(value >= 0x80 && value < 0xA0 ? QChar(HighBytes[value - 0x80u]) : QChar(value));
    }
    return text;
}

// Returns nothing at the first character found neither in the directly mapped ranges nor in
// HighBytes, such as U+0100.
std::optional<std::string> storedBytes(const QString& typed)
{
    std::string bytes;
    for (const QChar character : typed) {
        const char16_t unit = character.unicode();
        if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
            bytes.push_back(static_cast<char>(unit));
            continue;
        }
        std::size_t high = 0;
        while (high < HighBytes.size() && HighBytes[high] != unit)
            ++high;
        if (high == HighBytes.size())
            return std::nullopt;
        bytes.push_back(static_cast<char>(0x80 + high));
    }
    return bytes;
}

}  // namespace fuzzing
