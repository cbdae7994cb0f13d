#include "CountReading.h"

#include <charconv>
#include <cmath>
#include <string>

namespace fuzzing {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

}  // namespace

std::optional<int> expectedCount(const QString& answer)
{
    qsizetype i = 0;
    while (i < answer.size() && (answer[i] == QLatin1Char(' ') || answer[i] == QLatin1Char('\t')))
        ++i;
    if (i == answer.size())
        return std::nullopt;

    bool negative = false;
    if (answer[i] == QLatin1Char('+') || answer[i] == QLatin1Char('-'))
        negative = answer[i++] == QLatin1Char('-');
    std::string number;
    bool digits = false;
    for (; i < answer.size() && isDigit(answer[i]); ++i, digits = true)
        number.push_back(answer[i].toLatin1());
    if (i < answer.size() && answer[i] == QLatin1Char('.')) {
        number.push_back('.');
        for (++i; i < answer.size() && isDigit(answer[i]); ++i, digits = true)
            number.push_back(answer[i].toLatin1());
    }
    // from_chars, unlike strtod, ignores the locale that the application may have set.
    double q = 0;
    if (digits) {
        const std::from_chars_result read =
            std::from_chars(number.data(), number.data() + number.size(), q, std::chars_format::fixed);
        // Too long to hold: huge when a whole digit is not 0, else a tiny fraction.
        if (read.ec == std::errc::result_out_of_range)
            q = number.find_first_of("123456789") < number.find('.') ? HUGE_VAL : 0;
    }
    if (negative)
        q = -q;
    if (q < 1)
        q = 1;
    if (q > 99)
        q = 99;
    // The default rounding mode sends a half to the even neighbour.
    return static_cast<int>(std::nearbyint(q));
}

}  // namespace fuzzing
