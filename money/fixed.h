#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>

namespace nomorika {

// GCC's and Clang's 128-bit integer, chosen on purpose: products of two
// counts need it. __extension__ keeps -Wpedantic quiet about it.
__extension__ typedef __int128 Int128;

inline constexpr std::int64_t powerOfTen(int exponent) {
  std::int64_t result = 1;
  for (int i = 0; i < exponent; ++i) result *= 10;
  return result;
}

// A signed decimal with a fixed number of places, held as a 64-bit count of
// its smallest unit. Results that leave the range do not wrap: they become the
// invalid value, which every operation passes on, as a NaN does, so a
// calculation checks validity once, at its end.
template <int Places>
class Fixed {
 public:
  static constexpr int places = Places;
  static constexpr std::int64_t scale = powerOfTen(Places);

  constexpr Fixed() = default;

  // The lowest count stands for the invalid value; this keeps the valid range
  // symmetric, so negating a valid value never overflows.
  static constexpr Fixed fromCount(std::int64_t count) { return Fixed{count}; }
  static constexpr Fixed invalid() { return Fixed{invalidCount}; }

  constexpr std::int64_t count() const { return count_; }
  constexpr bool isValid() const { return count_ != invalidCount; }

  // Order of the counts; the invalid value sorts below every valid one.
  friend constexpr auto operator<=>(Fixed, Fixed) = default;

 private:
  static constexpr std::int64_t invalidCount = std::numeric_limits<std::int64_t>::min();
  constexpr explicit Fixed(std::int64_t count) : count_{count} {}
  std::int64_t count_ = 0;
};

// Every amount, term and period count: yen with four decimal places.
using Money = Fixed<4>;
// A rate as a fraction with eight decimal places: exact for any per-cent
// figure of up to six decimals, so a typed 0.475 % is 0.00475, not 0.0048.
using Rate = Fixed<8>;

namespace detail {
// round(a × b / Scale) of magnitudes, a half up, without a 128-bit division
// (a slow library call). With a = a1·Scale + a0 and b = b1·Scale + b0 the
// quotient is a·b1 + a1·b0 + a0·b0 / Scale, and only a0·b0, below Scale², is
// divided, in 64 bits.
template <std::int64_t Scale>
constexpr Int128 roundedScaledProduct(std::uint64_t a, std::uint64_t b) {
  static_assert(Scale <= 1'000'000'000, "a0 * b0 must fit in 64 bits");
  constexpr auto scale = static_cast<std::uint64_t>(Scale);
  std::uint64_t low = (a % scale) * (b % scale);
  std::uint64_t lowQuotient = low / scale + (low % scale >= scale - low % scale ? 1 : 0);
  return Int128{a} * (b / scale) + Int128{a / scale} * (b % scale) + lowQuotient;
}

constexpr std::uint64_t magnitude(std::int64_t value) {
  return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

template <int Places>
constexpr Fixed<Places> fromWideCount(Int128 count) {
  constexpr Int128 limit = std::numeric_limits<std::int64_t>::max();
  if (count > limit || count < -limit) return Fixed<Places>::invalid();
  return Fixed<Places>::fromCount(static_cast<std::int64_t>(count));
}
}  // namespace detail

constexpr Money fromInteger(std::int32_t k) { return Money::fromCount(std::int64_t{k} * Money::scale); }

template <int P>
constexpr Fixed<P> plus(Fixed<P> a, Fixed<P> b) {
  if (!a.isValid() || !b.isValid()) return Fixed<P>::invalid();
  return detail::fromWideCount<P>(Int128{a.count()} + b.count());
}

template <int P>
constexpr Fixed<P> minus(Fixed<P> a, Fixed<P> b) {
  if (!a.isValid() || !b.isValid()) return Fixed<P>::invalid();
  return detail::fromWideCount<P>(Int128{a.count()} - b.count());
}

// The exact product rounded to a ten-thousandth, a half away from zero. The
// product of two counts can pass 2^63 (a ten-digit bonus payment times 99
// years does), so it is formed in 128 bits before the division.
template <int P>
constexpr Money times(Money a, Fixed<P> b) {
  if (!a.isValid() || !b.isValid()) return Money::invalid();
  Int128 quotient =
      detail::roundedScaledProduct<Fixed<P>::scale>(detail::magnitude(a.count()), detail::magnitude(b.count()));
  bool negative = (a.count() < 0) != (b.count() < 0);
  return detail::fromWideCount<Money::places>(negative ? -quotient : quotient);
}

constexpr Money timesInt(std::int16_t k, Money a) {
  if (!a.isValid()) return Money::invalid();
  return detail::fromWideCount<Money::places>(Int128{a.count()} * k);
}

constexpr bool isGreater(Money a, Money b) { return a.count() > b.count(); }

constexpr Money operator+(Money a, Money b) { return plus(a, b); }
constexpr Money operator-(Money a, Money b) { return minus(a, b); }

// The nearest double to count / scale, from one correctly rounded division.
double toDouble(Money value);
double toDouble(Rate value);

// Scales x by 10,000 in one double multiplication, then rounds the product to
// the nearest count, an exact half to the even one. Not finite or out of
// range: invalid.
Money fromDouble(double x);

// The value as a 16-bit integer; invalid, fractional or out of range: nothing.
std::optional<std::int16_t> toInt16(Money value);

}  // namespace nomorika
