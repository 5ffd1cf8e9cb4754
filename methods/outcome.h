#pragma once

#include "methods/methods.h"

namespace nomorika::detail {

// The three figures as result texts, or Rejected when any left the range.
inline Outcome resultTexts(Money first, Money second, Money third) {
  if (!first.isValid() || !second.isValid() || !third.isValid()) return Rejected;
  return ResultTexts{renderPattern(first, resultPattern), renderPattern(second, resultPattern),
                     renderPattern(third, resultPattern)};
}

// Twelve monthly payments and two bonus payments a year over the term.
inline Money totalRepaid(Money monthly, Money bonus, Money years) {
  return timesInt(12, times(monthly, years)) + timesInt(2, times(bonus, years));
}

}  // namespace nomorika::detail
