#include <bit>
#include <cmath>

#include "money/fixed.h"

namespace nomorika {
namespace {

constexpr std::int64_t exactInDouble = std::int64_t{1} << 53;

// |value * scale - count| scaled by 2^shift; exact in 128 bits for the
// doubles near count / scale that the caller passes.
template <int P>
Int128 scaledError(double value, std::int64_t count, int shift) {
  auto scaledValue = static_cast<std::int64_t>(std::ldexp(value, shift));
  Int128 error = Int128{scaledValue} * Fixed<P>::scale - (Int128{count} << shift);
  return error < 0 ? -error : error;
}

template <int P>
double nearestDouble(Fixed<P> value) {
  if (!value.isValid()) return std::nan("");
  std::int64_t count = value.count();
  double estimate = static_cast<double>(count) / static_cast<double>(Fixed<P>::scale);
  if (count <= exactInDouble && count >= -exactInDouble) return estimate;  // one rounding only

  // A count beyond 2^53 was rounded once on its way into a double, so the
  // estimate may be one step off: pick the nearest of it and its neighbours,
  // compared exactly. Near such a quotient every double is a multiple of
  // 2^-shift, so the scaled values are integers.
  int exponent = 0;
  std::frexp(estimate, &exponent);
  int shift = 53 - exponent + 1;
  if (shift < 0) shift = 0;
  double best = estimate;
  for (double candidate : {std::nextafter(estimate, -INFINITY), std::nextafter(estimate, INFINITY)}) {
    Int128 error = scaledError<P>(candidate, count, shift);
    Int128 bestError = scaledError<P>(best, count, shift);
    bool evenOnTie = error == bestError && (std::bit_cast<std::uint64_t>(candidate) & 1U) == 0;
    if (error < bestError || evenOnTie) best = candidate;
  }
  return best;
}

}  // namespace

double toDouble(Money value) { return nearestDouble(value); }
double toDouble(Rate value) { return nearestDouble(value); }

Money fromDouble(double x) {
  double scaled = x * static_cast<double>(Money::scale);
  if (!std::isfinite(scaled)) return Money::invalid();
  double floor = std::floor(scaled);
  constexpr double limit = 9223372036854775808.0;  // 2^63
  if (!(floor < limit && floor > -limit)) return Money::invalid();
  auto count = static_cast<std::int64_t>(floor);
  double fraction = scaled - floor;  // exact
  bool up = fraction > 0.5 || (fraction == 0.5 && count % 2 != 0);
  if (up && count == std::numeric_limits<std::int64_t>::max()) return Money::invalid();
  return Money::fromCount(up ? count + 1 : count);
}

std::optional<std::int16_t> toInt16(Money value) {
  if (!value.isValid() || value.count() % Money::scale != 0) return std::nullopt;
  std::int64_t whole = value.count() / Money::scale;
  if (whole < std::numeric_limits<std::int16_t>::min() || whole > std::numeric_limits<std::int16_t>::max())
    return std::nullopt;
  return static_cast<std::int16_t>(whole);
}

}  // namespace nomorika
