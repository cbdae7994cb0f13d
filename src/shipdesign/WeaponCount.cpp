/*
 * Turns a typed answer into a weapon count and writes it into both count bytes of a slot.
 * readWeaponCount skips leading blanks, then reads an optional sign, whole digits and fraction
 * digits, and ignores whatever follows. The digits are never converted in full, so an answer of
 * any length gives a count from 1 to 99.
 */
#include "WeaponCount.h"

#include "RecordBytes.h"

#include <stdexcept>

namespace shipdesign {

namespace {

// The decimal number an answer begins with, kept as its digit runs: a count only needs
// its whole part and how its fraction rounds, so no answer can overflow a conversion.
struct LeadingNumber {
    bool negative = false;
    std::string_view wholeDigits;
    std::string_view fractionDigits;
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view takeDigits(std::string_view& text)
{
    // Splits off the leading digits and moves text past them; text with no leading digit gives an
    // empty view.
    std::size_t length = 0;
    while (length < text.size() && isDigit(text[length]))
        ++length;
    const std::string_view digits = text.substr(0, length);
    text.remove_prefix(length);
    return digits;
}

LeadingNumber readLeadingNumber(std::string_view text)
{
    LeadingNumber number;
    // Example: "+12.5x" gives whole 12 and fraction 5 and leaves x unread.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        number.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    number.wholeDigits = takeDigits(text);
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        number.fractionDigits = takeDigits(text);
    }
    return number;
}

// Whether whole.fraction rounds up to whole + 1; an exact half goes to the even neighbour.
bool fractionRoundsUp(std::string_view fractionDigits, int whole)
{
    if (fractionDigits.empty() || fractionDigits.front() < '5')
        return false;
    if (fractionDigits.front() > '5')
        return true;
    if (fractionDigits.substr(1).find_first_not_of('0') != std::string_view::npos)
        return true;
    // Exactly half: 2.5 stays 2, while 3.5 becomes 4.
    return whole % 2 != 0;
}

int clampedRoundedCount(const LeadingNumber& number)
{
    // Any negative answer, even -0, gives the minimum.
    if (number.negative)
        return MinimumWeaponCount;
    std::string_view whole = number.wholeDigits;
    const std::size_t firstSignificant = whole.find_first_not_of('0');
    whole.remove_prefix(firstSignificant == std::string_view::npos ? whole.size() : firstSignificant);
    // Once leading zeros are removed, three or more digits mean at least 100, so 00150 gives 99.
    if (whole.size() > 2)
        return MaximumWeaponCount;

    int wholeValue = 0;
    for (const char digit : whole)
        wholeValue = wholeValue * 10 + (digit - '0');
    // Rounding is skipped below the minimum and at the maximum: 0.7 gives 1 and 99.9 gives 99. An
    // answer with no whole digits, such as .6 or abc, counts as 0 and gives 1.
    if (wholeValue < MinimumWeaponCount)
        return MinimumWeaponCount;
    if (wholeValue >= MaximumWeaponCount)
        return MaximumWeaponCount;
    return wholeValue + (fractionRoundsUp(number.fractionDigits, wholeValue) ? 1 : 0);
}

}  // namespace

std::optional<int> readWeaponCount(std::string_view answer)
{
    std::size_t firstNonBlank = 0;
    while (firstNonBlank < answer.size() && isBlank(answer[firstNonBlank]))
        ++firstNonBlank;
    // Only spaces and tabs count as blank, so an all-blank answer is treated like an empty one.
    if (firstNonBlank == answer.size())
        return std::nullopt;
    return clampedRoundedCount(readLeadingNumber(answer.substr(firstNonBlank)));
}

void applyWeaponCount(std::string& gameShips, std::size_t shipPos, int slot, int count)
{
    if (slot < 1 || slot > WeaponSlotCount)
        throw std::out_of_range("weapon slot outside 1 to 8");
    if (count < MinimumWeaponCount || count > MaximumWeaponCount)
        throw std::out_of_range("weapon count outside 1 to 99");
    requireRecordInside(gameShips, shipPos);

    const RecordOffset start = weaponSlotStart(slot);
    // The count and its copy are written with the same value, and only after all checks have
    // passed.
    setRecordByte(gameShips, shipPos, start + WeaponSlot::WpnQty, static_cast<Byte>(count));
    setRecordByte(gameShips, shipPos, start + WeaponSlot::WpnQtyCopy, static_cast<Byte>(count));
}

}  // namespace shipdesign
