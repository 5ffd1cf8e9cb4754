/*
 * Turns amounts and field texts into display digits. Both renderPattern overloads reduce their
 * input to a run of digits, and renderDigits then strips leading zeros and groups the rest if the
 * pattern asks for it.
 */
#include "money/pattern.h"

#include <cstdlib>

#include "money/reading.h"

namespace nomorika {

std::string withGrouping(std::string_view digits) {
  std::string out;
  out.reserve(digits.size() + digits.size() / 3);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

namespace {

// Digits without leading zeros through the pattern; no digits left: empty.
std::string renderDigits(std::string_view digits, Pattern pattern) {
  auto first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) return {};
  digits.remove_prefix(first);
  return pattern.groupsDigits() ? withGrouping(digits) : std::string{digits};
}

}  // namespace

std::string renderPattern(Money value, Pattern pattern) {
  if (!value.isValid()) return {};
  std::int64_t count = value.count();
  std::int64_t whole = count / Money::scale;
  // Division truncates towards zero, so the remainder carries the sign. A count of 15000 gives 1
  // with remainder 5000, which doubled reaches the scale and makes 2; -15000 makes -2.
  if (std::llabs(count % Money::scale) * 2 >= Money::scale) whole += count < 0 ? -1 : 1;
  std::string digits = std::to_string(whole < 0 ? -whole : whole);
  std::string shown = renderDigits(digits, pattern);
  // The sign follows the rounded figure, so -0.4 shows as empty, not "-".
  return whole < 0 ? "-" + shown : shown;
}

std::string renderPattern(std::string_view fieldText, Pattern pattern) {
  if (fieldText.empty()) return {};
  if (!isGroupedDigits(fieldText)) return std::string{fieldText};
  std::string digits;
  for (char c : fieldText) {
    if (c != ',') digits += c;
  }
  return renderDigits(digits, pattern);
}

}  // namespace nomorika
