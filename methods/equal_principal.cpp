#include <cmath>
#include <limits>

#include "methods/equal_principal_total.h"
#include "methods/methods.h"
#include "methods/outcome.h"

namespace nomorika {
namespace {

// A month's interest on what is still owed, to four decimals: a double step
// between two exact amounts.
Money monthsInterest(Money owed, Rate rate) { return fromDouble(toDouble(times(owed, rate)) / 12.0); }

// Every month's payment formed as the first and last are, and added up month
// by month: the way for the loans the running total below does not cover.
Money totalAddedMonthByMonth(Money principal, Money instalment, Rate rate, int lastIndex) {
  Money total{};
  for (int i = 0; i <= lastIndex; ++i) {
    Money owed = principal - timesInt(static_cast<std::int16_t>(i), instalment);
    total = total + (monthsInterest(owed, rate) + instalment);
  }
  return total;
}

}  // namespace

// The sum of totalAddedMonthByMonth, to the bit, without a product or a
// branch on the data per month. What is owed falls by the instalment each
// month, so owed × rate is kept as a quotient and a remainder of the rate's
// scale and the instalment's share is taken off both; the double steps are
// those of toDouble and fromDouble for the counts that can occur here. Loans
// it cannot cover (owed below zero in the last months, or products beyond a
// double's integers) take the month-by-month way.
Money detail::equalPrincipalTotal(Money principal, Money instalment, Rate rate, int lastIndex) {
  constexpr std::int64_t scale = Rate::scale;
  constexpr Int128 exactInDouble = Int128{1} << 53;
  std::int64_t owed = principal.count(), step = instalment.count(), r = rate.count();
  bool covered = r >= 0 && Int128{step} * lastIndex <= owed && Int128{owed} * r < exactInDouble * scale;
  if (!covered) return totalAddedMonthByMonth(principal, instalment, rate, lastIndex);

  Int128 product = Int128{owed} * r, stepProduct = Int128{step} * r;
  auto quotient = static_cast<std::int64_t>(product / scale), remainder = static_cast<std::int64_t>(product % scale);
  auto stepQuotient = static_cast<std::int64_t>(stepProduct / scale);
  auto stepRemainder = static_cast<std::int64_t>(stepProduct % scale);
  Int128 total = 0;
  for (int i = 0; i <= lastIndex; ++i) {
    std::int64_t interestProduct = quotient + (2 * remainder >= scale);  // times(): a half up
    double interest = static_cast<double>(interestProduct) / static_cast<double>(Money::scale) / 12.0;
    double scaled = interest * static_cast<double>(Money::scale);
    auto count = static_cast<std::int64_t>(scaled);  // the floor: scaled is at least 0
    double fraction = scaled - static_cast<double>(count);
    count += (fraction > 0.5) | ((fraction == 0.5) & (count & 1));  // fromDouble(): a half to even
    total += count + step;

    remainder -= stepRemainder;
    std::int64_t borrow = remainder < 0;
    remainder += borrow * scale;
    quotient -= stepQuotient + borrow;
  }
  if (total > std::numeric_limits<std::int64_t>::max()) return Money::invalid();
  return Money::fromCount(static_cast<std::int64_t>(total));
}

Outcome calcEqualPrincipal(std::string_view amount, std::string_view term, std::string_view rate) {
  auto in = readLoanInputs(amount, "", term, rate);  // no bonus share on this page
  if (!in) return Rejected;
  Money principal = in->monthlyPart;
  Money months = timesInt(12, in->years);
  auto lastIndex = toInt16(months - fromInteger(1));
  if (!lastIndex) return Rejected;
  Money instalment = fromDouble(toDouble(principal) / toDouble(months));

  // Month i repays the instalment plus a month's interest on what is still
  // owed after i instalments, the interest rounded to four decimals.
  auto payment = [&](std::int16_t i) {
    return monthsInterest(principal - timesInt(i, instalment), in->rate) + instalment;
  };
  return detail::resultTexts(payment(0), payment(*lastIndex),
                             detail::equalPrincipalTotal(principal, instalment, in->rate, *lastIndex));
}

}  // namespace nomorika
