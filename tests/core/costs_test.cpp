/*
 * Checks the stamp duty, the mortgage registration tax and a percentage fee against tables of
 * expected yen. The duty test walks its own table; the two percentage functions share one
 * signature, so their tables go as spans of PercentCase through expectEach, which calls whichever
 * function it is handed. A row expecting nullopt is an input to be refused. Rows are independent,
 * and a failing one does not stop those after it.
 */
#include "costs/costs.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace nomorika {
namespace {

constexpr std::int64_t maxYen = std::numeric_limits<std::int64_t>::max();

// Both ends of a band are listed, so a comparison that is off by one yen fails: 100,000 still
// costs 200 while 100,001 costs 400. Zero, negative and extreme amounts must give a duty as well,
// since the function returns a plain number and cannot refuse.
TEST(LoanContractStampDuty, EachBandFromItsFirstYenToItsLast) {
  struct Case {
    std::int64_t amount, duty;
  };
  const Case cases[] = {
      {std::numeric_limits<std::int64_t>::min(), 0},
      {-1, 0},
      {0, 0},
      {9'999, 0},
      {10'000, 200},
      {100'000, 200},
      {100'001, 400},
      {500'000, 400},
      {500'001, 1'000},
      {1'000'000, 1'000},
      {1'000'001, 2'000},
      {5'000'000, 2'000},
      {5'000'001, 10'000},
      {10'000'000, 10'000},
      {10'000'001, 20'000},
      {50'000'000, 20'000},
      {50'000'001, 60'000},
      {100'000'000, 60'000},
      {100'000'001, 100'000},
      {500'000'000, 100'000},
      {500'000'001, 200'000},
      {1'000'000'000, 200'000},
      {1'000'000'001, 400'000},
      {5'000'000'000, 400'000},
      {5'000'000'001, 600'000},
      {maxYen, 600'000},
  };
  for (const auto& [amount, duty] : cases) {
    SCOPED_TRACE(amount);
    EXPECT_EQ(loanContractStampDuty(amount), duty);
  }
}

// The percentage stays text because reading it is part of what is tested.
struct PercentCase {
  const char* behaviour;
  std::int64_t amount;
  const char* percent;
  std::optional<std::int64_t> expected;
};

void expectEach(std::span<const PercentCase> cases,
                std::optional<std::int64_t> (*function)(std::int64_t, std::string_view)) {
  for (const auto& [behaviour, amount, percent, expected] : cases) {
    // The first operand must be a std::string: adding two character pointers would not compile.
    SCOPED_TRACE(std::string{behaviour} + ": " + std::to_string(amount) + " at \"" + percent + "\"");
    EXPECT_EQ(function(amount, percent), expected);
  }
}

// Two floors follow each other. 12,345,678 is cut to 12,345,000, 0.4 % of that is 49,380, and the
// tax is cut to 49,300. The minimum comes last, so 996 becomes 1,000. The rate 0.3999995 must be
// rounded to 0.4 first: used as it stands it would give 119,999.85 and so 119,900.
TEST(MortgageRegistrationTax, TheBaseFlooredToAThousandTheTaxToAHundredAtLeastAThousand) {
  const PercentCase cases[] = {
      {"the usual rate", 30'000'000, "0.4", 120'000},
      {"the housing relief", 30'000'000, "0.1", 30'000},
      {"the tax floored to 100 yen", 12'345'678, "0.4", 49'300},    // 49,380
      {"the base floored to 1,000 yen", 1'066'999, "0.15", 1'500},  // 1,066,000 × 0.15 % = 1,599
      {"the base at its thousand", 1'067'000, "0.15", 1'600},       // 1,600.5
      {"below the minimum", 249'999, "0.4", 1'000},                 // 249,000 × 0.4 % = 996
      {"at the minimum", 250'000, "0.4", 1'000},
      {"just above the minimum", 275'000, "0.4", 1'100},
      {"an amount under 1,000 yen", 999, "0.4", 1'000},
      {"an amount of 0", 0, "0.4", 1'000},
      {"a rate of 0", 30'000'000, "0", 1'000},
      {"trailing zeros", 30'000'000, "0.40000", 120'000},
      {"a seventh decimal rounded as the reader rounds it", 30'000'000, "0.3999995", 120'000},
      {"the largest amount at 100 %", maxYen, "100", maxYen / 1'000 * 1'000},
      {"a negative amount", -1, "0.4", std::nullopt},
      {"a tax beyond 64 bits", maxYen, "200", std::nullopt},
      {"an empty rate", 30'000'000, "", std::nullopt},
      {"a lone point", 30'000'000, ".", std::nullopt},
      {"a per-cent sign", 30'000'000, "0.4%", std::nullopt},
      {"a sign", 30'000'000, "-0.4", std::nullopt},
      {"a decimal comma", 30'000'000, "0,4", std::nullopt},
      {"two points", 30'000'000, "0.4.0", std::nullopt},
      {"a space", 30'000'000, " 0.4", std::nullopt},
  };
  expectEach(cases, mortgageRegistrationTax);
}

// Here the rate is rounded to six decimals but the fee is floored: 0.0000015 % becomes 0.000002 %,
// which is 2 yen of 100,000,000, where the unrounded rate would give 1.5 and so 1. The largest
// amount just fits at 100 %, and one step of the sixth decimal more is refused.
TEST(PercentageFee, ThePercentageOfTheAmountFlooredToTheYen) {
  const PercentCase cases[] = {
      {"a lender's fee", 30'000'000, "2.2", 660'000},
      {"floored", 12'345'678, "2.2", 271'604},             // 271,604.9
      {"floored just under a yen", 33'333, "3.3", 1'099},  // 1,099.989
      {"under a yen", 1, "2.2", 0},
      {"an amount of 0", 0, "2.2", 0},
      {"a rate of 0", 30'000'000, "0", 0},
      {"trailing zeros", 30'000'000, "2.20000", 660'000},
      {"six decimals", 100'000'000, "0.000001", 1},
      {"a seventh decimal below a half dropped", 100'000'000, "0.0000014", 1},
      {"a seventh decimal of a half rounded up", 100'000'000, "0.0000015", 2},
      {"the largest amount at 100 %", maxYen, "100", maxYen},
      {"a negative amount", -1, "2.2", std::nullopt},
      {"a fee beyond 64 bits", maxYen, "100.000001", std::nullopt},
      {"an empty rate", 30'000'000, "", std::nullopt},
      {"grouping commas", 30'000'000, "1,000", std::nullopt},
      {"a per-cent sign", 30'000'000, "2.2%", std::nullopt},
      {"a full-width digit", 30'000'000, "２.2", std::nullopt},
  };
  expectEach(cases, percentageFee);
}

}  // namespace
}  // namespace nomorika
