#include "schedule/ledger.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace nomorika::detail {
namespace {

constexpr int bonusInterval = 6;  // months between bonus payments

std::int64_t yenOf(Money amount) { return amount.count() / Money::scale; }

int nextNumber(const Rows& rows) { return rows.empty() ? 1 : rows.back().number + 1; }

void append(Rows& rows, std::int64_t principal, std::int64_t interest, std::int64_t balance) {
  rows.push_back({nextNumber(rows), principal + interest, principal, interest, balance, false, false});
}

std::int64_t interestOf(Rows::const_iterator first, Rows::const_iterator last) {
  return std::accumulate(first, last, std::int64_t{0},
                         [](std::int64_t sum, const ScheduleRow& row) { return sum + row.interest; });
}

}  // namespace

Schedule withTotals(Rows rows, std::int64_t unpaidInterestSettled) {
  Schedule schedule{std::move(rows), 0, 0, 0, 0, 0, unpaidInterestSettled};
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
  auto months = toInt16(timesInt(12, inputs->years));
  if (!months) return std::nullopt;
  return Loan{*inputs, yenOf(inputs->monthlyPart), yenOf(inputs->bonusShare), *months / 12, *months};
}

Rows rowsFor(const Loan& loan) {
  Rows rows;
  rows.reserve(static_cast<std::size_t>(loan.months) + 1);
  return rows;
}

std::int64_t rounded(Int128 numerator, std::int64_t denominator, Rounding rounding) {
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

std::int64_t wholeYen(Money amount, Rounding rounding) { return rounded(amount.count(), Money::scale, rounding); }

Money fromYen(std::int64_t yen) { return fromWideCount<Money::places>(Int128{yen} * Money::scale); }

std::int64_t periodInterest(std::int64_t balance, Rate rate, int periodsPerYear, Rounding rounding) {
  return rounded(Int128{balance} * rate.count(), Rate::scale * periodsPerYear, rounding);
}

void appendAnnuity(Rows& rows, std::int64_t principal, std::int64_t payment, int payments, Rate rate,
                   int periodsPerYear, Rounding rounding) {
  std::int64_t balance = principal;
  for (int k = 1; k <= payments && balance > 0; ++k) {
    std::int64_t interest = periodInterest(balance, rate, periodsPerYear, rounding);
    std::int64_t part = payment - interest;
    if (k == payments || part >= balance) part = balance;
    balance -= part;
    append(rows, part, interest, balance);
  }
}

void appendEqualPrincipal(Rows& rows, std::int64_t principal, int payments, Rate rate, Rounding rounding) {
  // What the first k payments repay: k n-ths of the principal, so the parts
  // add up to it exactly.
  auto repaidAfter = [&](int k) -> std::int64_t {
    if (rounding == Rounding::HalfUp) return rounded(Int128{principal} * k, payments, rounding);
    return k == payments ? principal : principal / payments * k;
  };
  std::int64_t balance = principal;
  for (int k = 1; k <= payments; ++k) {
    std::int64_t part = repaidAfter(k) - repaidAfter(k - 1);
    std::int64_t interest = periodInterest(balance, rate, 12, rounding);
    balance -= part;
    append(rows, part, interest, balance);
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
    std::int64_t repaidNow = rounded(Int128{principal} * paid, owed, Rounding::HalfUp);
    append(rows, repaidNow - repaid, amount - (repaidNow - repaid), principal - repaidNow);
    repaid = repaidNow;
  }
}

Schedule combine(Rows monthly, const Rows& bonus, std::int64_t bonusShare) {
  std::size_t months = std::max(monthly.size(), bonus.size() * bonusInterval);
  // Months after the monthly ledger's last pay nothing and owe nothing of it.
  for (std::size_t i = monthly.size(); i < months; ++i) append(monthly, 0, 0, 0);
  std::int64_t bonusBalance = bonusShare;
  for (ScheduleRow& row : monthly) {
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
  return withTotals(std::move(monthly));
}

std::optional<Schedule> withPrepayment(Schedule schedule, const Prepayment& prepayment, int months,
                                       const Reamortization& reamortize) {
  Rows& rows = schedule.rows;
  int k = prepayment.afterPayment;
  if (k < 1 || k >= static_cast<int>(rows.size()) || prepayment.amount < 1) return std::nullopt;
  auto after = rows.begin() + k;  // the first row after the prepayment
  std::int64_t owed = (after - 1)->balance;
  std::int64_t interestBefore = interestOf(after, rows.end());
  auto prepaymentRow = [&](std::int64_t amount) {
    return ScheduleRow{k, amount, amount, 0, owed - amount, false, true};
  };
  int removed = 0;
  std::int64_t newPayment = 0;

  if (prepayment.amount >= owed) {
    removed = static_cast<int>(rows.end() - after);
    rows.erase(after, rows.end());
    rows.push_back(prepaymentRow(owed));
  } else if (prepayment.type == PrepaymentType::ShortenTerm) {
    // Whole payments' principal, as many as the amount covers; one stays.
    std::int64_t covered = 0;
    auto next = after;
    while (next + 1 != rows.end() && covered + next->principal <= prepayment.amount) covered += (next++)->principal;
    if (next == after) return std::nullopt;
    removed = static_cast<int>(next - after);
    *after = prepaymentRow(covered);
    rows.erase(after + 1, next);
    for (auto row = rows.begin() + k + 1; row != rows.end(); ++row) row->number = (row - 1)->number + 1;
  } else {
    rows.erase(after, rows.end());
    rows.push_back(prepaymentRow(prepayment.amount));
    if (!reamortize(rows, owed - prepayment.amount, months - k) || rows.size() <= static_cast<std::size_t>(k + 1))
      return std::nullopt;
    newPayment = rows[static_cast<std::size_t>(k + 1)].payment;
  }

  Schedule result = withTotals(std::move(rows));
  result.interestSaved = interestBefore - interestOf(result.rows.begin() + k, result.rows.end());
  result.monthsShortened = removed;
  result.newPayment = newPayment;
  return result;
}

}  // namespace nomorika::detail
