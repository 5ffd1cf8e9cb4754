#pragma once

#include "money/money.h"

namespace nomorika::detail {

// 元金均等's total: over months i = 0 … lastIndex, a month's interest on
// principal − i × instalment, to four decimals, plus the instalment.
Money equalPrincipalTotal(Money principal, Money instalment, Rate rate, int lastIndex);

}  // namespace nomorika::detail
