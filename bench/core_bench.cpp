#include <benchmark/benchmark.h>

#include <string>
#include <vector>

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
BENCHMARK(MortgageCreditTypical);

}  // namespace
}  // namespace nomorika
