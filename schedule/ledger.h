#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "methods/methods.h"
#include "schedule/schedule.h"

// The pieces every schedule is made of: one ledger per principal (the
// monthly part, the bonus share), each a run of whole-yen payments.
namespace nomorika::detail {

// One ledger's payments, numbered from 1, or a schedule's rows.
using Rows = std::vector<ScheduleRow>;

// A loan read from the page's texts, in whole yen.
struct Loan {
  LoanInputs inputs;
  std::int64_t monthlyPart;
  std::int64_t bonusShare;
  int years;
  int months;
};

// The loan behind texts the method accepts; nothing for an amount of 0 or a
// term whose payments a row number cannot count.
std::optional<Loan> readLoan(std::string_view amount, std::string_view bonusShare, std::string_view term,
                             std::string_view rate);

// numerator / denominator, both positive, rounded as the schedule rounds.
// Inline, as it is in every payment of every ledger.
inline std::int64_t rounded(Int128 numerator, std::int64_t denominator, Rounding rounding) {
  auto divisor = static_cast<std::uint64_t>(denominator);
  std::uint64_t quotient = 0, remainder = 0;
  // Nearly every product fits 64 bits, whose division is a single instruction.
  if (numerator <= std::numeric_limits<std::uint64_t>::max()) {
    auto n = static_cast<std::uint64_t>(numerator);
    quotient = n / divisor;
    remainder = n % divisor;
  } else {
    quotient = static_cast<std::uint64_t>(numerator / denominator);
    remainder = static_cast<std::uint64_t>(numerator % denominator);
  }
  bool up = rounding == Rounding::HalfUp && remainder >= divisor - remainder;
  return static_cast<std::int64_t>(quotient + (up ? 1 : 0));
}

std::int64_t wholeYen(Money amount, Rounding rounding);
Money fromYen(std::int64_t yen);

// balance × rate / periodsPerYear, formed exactly and rounded once.
inline std::int64_t periodInterest(std::int64_t balance, Rate rate, int periodsPerYear, Rounding rounding) {
  return rounded(Int128{balance} * rate.count(), Rate::scale * periodsPerYear, rounding);
}

// What an annuity's ledger owes between payments.
struct Owed {
  std::int64_t balance;
  std::int64_t unpaidInterest = 0;  // 未払利息: bears no interest, paid with the last payment
};

// Payment `number` of an annuity, `interest` due on the balance: interest
// first, the rest principal, interest the payment does not cover left
// unpaid. The last payment, or one whose principal part would reach the
// balance, clears the balance, its interest and what is unpaid.
// Inline, so that each payment's row is built in place rather than copied.
inline ScheduleRow annuityRow(int number, Owed& owed, std::int64_t payment, std::int64_t interest, bool last) {
  if (last || payment - interest >= owed.balance) {
    std::int64_t interestOwed = interest + owed.unpaidInterest;
    ScheduleRow row{number, owed.balance + interestOwed, owed.balance, interestOwed, 0, false, false, 0};
    owed = {0, 0};
    return row;
  }
  std::int64_t paidInterest = std::min(payment, interest);
  owed.unpaidInterest += interest - paidInterest;
  owed.balance -= payment - paidInterest;
  return {number, payment, payment - paidInterest, paidInterest, owed.balance, false, false, owed.unpaidInterest};
}

// Each appends a ledger's payments to `rows`, numbered on from the last row.
//
// A fixed payment, each as annuityRow makes it.
void appendAnnuity(Rows& rows, std::int64_t principal, std::int64_t payment, int payments, Rate rate,
                   int periodsPerYear, Rounding rounding);
// The principal and a simple interest over the term owed up front, paid in
// fixed payments; each payment's principal part in proportion to what it pays.
void appendAddOn(Rows& rows, std::int64_t principal, std::int64_t payment, int payments, Rate rate, int years,
                 Rounding rounding);

// Room for every month and a prepayment's row.
Rows rowsFor(const Loan& loan);

// The rows with their totals: every payment and every interest part added up.
Schedule withTotals(Method method, Rows rows, std::int64_t unpaidInterestSettled = 0);

// The months' rows of a monthly ledger and a bonus ledger paid every sixth
// month, with the schedule's totals.
Schedule combine(Method method, Rows monthly, const Rows& bonus, std::int64_t bonusShare);

}  // namespace nomorika::detail
