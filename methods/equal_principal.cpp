#include "methods/methods.h"
#include "methods/outcome.h"

namespace nomorika {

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
    Money owed = principal - timesInt(i, instalment);
    return fromDouble(toDouble(times(owed, in->rate)) / 12.0) + instalment;
  };
  Money total{};
  for (int i = 0; i <= *lastIndex; ++i) total = total + payment(static_cast<std::int16_t>(i));
  return detail::resultTexts(payment(0), payment(*lastIndex), total);
}

}  // namespace nomorika
