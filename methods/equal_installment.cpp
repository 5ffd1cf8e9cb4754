/*
 * Repays the monthly and bonus parts as two independent annuities, at 12 and 2 payments a year,
 * and derives the total from both payments.
 */
#include "methods/methods.h"
#include "methods/outcome.h"

namespace nomorika {

Money installmentPayment(Money principal, Rate rate, std::int16_t periodsPerYear, Money periods) {
  double ratePerPeriod = toDouble(rate) / periodsPerYear;
  // annuityPayment is negative for a positive principal, so the sign is turned before rounding.
  return fromDouble(annuityPayment(ratePerPeriod, toDouble(periods), toDouble(principal)) * -1);
}

Outcome calcEqualInstallment(std::string_view amount, std::string_view bonusShare, std::string_view term,
                             std::string_view rate) {
  auto in = readLoanInputs(amount, bonusShare, term, rate);
  if (!in) return Rejected;
  Money monthly = installmentPayment(in->monthlyPart, in->rate, 12, timesInt(12, in->years));
  // Ten years make 20 bonus periods; without a bonus share the principal is zero and so is this
  // payment.
  Money bonus = installmentPayment(in->bonusShare, in->rate, 2, timesInt(2, in->years));
  return detail::resultTexts(monthly, bonus, detail::totalRepaid(monthly, bonus, in->years));
}

}  // namespace nomorika
