/*
 * Prices the monthly and bonus parts of a loan separately, at 12 and 2 payments a year, then
 * derives the total from the two payments.
 */
#include "methods/methods.h"
#include "methods/outcome.h"

namespace nomorika {

// Rounded once, at the end.
Money addOnPayment(Money principal, Rate rate, Money years, std::int16_t periodsPerYear) {
  double principalPart = toDouble(principal) / toDouble(timesInt(periodsPerYear, years));
  // Simple interest on the original principal, never on a falling balance: 1,200,000 at 5 % over
  // 10 years gives 10,000 + 5,000 = 15,000 a month.
  double interestPart = toDouble(times(principal, rate)) / periodsPerYear;
  return fromDouble(principalPart + interestPart);
}

Outcome calcAddOn(std::string_view amount, std::string_view bonusShare, std::string_view term, std::string_view rate) {
  auto in = readLoanInputs(amount, bonusShare, term, rate);
  if (!in) return Rejected;
  Money monthly = addOnPayment(in->monthlyPart, in->rate, in->years, 12);
  Money bonus = addOnPayment(in->bonusShare, in->rate, in->years, 2);
  return detail::resultTexts(monthly, bonus, detail::totalRepaid(monthly, bonus, in->years));
}

}  // namespace nomorika
