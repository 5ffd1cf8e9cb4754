#include <benchmark/benchmark.h>

#include "methods/methods.h"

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

BENCHMARK(EqualInstallmentTypical);
BENCHMARK(EqualInstallmentWorst);
BENCHMARK(EqualPrincipalTypical);
BENCHMARK(EqualPrincipalWorst);
BENCHMARK(AddOnTypical);
BENCHMARK(AddOnWorst);
BENCHMARK(RenderResult);
BENCHMARK(RenderAmountField);

}  // namespace
}  // namespace nomorika
