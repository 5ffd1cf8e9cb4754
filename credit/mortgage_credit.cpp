// The credit year by year: each year-end balance read off the schedule,
// capped by the price and the rule's limit, and lost for good once the
// repayment period falls under ten years.
#include "credit/mortgage_credit.h"

#include <algorithm>

namespace nomorika {
namespace {

constexpr int minimumPayments = 120;                 // a 償還期間 of ten years
constexpr std::int64_t residentTaxCeiling = 97'500;  // the most a year's 住民税 gives up

// The calendar year of payment k, and of a prepayment that follows it.
int yearOfPayment(int k, int entryYear, int entryMonth) { return entryYear + (entryMonth - 1 + k) / 12; }

// The first year without credit: the entry year when the loan itself runs
// under ten years, else the year of the prepayment that first brings it
// under; nothing while it stays ten years or more.
std::optional<int> firstYearLost(const Schedule& schedule, int entryYear, int entryMonth) {
  int last = schedule.rows.back().number + schedule.monthsShortened;  // the last payment before prepayments
  if (last < minimumPayments) return entryYear;
  for (const PrepaymentOutcome& made : schedule.prepayments) {
    last -= made.monthsShortened;
    if (last < minimumPayments) return yearOfPayment(made.afterPayment, entryYear, entryMonth);
  }
  return std::nullopt;
}

// What is owed at the end of each of `years` years from the entry year: after
// the rows of the payments made by then, the first payment's month after the
// entry month's; 0 once the loan has ended.
std::vector<std::int64_t> yearEndBalances(const Schedule& schedule, int entryMonth, int years) {
  const ScheduleRow& first = schedule.rows.front();
  std::int64_t balance = first.balance + first.principal;  // the loan
  std::vector<std::int64_t> balances;
  balances.reserve(static_cast<std::size_t>(years));
  auto row = schedule.rows.begin();
  for (int t = 0; t < years; ++t) {
    int paidByYearEnd = 12 * t + 12 - entryMonth;
    for (; row != schedule.rows.end() && row->number <= paidByYearEnd; ++row) balance = row->balance;
    balances.push_back(balance);
  }
  return balances;
}

// 0.7 % of the basis, floored to 100 yen.
std::int64_t creditOn(std::int64_t basis) { return basis * 7 / 100'000 * 100; }

// The credit taken from 所得税 first, then from 住民税 up to 5 % of the taxable
// income and at most 97,500 yen.
void takeFromTaxes(CreditYear& year, const TaxCaps& caps) {
  year.fromIncomeTax = std::min(year.credit, caps.incomeTax);
  year.fromResidentTax = std::min({year.credit - year.fromIncomeTax, caps.taxableIncome / 20, residentTaxCeiling});
  year.unused = year.credit - year.fromIncomeTax - year.fromResidentTax;
}

bool refused(const Schedule& schedule, int entryMonth, std::optional<std::int64_t> price,
             const std::optional<TaxCaps>& caps) {
  return entryMonth < 1 || entryMonth > 12 || schedule.method == Method::AddOn || schedule.rows.empty() ||
         (price && *price < 0) || (caps && (caps->incomeTax < 0 || caps->taxableIncome < 0));
}

}  // namespace

std::optional<std::vector<CreditYear>> mortgageCredit(const Schedule& schedule, int entryYear, int entryMonth,
                                                      HomeKind kind, bool childRearing, bool earlyPermit,
                                                      std::optional<std::int64_t> price, std::optional<TaxCaps> caps) {
  auto rule = mortgageCreditRule(entryYear, kind, childRearing, earlyPermit);
  if (!rule || refused(schedule, entryMonth, price, caps)) return std::nullopt;
  std::int64_t ceiling = std::min(rule->limit, price.value_or(rule->limit));
  std::optional<int> lostFrom = firstYearLost(schedule, entryYear, entryMonth);
  std::vector<CreditYear> years;
  for (std::int64_t balance : yearEndBalances(schedule, entryMonth, rule->years)) {
    int year = entryYear + static_cast<int>(years.size());
    std::int64_t basis = std::min(balance, ceiling);
    std::int64_t credit = lostFrom && year >= *lostFrom ? 0 : creditOn(basis);
    CreditYear& row = years.emplace_back(CreditYear{year, balance, basis, credit, credit, 0, 0});
    if (caps) takeFromTaxes(row, *caps);
  }
  return years;
}

}  // namespace nomorika
