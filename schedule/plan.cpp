// The plan engine: one monthly ledger run payment by payment, at the rate in
// force for each, with prepayments made after the payments they follow. The
// fixed-rate prepayment and the variable-rate schedules are plans of their
// one prepayment or their rate changes.
#include <algorithm>
#include <limits>

#include "schedule/ledger.h"

namespace nomorika {
namespace {

constexpr int reviewInterval = 60;  // the five-year rule's months between reviews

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

// What every payment of a plan is computed by.
struct Terms {
  Method method;
  Rounding rounding;
  std::vector<Rate> rates;  // payment 1's first
  bool fiveYearRule;

  Rate rateOf(int payment) const { return rates[static_cast<std::size_t>(payment - 1)]; }
};

// An equal-principal ledger's parts: `payments` parts of `principal`, part k
// the first k n-ths less the first k − 1, so that they add up to it exactly.
struct Split {
  std::int64_t principal;
  int payments;
  int paid = 0;             // parts already repaid
  std::int64_t repaid = 0;  // what they repaid

  std::int64_t repaidAfter(int k, Rounding rounding) const {
    if (rounding == Rounding::HalfUp) return detail::rounded(Int128{principal} * k, payments, rounding);
    return k == payments ? principal : principal / payments * k;
  }
  // The part of the payment `ahead` payments from now, 1 for the next.
  std::int64_t part(int ahead, Rounding rounding) const {
    return repaidAfter(paid + ahead, rounding) - repaidAfter(paid + ahead - 1, rounding);
  }
  // The next part, repaid: one division a payment.
  std::int64_t repayNext(Rounding rounding) {
    std::int64_t before = repaid;
    repaid = repaidAfter(++paid, rounding);
    return repaid - before;
  }
  void skip(int parts, Rounding rounding) {
    paid += parts;
    repaid = repaidAfter(paid, rounding);
  }
};

// A plan's ledger between payments.
struct Ledger {
  int last;  // the last payment's number: the term less the payments removed, or the one that cleared the loan
  detail::Owed owed;
  std::int64_t payment = 0;  // 元利均等: the monthly payment in force
  Rate reviewedAt{};         // the five-year rule: the rate of the last review, and whether it was capped
  bool capped = false;
  Split split{0, 1};  // 元金均等
};

// The whole-yen payment that repays the balance over the payments at the rate.
std::optional<std::int64_t> annuity(std::int64_t balance, int payments, Rate rate, Rounding rounding) {
  Money payment = installmentPayment(detail::fromYen(balance), rate, 12, fromInteger(payments));
  if (!payment.isValid()) return std::nullopt;
  return detail::wholeYen(payment, rounding);
}

std::optional<Ledger> startingLedger(const Terms& terms, const detail::Loan& loan) {
  Ledger ledger{loan.months, {loan.monthlyPart}};
  if (terms.method == Method::EqualPrincipal) {
    ledger.split = {loan.monthlyPart, loan.months};
    return ledger;
  }
  auto payment = annuity(loan.monthlyPart, loan.months, loan.inputs.rate, terms.rounding);
  if (!payment) return std::nullopt;
  ledger.payment = *payment;
  ledger.reviewedAt = loan.inputs.rate;
  return ledger;
}

// 元利均等: the payment recomputed over the payments still to come when the
// rate changes, or under the five-year rule only every five years and by at
// most a quarter; false when it cannot be computed.
bool reviewPayment(const Terms& terms, Ledger& ledger, int k) {
  Rate inForce = terms.rateOf(k);
  bool due = terms.fiveYearRule
                 ? k > 1 && (k - 1) % reviewInterval == 0 && (inForce != ledger.reviewedAt || ledger.capped)
                 : k > 1 && inForce != terms.rateOf(k - 1);
  if (!due) return true;
  auto recomputed = annuity(ledger.owed.balance, ledger.last - k + 1, inForce, terms.rounding);
  if (!recomputed) return false;
  if (!terms.fiveYearRule) {
    ledger.payment = *recomputed;
    return true;
  }
  std::int64_t cap = detail::rounded(Int128{ledger.payment} * 5, 4, terms.rounding);  // 125 %
  ledger.capped = *recomputed > cap;
  ledger.reviewedAt = inForce;
  ledger.payment = std::min(*recomputed, cap);
  return true;
}

// Payment k's row; false when its payment cannot be computed.
bool pay(const Terms& terms, Ledger& ledger, int k, ScheduleRow& row) {
  std::int64_t interest = detail::periodInterest(ledger.owed.balance, terms.rateOf(k), 12, terms.rounding);
  if (terms.method == Method::EqualPrincipal) {
    std::int64_t part = ledger.split.repayNext(terms.rounding);
    ledger.owed.balance -= part;
    row = {k, part + interest, part, interest, ledger.owed.balance, false, false};
    return true;
  }
  if (!reviewPayment(terms, ledger, k)) return false;
  row = detail::annuityRow(k, ledger.owed, ledger.payment, interest, k == ledger.last);
  if (ledger.owed.balance == 0) ledger.last = k;
  return true;
}

// What the ledger still pays after payment k with no further prepayment:
// how many payments, and their interest; nothing when one cannot be computed.
struct Rest {
  int payments = 0;
  std::int64_t interest = 0;
};
std::optional<Rest> restAfter(const Terms& terms, Ledger ledger, int k) {
  Rest rest;
  ScheduleRow row;
  for (int j = k + 1; j <= ledger.last; ++j, ++rest.payments) {
    if (!pay(terms, ledger, j, row)) return std::nullopt;
    rest.interest += row.interest;
  }
  return rest;
}

struct Covered {
  int payments;
  std::int64_t principal;
};

// 期間短縮型: the next payments whose principal parts `amount` covers, as the
// ledger would run on from payment k at its rate and payment with no review.
// A payment without a principal part stops it (removing it would save its
// interest while the balance stays), and one payment always stays.
Covered coveredBy(const Terms& terms, const Ledger& ledger, int k, std::int64_t amount) {
  Covered covered{0, 0};
  std::int64_t balance = ledger.owed.balance;
  for (int left = ledger.last - k; left > 1; --left) {
    std::int64_t part = terms.method == Method::EqualPrincipal
                            ? ledger.split.part(covered.payments + 1, terms.rounding)
                            : ledger.payment - detail::periodInterest(balance, terms.rateOf(k), 12, terms.rounding);
    if (part <= 0 || covered.principal + part > amount) break;
    covered.principal += part;
    balance -= part;
    ++covered.payments;
  }
  return covered;
}

// 返済額軽減型: the new balance repaid over the payments after k by the
// method's rule, at payment k's rate; false when it cannot be.
bool reamortize(const Terms& terms, Ledger& ledger, int k, std::int64_t balance) {
  if (terms.method == Method::EqualPrincipal) {
    ledger.split = {balance, ledger.last - k};
    return true;
  }
  auto payment = annuity(balance, ledger.last - k, terms.rateOf(k), terms.rounding);
  if (!payment) return false;
  // A review at payment k's rate that was not capped.
  ledger.payment = *payment;
  ledger.reviewedAt = terms.rateOf(k);
  ledger.capped = false;
  return true;
}

// The prepayment after payment k, its row appended; nothing when refused.
std::optional<PrepaymentOutcome> prepay(const Terms& terms, Ledger& ledger, int k, const Prepayment& prepayment,
                                        detail::Rows& rows) {
  detail::Owed& owed = ledger.owed;
  if (owed.balance == 0) return std::nullopt;  // nothing left to prepay
  std::int64_t settled = std::min(prepayment.amount, owed.unpaidInterest);
  std::int64_t rest = prepayment.amount - settled;
  PrepaymentOutcome outcome{k, 0, 0, 0};
  std::int64_t principal = rest;
  if (rest >= owed.balance) {
    auto without = restAfter(terms, ledger, k);  // the payments it ends early
    if (!without) return std::nullopt;
    principal = owed.balance;
    outcome.monthsShortened = without->payments;
    ledger.last = k;
  } else if (prepayment.type == PrepaymentType::ShortenTerm) {
    Covered covered = coveredBy(terms, ledger, k, rest);
    if (covered.payments == 0) return std::nullopt;
    principal = covered.principal;
    outcome.monthsShortened = covered.payments;
    ledger.last -= covered.payments;
    ledger.split.skip(covered.payments, terms.rounding);
  } else if (owed.balance - rest < ledger.last - k || !reamortize(terms, ledger, k, owed.balance - rest)) {
    return std::nullopt;  // a payment under 1 yen: paying off or shortening the term is the way
  }
  owed.balance -= principal;
  owed.unpaidInterest -= settled;
  outcome.paid = settled + principal;
  rows.push_back({k, outcome.paid, principal, settled, owed.balance, false, true, owed.unpaidInterest});
  return outcome;
}

// The plan's schedule, `prepayments` in payment order; nothing when a
// payment cannot be computed or a prepayment made is refused.
std::optional<Schedule> run(const Terms& terms, Ledger ledger, std::span<const Prepayment> prepayments) {
  detail::Rows rows;
  rows.reserve(static_cast<std::size_t>(ledger.last) + prepayments.size());
  std::vector<PrepaymentOutcome> made;
  auto next = prepayments.begin();
  bool awaitingNewPayment = false;
  std::int64_t settled = 0, newPayment = 0;
  for (int k = 1; k <= ledger.last; ++k) {
    std::int64_t unpaidBefore = ledger.owed.unpaidInterest;
    if (!pay(terms, ledger, k, rows.emplace_back())) return std::nullopt;
    if (k == ledger.last) settled = unpaidBefore;
    if (awaitingNewPayment) newPayment = made.back().newPayment = rows.back().payment;
    awaitingNewPayment = false;
    if (next == prepayments.end() || next->afterPayment != k || k == ledger.last) continue;
    const Prepayment& prepayment = *next++;
    auto outcome = prepay(terms, ledger, k, prepayment, rows);
    if (!outcome) return std::nullopt;
    made.push_back(*outcome);
    awaitingNewPayment = prepayment.type == PrepaymentType::ReducePayment && k < ledger.last;
  }
  Schedule schedule = detail::withTotals(terms.method, std::move(rows), settled);
  for (const PrepaymentOutcome& outcome : made) schedule.monthsShortened += outcome.monthsShortened;
  schedule.newPayment = newPayment;
  schedule.prepayments = std::move(made);
  return schedule;
}

// The prepayments in payment order; nothing when one is below 1 yen, follows
// a payment below 1 or not followed by another of `payments`, or shares its
// payment with another.
std::optional<std::vector<Prepayment>> inPaymentOrder(std::span<const Prepayment> prepayments, int payments) {
  std::vector<Prepayment> sorted{prepayments.begin(), prepayments.end()};
  std::sort(sorted.begin(), sorted.end(),
            [](const Prepayment& a, const Prepayment& b) { return a.afterPayment < b.afterPayment; });
  for (auto p = sorted.begin(); p != sorted.end(); ++p) {
    if (p->amount < 1 || p->afterPayment < 1 || p->afterPayment >= payments) return std::nullopt;
    if (p != sorted.begin() && (p - 1)->afterPayment == p->afterPayment) return std::nullopt;
  }
  return sorted;
}

std::optional<Schedule> schedulePlan(Method method, std::string_view amount, std::string_view term,
                                     std::string_view rate, Rounding rounding, const Plan& plan) {
  auto loan = detail::readLoan(amount, "", term, rate);
  if (!loan) return std::nullopt;
  auto rates = ratesByPayment(loan->inputs.rate, plan.rateChanges, loan->months);
  if (!rates) return std::nullopt;
  Terms terms{method, rounding, std::move(*rates), plan.fiveYearRule};
  auto start = startingLedger(terms, *loan);
  if (!start) return std::nullopt;
  if (plan.prepayments.empty()) return run(terms, *start, {});

  // The plan without its prepayments: what they are checked against and save.
  std::optional<Rest> without = restAfter(terms, *start, 0);
  if (!without) return std::nullopt;
  auto prepayments = inPaymentOrder(plan.prepayments, without->payments);
  if (!prepayments) return std::nullopt;
  std::optional<Schedule> schedule = run(terms, *start, *prepayments);
  if (schedule) schedule->interestSaved = without->interest - schedule->totalInterest;
  return schedule;
}

}  // namespace

std::optional<Schedule> scheduleEqualInstallmentPlan(std::string_view amount, std::string_view term,
                                                     std::string_view rate, Rounding rounding, const Plan& plan) {
  if (!calcEqualInstallment(amount, "", term, rate)) return std::nullopt;
  return schedulePlan(Method::EqualInstallment, amount, term, rate, rounding, plan);
}

std::optional<Schedule> scheduleEqualPrincipalPlan(std::string_view amount, std::string_view term,
                                                   std::string_view rate, Rounding rounding, const Plan& plan) {
  if (!calcEqualPrincipal(amount, term, rate)) return std::nullopt;
  return schedulePlan(Method::EqualPrincipal, amount, term, rate, rounding, plan);
}

std::vector<Prepayment> regularPrepayments(int firstAfter, int every, int count, std::int64_t amount,
                                           PrepaymentType type) {
  std::vector<Prepayment> prepayments;
  prepayments.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (std::int64_t i = 0; i < count; ++i) {
    // Beyond an int's range is beyond any loan's last payment: refused, not wrapped round.
    std::int64_t after = std::clamp<std::int64_t>(firstAfter + i * every, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max());
    prepayments.push_back({static_cast<int>(after), amount, type});
  }
  return prepayments;
}

}  // namespace nomorika
