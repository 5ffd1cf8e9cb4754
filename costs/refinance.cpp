// Whether moving a loan to another pays, counted payment by payment.
#include <algorithm>
#include <limits>
#include <span>
#include <string>

#include "costs/costs.h"
#include "money/fixed.h"

namespace nomorika {
namespace {

using Rows = std::span<const ScheduleRow>;

// A fixed-rate loan without a bonus share. An add-on loan is not taken: its
// interest over the whole term is owed from the start, so what it would take
// to repay it early is the lender's rebate rule, not a balance.
std::optional<Schedule> fixedRateSchedule(Method method, std::string_view amount, std::string_view term,
                                          std::string_view rate, Rounding rounding) {
  switch (method) {
    case Method::EqualInstallment:
      return scheduleEqualInstallment(amount, "", term, rate, rounding);
    case Method::EqualPrincipal:
      return scheduleEqualPrincipal(amount, term, rate, rounding);
    case Method::AddOn:
      break;
  }
  return std::nullopt;
}

std::int64_t sumOf(Rows rows, std::int64_t ScheduleRow::*field) {
  std::int64_t sum = 0;
  for (const ScheduleRow& row : rows) sum += row.*field;
  return sum;
}

// Payment `number` (1 for the first) of the rows, 0 once they have ended.
std::int64_t paymentOf(Rows rows, int number) {
  auto index = static_cast<std::size_t>(number - 1);
  return index < rows.size() ? rows[index].payment : 0;
}

// The first month whose payments saved so far cover `cash`; 0 when none does.
int breakEvenMonth(Rows current, Rows next, std::int64_t cash) {
  if (cash <= 0) return 0;
  auto months = static_cast<int>(std::max(current.size(), next.size()));
  std::int64_t saved = 0;
  for (int m = 1; m <= months; ++m) {
    saved += paymentOf(current, m) - paymentOf(next, m);
    if (saved >= cash) return m;
  }
  return 0;
}

std::optional<std::int64_t> checkedYen(Int128 yen) {
  constexpr Int128 limit = std::numeric_limits<std::int64_t>::max();
  if (yen > limit || yen < -limit) return std::nullopt;
  return static_cast<std::int64_t>(yen);
}

}  // namespace

std::optional<Refinancing> refinance(Method currentMethod, std::string_view amount, std::string_view term,
                                     std::string_view rate, int paymentsMade, Method newMethod,
                                     std::string_view newTerm, std::string_view newRate, std::int64_t costs,
                                     bool borrowCosts, Rounding rounding) {
  auto current = fixedRateSchedule(currentMethod, amount, term, rate, rounding);
  if (!current || paymentsMade < 0 || static_cast<std::size_t>(paymentsMade) >= current->rows.size()) {
    return std::nullopt;
  }
  // The rows still to come, exactly as the contract bills them.
  Rows remaining = Rows{current->rows}.subspan(static_cast<std::size_t>(paymentsMade));
  std::int64_t balance = sumOf(remaining, &ScheduleRow::principal);
  std::int64_t borrowed = borrowCosts ? std::max<std::int64_t>(costs, 0) : 0;
  std::int64_t cash = costs - borrowed;
  auto newAmount = checkedYen(Int128{balance} + borrowed);
  if (!newAmount) return std::nullopt;

  auto next = fixedRateSchedule(newMethod, std::to_string(*newAmount), newTerm, newRate, rounding);
  if (!next) return std::nullopt;
  std::int64_t remainingTotal = sumOf(remaining, &ScheduleRow::payment);
  auto saving = checkedYen(Int128{remainingTotal} - next->totalPaid - cash);
  if (!saving) return std::nullopt;
  return Refinancing{balance,
                     static_cast<int>(remaining.size()),
                     remaining.front().payment,
                     remainingTotal,
                     *newAmount,
                     next->rows.front().payment,
                     next->totalPaid,
                     *saving,
                     breakEvenMonth(remaining, next->rows, cash)};
}

}  // namespace nomorika
