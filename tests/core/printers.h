/*
 * Lets a failed GoogleTest assertion show a Fixed value as a decimal beside its raw count, or as a
 * word when the value is invalid.
 */
#pragma once

#include <cstdlib>
#include <iomanip>
#include <ostream>

#include "money/money.h"

namespace nomorika {

// Shows a failing value as "10.6619 (count 106619)".
template <int P>
void PrintTo(Fixed<P> value, std::ostream* os) {
  if (!value.isValid()) {
    *os << "invalid";
    return;
  }
  std::int64_t count = value.count();
  // Negating after the cast to unsigned keeps the lowest 64-bit count from overflowing.
  std::uint64_t magnitude = count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
  auto scale = static_cast<std::uint64_t>(Fixed<P>::scale);
  *os << (count < 0 ? "-" : "") << magnitude / scale << '.' << std::setw(P) << std::setfill('0') << magnitude % scale
      << " (count " << count << ")";
}

}  // namespace nomorika
