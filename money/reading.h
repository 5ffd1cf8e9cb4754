#pragma once

#include <string_view>

#include "money/fixed.h"

namespace nomorika {

// Digits with grouping commas only between digits: "1,234", "12,3", "7".
bool isGroupedDigits(std::string_view text);
// Digits only, at least one.
bool isDigits(std::string_view text);

// A decimal text: grouped digits, optionally followed by "." and digits, with
// at least one digit in all (".5" and "12." are read). Digits beyond the
// fourth decimal round to the nearest ten-thousandth, a half away from zero.
// Anything else, or a value out of range, is invalid.
Money fromText(std::string_view text);

// The term field's text, digits only, as whole years; anything else, or more
// than a 32-bit integer holds, is invalid.
Money termValue(std::string_view text);

// The rate field's per-cent text as an exact fraction: digits with at most
// one "." and at least one digit; anything else is invalid.
Rate rateFraction(std::string_view text);

}  // namespace nomorika
