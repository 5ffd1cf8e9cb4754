/*
 * Builds ledgers as runs of numbered whole-yen rows and merges them into a schedule. readLoan
 * turns the field texts into a Loan, appendAnnuity or appendAddOn fills a ledger from one
 * principal, and combine lays the bonus ledger over the monthly one before withTotals sums the
 * rows. Numbering continues from the last row in the vector, so rows must be appended in payment
 * order.
 */
#include "schedule/ledger.h"

#include <algorithm>

namespace nomorika::detail {
namespace {

constexpr int bonusInterval = 6;  // months between bonus payments

std::int64_t yenOf(Money amount) { return amount.count() / Money::scale; }

int nextNumber(const Rows& rows) { return rows.empty() ? 1 : rows.back().number + 1; }

void append(Rows& rows, std::int64_t principal, std::int64_t interest, std::int64_t balance) {
  rows.push_back({nextNumber(rows), principal + interest, principal, interest, balance, false, false});
}

}  // namespace

Schedule withTotals(Method method, Rows rows, std::int64_t unpaidInterestSettled) {
  Schedule schedule{std::move(rows), 0, 0, 0, 0, 0, unpaidInterestSettled, method, {}};
  for (const ScheduleRow& row : schedule.rows) {
    schedule.totalPaid += row.payment;
    schedule.totalInterest += row.interest;
  }
  return schedule;
}

std::optional<Loan> readLoan(std::string_view amount, std::string_view bonusShare, std::string_view term,
                             std::string_view rate) {
  auto inputs = readLoanInputs(amount, bonusShare, term, rate);
  if (!inputs || (inputs->monthlyPart + inputs->bonusShare) == Money{}) return std::nullopt;
  // The month count must fit 16 bits: 2730 years give 32760 months and pass, 2731 give 32772 and
  // are refused.
  auto months = toInt16(timesInt(12, inputs->years));
  if (!months) return std::nullopt;
  return Loan{*inputs, yenOf(inputs->monthlyPart), yenOf(inputs->bonusShare), *months / 12, *months};
}

Rows rowsFor(const Loan& loan) {
  Rows rows;
  rows.reserve(static_cast<std::size_t>(loan.months) + 1);
  return rows;
}

std::int64_t wholeYen(Money amount, Rounding rounding) { return rounded(amount.count(), Money::scale, rounding); }

Money fromYen(std::int64_t yen) { return fromWideCount<Money::places>(Int128{yen} * Money::scale); }

void appendAnnuity(Rows& rows, std::int64_t principal, std::int64_t payment, int payments, Rate rate,
                   int periodsPerYear, Rounding rounding) {
  Owed owed{principal};
  // The loop ends early once a payment clears the balance, so a ledger can have fewer rows than
  // payments.
  for (int k = 1; k <= payments && owed.balance > 0; ++k) {
    std::int64_t interest = periodInterest(owed.balance, rate, periodsPerYear, rounding);
    rows.push_back(annuityRow(nextNumber(rows), owed, payment, interest, k == payments));
  }
}

void appendAddOn(Rows& rows, std::int64_t principal, std::int64_t payment, int payments, Rate rate, int years,
                 Rounding rounding) {
  if (principal == 0) return;
  std::int64_t owed = principal + rounded(Int128{principal} * years * rate.count(), Rate::scale, rounding);
  std::int64_t paid = 0, repaid = 0;
  for (int k = 1; k <= payments && paid < owed; ++k) {
    std::int64_t amount = (k == payments || payment >= owed - paid) ? owed - paid : payment;
    paid += amount;
    // The principal part is the difference of two cumulative shares, so rounding errors do not add
    // up and the parts sum to the principal. With 100 lent, 110 owed and payments of 37, the
    // cumulative shares are 34, 67 and 100, giving parts of 34, 33 and 33.
    std::int64_t repaidNow = rounded(Int128{principal} * paid, owed, Rounding::HalfUp);
    append(rows, repaidNow - repaid, amount - (repaidNow - repaid), principal - repaidNow);
    repaid = repaidNow;
  }
}

Schedule combine(Method method, Rows monthly, const Rows& bonus, std::int64_t bonusShare) {
  // The bonus ledger can outlast the monthly one: 3 bonus rows need 18 months, so 12 monthly rows
  // get 6 more.
  std::size_t months = std::max(monthly.size(), bonus.size() * bonusInterval);
  // Months after the monthly ledger's last pay nothing and owe nothing of it.
  for (std::size_t i = monthly.size(); i < months; ++i) append(monthly, 0, 0, 0);
  // The full share is owed until the first bonus row; after that the latest bonus row's balance
  // carries through the months between.
  std::int64_t bonusBalance = bonusShare;
  for (ScheduleRow& row : monthly) {
    // Month 6 maps to index 0, month 12 to 1. For months 1 to 5 the subtraction wraps to a huge
    // index, which the remainder test below keeps unused.
    auto index = static_cast<std::size_t>(row.number / bonusInterval) - 1;
    if (row.number % bonusInterval == 0 && index < bonus.size()) {
      const ScheduleRow& entry = bonus[index];
      row.payment += entry.payment;
      row.principal += entry.principal;
      row.interest += entry.interest;
      row.bonus = true;
      bonusBalance = entry.balance;
    }
    row.balance += bonusBalance;
  }
  return withTotals(method, std::move(monthly));
}

}  // namespace nomorika::detail
