/*
 * Turns the field texts into checked fixed-point inputs, refusing them all if one fails, and
 * supplies the annuity formula.
 */
#include <cmath>

#include "methods/methods.h"

namespace nomorika {

std::optional<LoanInputs> readLoanInputs(std::string_view amount, std::string_view bonusShare, std::string_view term,
                                         std::string_view rate) {
  if (amount.empty() || term.empty() || rate.empty()) return std::nullopt;
  if (!isGroupedDigits(amount) || !(bonusShare.empty() || isGroupedDigits(bonusShare))) return std::nullopt;
  Money total = fromText(amount);
  Money bonus = bonusShare.empty() ? Money{} : fromText(bonusShare);
  // A bonus share equal to the amount passes and leaves a monthly part of zero; a larger one would
  // make it negative.
  if (!total.isValid() || !bonus.isValid() || isGreater(bonus, total)) return std::nullopt;
  Money years = termValue(term);
  Rate fraction = rateFraction(rate);
  // The payment formulas divide by the term, so zero is refused here.
  if (!years.isValid() || years == Money{} || !fraction.isValid()) return std::nullopt;
  if (fraction > Rate::fromCount(Rate::scale)) return std::nullopt;
  return LoanInputs{total - bonus, bonus, years, fraction};
}

double annuityPayment(double r, double n, double pv) {
  // At rate zero the general formula would be 0/0; 1,200,000 over 120 periods gives -10,000.
  if (r == 0.0) return -pv / n;
  return -pv * r * std::pow(1 + r, n) / (std::pow(1 + r, n) - 1);
}

}  // namespace nomorika
