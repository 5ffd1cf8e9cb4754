/*
 * Schedules a loan repaid in fixed payments, refusing inputs that calcEqualInstallment does not
 * accept. A prepayment hands the work to the plan engine; otherwise a monthly and a half-yearly
 * ledger are filled separately and merged by combine.
 */
#include "schedule/ledger.h"

namespace nomorika {

std::optional<Schedule> scheduleEqualInstallment(std::string_view amount, std::string_view bonusShare,
                                                 std::string_view term, std::string_view rate, Rounding rounding,
                                                 std::optional<Prepayment> prepayment) {
  if (!calcEqualInstallment(amount, bonusShare, term, rate)) return std::nullopt;
  auto loan = detail::readLoan(amount, bonusShare, term, rate);
  if (!loan) return std::nullopt;
  if (prepayment) {
    // The plan runs a single monthly ledger and takes no bonus share, so the two cannot be
    // combined.
    if (loan->bonusShare > 0) return std::nullopt;
    return scheduleEqualInstallmentPlan(amount, term, rate, rounding, Plan{{*prepayment}, {}});
  }
  const LoanInputs& in = loan->inputs;

  // Each ledger bills the window's four-decimal payment in whole yen.
  auto billed = [&](Money principal, std::int16_t periodsPerYear, Money periods) {
    return detail::wholeYen(installmentPayment(principal, in.rate, periodsPerYear, periods), rounding);
  };
  detail::Rows monthly = detail::rowsFor(*loan), bonus;
  detail::appendAnnuity(monthly, loan->monthlyPart, billed(in.monthlyPart, 12, timesInt(12, in.years)), loan->months,
                        in.rate, 12, rounding);
  // With a bonus share of 0 the balance starts at 0, so no bonus rows are appended.
  detail::appendAnnuity(bonus, loan->bonusShare, billed(in.bonusShare, 2, timesInt(2, in.years)), loan->years * 2,
                        in.rate, 2, rounding);
  return detail::combine(Method::EqualInstallment, std::move(monthly), bonus, loan->bonusShare);
}

}  // namespace nomorika
