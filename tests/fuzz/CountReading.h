#pragma once

#include <QString>

#include <optional>

namespace fuzzing {

// The count a typed answer must store, read the way a user would expect it: the leading
// decimal number (sign, digits, a point and digits; no exponent) as a double, then below 1
// becomes 1, above 99 becomes 99, and a half rounds to the even neighbour. Leading blanks
// and tabs are skipped; an answer of nothing but blanks, or Cancel, stores nothing.
[[nodiscard]] std::optional<int> expectedCount(const QString& answer);

}  // namespace fuzzing
