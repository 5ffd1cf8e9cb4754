#include "methods/methods.h"
#include "methods/outcome.h"

namespace nomorika {
namespace {

// The annuity over `periodsPerYear` payments a year, as a positive amount.
Money periodicPayment(Rate rate, Money years, std::int16_t periodsPerYear, Money principal) {
  double ratePerPeriod = toDouble(rate) / periodsPerYear;
  double periods = toDouble(timesInt(periodsPerYear, years));
  return fromDouble(annuityPayment(ratePerPeriod, periods, toDouble(principal)) * -1);
}

}  // namespace

Outcome calcEqualInstallment(std::string_view amount, std::string_view bonusShare, std::string_view term,
                             std::string_view rate) {
  auto in = readLoanInputs(amount, bonusShare, term, rate);
  if (!in) return Rejected;
  Money monthly = periodicPayment(in->rate, in->years, 12, in->monthlyPart);
  Money bonus = periodicPayment(in->rate, in->years, 2, in->bonusShare);
  return detail::resultTexts(monthly, bonus, detail::totalRepaid(monthly, bonus, in->years));
}

}  // namespace nomorika
