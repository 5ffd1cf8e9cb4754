/*
 * Parses field texts into fixed-point values without going through floating point. splitDecimal
 * checks the characters and cuts the text at the point, then decimalCount builds the integer count
 * that becomes a Money or a Rate. Failures travel as nullopt between the helpers and leave as the
 * invalid value.
 */
#include "money/reading.h"

#include <algorithm>
#include <limits>

namespace nomorika {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The value of integer and fraction digits as a count with `places` decimals,
// rounded a half away from zero; nullopt when it passes 64 bits.
std::optional<std::int64_t> decimalCount(std::string_view integerDigits, std::string_view fractionDigits, int places) {
  constexpr Int128 limit = std::numeric_limits<std::int64_t>::max();
  Int128 count = 0;
  auto append = [&](char digit) {
    count = count * 10 + (digit - '0');
    // Checking after each digit keeps the count within 64 bits before the next multiplication, so
    // the 128-bit value cannot overflow however long the text is.
    return count <= limit;
  };
  for (char c : integerDigits) {
    if (c != ',' && !append(c)) return std::nullopt;
  }
  // Missing places are filled with zeros: "1.5" at four places becomes 15000.
  for (int i = 0; i < places; ++i) {
    char digit = i < static_cast<int>(fractionDigits.size()) ? fractionDigits[i] : '0';
    if (!append(digit)) return std::nullopt;
  }
  // The first digit past the kept places decides the rounding alone: "0.12345" gives 1235. The
  // increment can itself pass the limit, hence the second check.
  if (static_cast<int>(fractionDigits.size()) > places && fractionDigits[places] >= '5') {
    if (++count > limit) return std::nullopt;
  }
  return static_cast<std::int64_t>(count);
}

struct DecimalParts {
  std::string_view integer;
  std::string_view fraction;
};

std::optional<DecimalParts> splitDecimal(std::string_view text, bool commasAllowed) {
  auto point = text.find('.');
  // Without a point, substr(0, npos) takes the whole text as the integer part.
  DecimalParts parts{text.substr(0, point), point == std::string_view::npos ? "" : text.substr(point + 1)};
  bool integerOk = parts.integer.empty() || (commasAllowed ? isGroupedDigits(parts.integer) : isDigits(parts.integer));
  bool fractionOk = parts.fraction.empty() || isDigits(parts.fraction);
  bool hasDigit = !parts.integer.empty() || !parts.fraction.empty();
  if (!integerOk || !fractionOk || !hasDigit) return std::nullopt;
  return parts;
}

}  // namespace

bool isDigits(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), isDigit); }

bool isGroupedDigits(std::string_view text) {
  return !text.empty() && isDigit(text.front()) && isDigit(text.back()) &&
         std::all_of(text.begin(), text.end(), [](char c) { return isDigit(c) || c == ','; });
}

Money fromText(std::string_view text) {
  auto parts = splitDecimal(text, true);
  if (!parts) return Money::invalid();
  auto count = decimalCount(parts->integer, parts->fraction, Money::places);
  return count ? Money::fromCount(*count) : Money::invalid();
}

Money termValue(std::string_view text) {
  if (!isDigits(text)) return Money::invalid();
  auto years = decimalCount(text, "", 0);
  // The range is checked before the cast below, which would otherwise change a larger number.
  if (!years || *years > std::numeric_limits<std::int32_t>::max()) return Money::invalid();
  return fromInteger(static_cast<std::int32_t>(*years));
}

Rate rateFraction(std::string_view text) {
  auto parts = splitDecimal(text, false);
  if (!parts) return Rate::invalid();
  // A per-cent figure with six decimals has the same count as its fraction
  // with eight.
  auto count = decimalCount(parts->integer, parts->fraction, Rate::places - 2);
  return count ? Rate::fromCount(*count) : Rate::invalid();
}

}  // namespace nomorika
