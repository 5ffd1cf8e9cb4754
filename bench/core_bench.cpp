#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "budget/budget.h"
#include "costs/costs.h"
#include "credit/mortgage_credit.h"
#include "methods/methods.h"
#include "schedule/schedule.h"

namespace nomorika {
namespace {

void EqualInstallmentTypical(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(calcEqualInstallment("30,000,000", "5,000,000", "35", "1.5"));
}
void EqualInstallmentWorst(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(calcEqualInstallment("9,999,999,999", "5,000,000,000", "99", "100"));
}
void EqualPrincipalTypical(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(calcEqualPrincipal("30,000,000", "35", "1.5"));
}
void EqualPrincipalWorst(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(calcEqualPrincipal("9,999,999,999", "99", "100"));
}
void AddOnTypical(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(calcAddOn("3,000,000", "500,000", "5", "4.5"));
}
void AddOnWorst(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(calcAddOn("9,999,999,999", "5,000,000,000", "99", "100"));
}
void RenderResult(benchmark::State& state) {
  Money value = Money::fromCount(385'792'393'980);
  for (auto _ : state) benchmark::DoNotOptimize(renderPattern(value, resultPattern));
}
void RenderAmountField(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(renderPattern(std::string_view{"9,999,999,99"}, amountFieldPattern));
}

// A 35-year mortgage as a lender bills it.
void ScheduleTypical(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(scheduleEqualInstallment("30,000,000", "", "35", "1.5", Rounding::Down));
  }
}
// The longest ledgers: 99 years at 100 %, two ledgers with a bonus share, and
// a prepayment (which a bonus share rules out) rebuilding 1,187 months.
void ScheduleWorstBonusShare(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(scheduleEqualInstallment("9,999,999,999", "5,000,000,000", "99", "100", Rounding::HalfUp));
  }
}
void ScheduleWorstPrepayment(benchmark::State& state) {
  Prepayment prepayment{1, 1'000'000, PrepaymentType::ReducePayment};
  for (auto _ : state) {
    benchmark::DoNotOptimize(scheduleEqualInstallment("9,999,999,999", "", "99", "100", Rounding::HalfUp, prepayment));
  }
}
void ScheduleWorstEqualPrincipalPrepayment(benchmark::State& state) {
  Prepayment prepayment{1, 1'000'000, PrepaymentType::ReducePayment};
  for (auto _ : state) {
    benchmark::DoNotOptimize(scheduleEqualPrincipal("9,999,999,999", "99", "100", Rounding::HalfUp, prepayment));
  }
}
void ScheduleWorstAddOn(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(scheduleAddOn("9,999,999,999", "5,000,000,000", "99", "100", Rounding::HalfUp));
  }
}
// 99 years with a change of rate every year, under the five-year rule.
void VariableRateWorst(benchmark::State& state) {
  std::vector<std::string> rates;
  std::vector<RateChange> changes;
  for (int year = 1; year < 99; ++year) rates.push_back(std::to_string(year % 7) + ".5");
  for (int year = 1; year < 99; ++year) changes.push_back({12 * year + 1, rates[static_cast<std::size_t>(year - 1)]});
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        scheduleEqualInstallmentVariable("9,999,999,999", "99", "100", Rounding::Down, changes, true));
  }
}
// 99 years with a change of rate every year and a 返済額軽減型 prepayment
// after every 12th payment, under the five-year rule: 1,188 payments, each
// prepayment recomputing the payment, and the plan without them for its saving.
void PlanWorst(benchmark::State& state) {
  std::vector<std::string> rates;
  std::vector<RateChange> changes;
  for (int year = 1; year < 99; ++year) rates.push_back(std::to_string(year % 7) + ".5");
  for (int year = 1; year < 99; ++year) changes.push_back({12 * year + 1, rates[static_cast<std::size_t>(year - 1)]});
  Plan plan{regularPrepayments(12, 12, 98, 20'000'000, PrepaymentType::ReducePayment), changes, true};
  auto schedule = scheduleEqualInstallmentPlan("9,999,999,999", "99", "1.5", Rounding::Down, plan);
  if (!schedule || schedule->prepayments.size() != 98 || schedule->rows.back().number != 1188) {
    state.SkipWithError("the plan is not made as a whole");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(scheduleEqualInstallmentPlan("9,999,999,999", "99", "1.5", Rounding::Down, plan));
  }
}
// 13 years of 住宅ローン控除 read off a 35-year schedule, with caps.
void MortgageCreditTypical(benchmark::State& state) {
  auto schedule = scheduleEqualInstallment("30,000,000", "", "35", "1.5", Rounding::HalfUp);
  TaxCaps caps{150'000, 3'000'000};
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        mortgageCredit(*schedule, 2025, 12, HomeKind::NewEnergySaving, false, false, 40'000'000, caps));
  }
}
void AnnualPercentageRateWorst(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(addOnAnnualPercentageRate("9,999,999,999", "5,000,000,000", "99", "100"));
  }
}

// 借入可能額: one limit is a search over the calculator's own payments.
void BorrowingLimitFromIncomeTypical(benchmark::State& state) {
  const std::string_view incomes[] = {"6,000,000", "3,000,000"};
  for (auto _ : state) {
    benchmark::DoNotOptimize(borrowingLimitFromIncome(incomes, "360,000", BurdenRule::BankGuide, "", "35", "3"));
  }
}
void BorrowingLimitFromBudgetWithBonus(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(borrowingLimitFromBudget("120,000", "200,000", "35", "1.5"));
}
// The largest loan at no interest: the guess lands on the ceiling.
void BorrowingLimitLargest(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(borrowingLimitFromBudget("9,999,999,999", "9,999,999,999", "50", "0"));
  }
}

// Four offers for 30,000,000 yen over 35 years, each with its schedule and
// costs, as the comparison recomputes them on every key typed: it should
// stay under 200 µs.
struct Offer {
  Method method;
  const char* rate;
  std::vector<RateChange> changes;  // none: a fixed rate
  bool fiveYearRule;
  const char* feePercent;
  std::int64_t guaranteeFee;
};

std::optional<Schedule> scheduleOf(const Offer& offer, const char* amount, const char* term) {
  if (offer.method == Method::EqualPrincipal) {
    return scheduleEqualPrincipalVariable(amount, term, offer.rate, Rounding::Down, offer.changes);
  }
  return scheduleEqualInstallmentVariable(amount, term, offer.rate, Rounding::Down, offer.changes, offer.fiveYearRule);
}

void CompareFourOffers(benchmark::State& state) {
  constexpr std::int64_t amount = 30'000'000;
  const std::array<Offer, 4> offers{{
      {Method::EqualInstallment, "0.6", {{61, "1.6"}}, true, "2.2", 0},  // variable, rising after five years
      {Method::EqualInstallment, "1.9", {}, false, "0", 618'000},        // fixed, with a guarantee fee
      {Method::EqualInstallment, "1.2", {{121, "2.2"}}, false, "0", 0},  // fixed for ten years
      {Method::EqualPrincipal, "1.5", {}, false, "2.2", 0},
  }};
  for (auto _ : state) {
    std::array<std::int64_t, 4> paid{};
    for (std::size_t i = 0; i < offers.size(); ++i) {
      const Offer& offer = offers[i];
      auto schedule = scheduleOf(offer, "30,000,000", "35");
      auto fee = percentageFee(amount, offer.feePercent);
      auto registration = mortgageRegistrationTax(amount, "0.1");
      paid[i] = schedule->totalPaid + *fee + offer.guaranteeFee + loanContractStampDuty(amount) + *registration;
    }
    benchmark::DoNotOptimize(std::min_element(paid.begin(), paid.end()));
  }
}
void RefinanceTypical(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(refinance(Method::EqualInstallment, "30,000,000", "35", "2", 24, Method::EqualInstallment,
                                       "33", "1", 800'000, false, Rounding::Down));
  }
}

BENCHMARK(EqualInstallmentTypical);
BENCHMARK(EqualInstallmentWorst);
BENCHMARK(EqualPrincipalTypical);
BENCHMARK(EqualPrincipalWorst);
BENCHMARK(AddOnTypical);
BENCHMARK(AddOnWorst);
BENCHMARK(RenderResult);
BENCHMARK(RenderAmountField);
BENCHMARK(ScheduleTypical);
BENCHMARK(ScheduleWorstBonusShare);
BENCHMARK(ScheduleWorstPrepayment);
BENCHMARK(ScheduleWorstEqualPrincipalPrepayment);
BENCHMARK(ScheduleWorstAddOn);
BENCHMARK(AnnualPercentageRateWorst);
BENCHMARK(VariableRateWorst);
BENCHMARK(BorrowingLimitFromIncomeTypical);
BENCHMARK(BorrowingLimitFromBudgetWithBonus);
BENCHMARK(BorrowingLimitLargest);
BENCHMARK(PlanWorst);
BENCHMARK(CompareFourOffers)->Unit(benchmark::kMicrosecond);
BENCHMARK(RefinanceTypical)->Unit(benchmark::kMicrosecond);
BENCHMARK(MortgageCreditTypical);

}  // namespace
}  // namespace nomorika
