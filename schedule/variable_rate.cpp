#include <algorithm>

#include "schedule/ledger.h"

namespace nomorika {
namespace {

// Each payment's annual rate, payment 1 first: the starting rate, replaced by
// each change from its payment on; nothing when a change is refused.
std::optional<std::vector<Rate>> ratesByPayment(Rate starting, std::span<const RateChange> changes, int months) {
  std::vector<Rate> fromPayment(static_cast<std::size_t>(months) + 1,
                                Rate::invalid());  // a change's rate at its payment
  for (const RateChange& change : changes) {
    if (change.fromPayment < 2 || change.fromPayment > months) return std::nullopt;
    Rate rate = rateFraction(change.rate);
    if (change.rate.empty() || !rate.isValid() || rate > Rate::fromCount(Rate::scale)) return std::nullopt;
    Rate& slot = fromPayment[static_cast<std::size_t>(change.fromPayment)];
    if (slot.isValid()) return std::nullopt;  // two changes at one payment
    slot = rate;
  }
  std::vector<Rate> rates;
  rates.reserve(static_cast<std::size_t>(months));
  Rate inForce = starting;
  for (int k = 1; k <= months; ++k) {
    if (fromPayment[static_cast<std::size_t>(k)].isValid()) inForce = fromPayment[static_cast<std::size_t>(k)];
    rates.push_back(inForce);
  }
  return rates;
}

constexpr int reviewInterval = 60;  // the five-year rule's months between reviews

}  // namespace

std::optional<Schedule> scheduleEqualInstallmentVariable(std::string_view amount, std::string_view term,
                                                         std::string_view rate, Rounding rounding,
                                                         std::span<const RateChange> changes, bool fiveYearRule) {
  if (!scheduleEqualInstallment(amount, "", term, rate, rounding)) return std::nullopt;
  auto loan = detail::readLoan(amount, "", term, rate);
  auto rates = ratesByPayment(loan->inputs.rate, changes, loan->months);
  if (!rates) return std::nullopt;
  const int n = loan->months;

  // The payment that repays the balance over the months left at the rate.
  auto annuity = [&](std::int64_t balance, int monthsLeft, Rate annualRate) -> std::optional<std::int64_t> {
    Money payment = installmentPayment(detail::fromYen(balance), annualRate, 12, fromInteger(monthsLeft));
    if (!payment.isValid()) return std::nullopt;
    return detail::wholeYen(payment, rounding);
  };
  std::optional<std::int64_t> payment = annuity(loan->monthlyPart, n, loan->inputs.rate);
  if (!payment) return std::nullopt;

  std::vector<ScheduleRow> rows;
  rows.reserve(static_cast<std::size_t>(n));
  std::int64_t balance = loan->monthlyPart, unpaid = 0, settled = 0;
  Rate reviewedAt = loan->inputs.rate;
  bool capped = false;
  for (int k = 1; k <= n && balance > 0; ++k) {
    Rate inForce = (*rates)[static_cast<std::size_t>(k - 1)];
    bool rateChanged = k > 1 && inForce != (*rates)[static_cast<std::size_t>(k - 2)];
    bool review =
        fiveYearRule ? k > 1 && (k - 1) % reviewInterval == 0 && (inForce != reviewedAt || capped) : rateChanged;
    if (review) {
      std::optional<std::int64_t> recomputed = annuity(balance, n - k + 1, inForce);
      if (!recomputed) return std::nullopt;
      if (fiveYearRule) {
        std::int64_t cap = detail::rounded(Int128{*payment} * 5, 4, rounding);  // 125 %
        capped = *recomputed > cap;
        reviewedAt = inForce;
        payment = std::min(*recomputed, cap);
      } else {
        payment = recomputed;
      }
    }
    std::int64_t interest = detail::periodInterest(balance, inForce, 12, rounding);
    if (k == n || *payment - interest >= balance) {
      // The last payment clears the balance, its interest and what is unpaid.
      settled = unpaid;
      rows.push_back({k, balance + interest + unpaid, balance, interest + unpaid, 0, false, false, 0});
      balance = 0;
      unpaid = 0;
      break;
    }
    std::int64_t paidInterest = std::min(*payment, interest);
    unpaid += interest - paidInterest;
    balance -= *payment - paidInterest;
    rows.push_back({k, *payment, *payment - paidInterest, paidInterest, balance, false, false, unpaid});
  }
  return detail::withTotals(std::move(rows), settled);
}

std::optional<Schedule> scheduleEqualPrincipalVariable(std::string_view amount, std::string_view term,
                                                       std::string_view rate, Rounding rounding,
                                                       std::span<const RateChange> changes) {
  std::optional<Schedule> fixed = scheduleEqualPrincipal(amount, term, rate, rounding);
  if (!fixed) return std::nullopt;
  auto loan = detail::readLoan(amount, "", term, rate);
  auto rates = ratesByPayment(loan->inputs.rate, changes, loan->months);
  if (!rates) return std::nullopt;
  // The principal parts stay; each month's interest follows its rate.
  std::int64_t owed = loan->monthlyPart;
  for (ScheduleRow& row : fixed->rows) {
    row.interest = detail::periodInterest(owed, (*rates)[static_cast<std::size_t>(row.number - 1)], 12, rounding);
    row.payment = row.principal + row.interest;
    owed = row.balance;
  }
  return detail::withTotals(std::move(fixed->rows));
}

}  // namespace nomorika
