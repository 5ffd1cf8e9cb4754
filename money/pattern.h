#pragma once

#include <string>
#include <string_view>

#include "money/fixed.h"

namespace nomorika {

// A digit pattern: "#" shows a digit or nothing, a "," turns on grouping by
// threes. There are no fraction places and no "0" places, so zero shows as
// the empty text.
struct Pattern {
  std::string_view literal;
  constexpr bool groupsDigits() const { return literal.find(',') != std::string_view::npos; }
};

inline constexpr Pattern resultPattern{"###,###,###,###"};
inline constexpr Pattern amountFieldPattern{"#,###,###,###"};
inline constexpr Pattern termFieldPattern{"##"};

// Digits with a comma between each group of three from the right: "1234" →
// "1,234"; the digits are taken as they are, leading zeros included.
std::string withGrouping(std::string_view digits);

// The value rounded to whole yen, a half away from zero, and written through
// the pattern; every digit is shown, even beyond the pattern's places. The
// invalid value renders as the empty text.
std::string renderPattern(Money value, Pattern pattern);

// A field text of grouped digits re-rendered ("12,3" → "123", "05" → "5",
// "0" → ""); any other text comes back unchanged.
std::string renderPattern(std::string_view fieldText, Pattern pattern);

}  // namespace nomorika
