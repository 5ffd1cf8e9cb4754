/*
 * Checks the yearly mortgage tax credit worked out from a repayment schedule. Loans are built by
 * the schedule functions, passed to mortgageCredit with an entry year and month, a home kind, two
 * household and permit flags and optional price and tax caps, and the resulting rows are compared
 * by expectYears or creditsOf. The rule lookup that supplies the limit and the number of years is
 * tested first, on its own. Three outcomes must be kept apart: nullopt for refused input, an empty
 * list where the rule grants no years, and rows with a credit of 0 where the loan does not
 * qualify.
 */
#include "credit/mortgage_credit.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace nomorika {
namespace {

// The rule table gives its limits in units of 10,000 yen; multiplying by this turns 4'500 into
// 45,000,000 yen.
constexpr std::int64_t man = 10'000;
constexpr auto shorten = PrepaymentType::ShortenTerm;
constexpr auto reduce = PrepaymentType::ReducePayment;

// A row's figures without caps.
struct Expected {
  // The basis is the part of the balance the credit is worked out on, so it can be lower than the
  // balance but not higher.
  int year;
  std::int64_t balance, basis, credit;
};

void expectYears(const std::optional<std::vector<CreditYear>>& got, const std::vector<Expected>& expected) {
  // A failed ASSERT leaves only this helper, not the test that called it. It still has to come
  // first, because the loop below dereferences the result and indexes it by the expected size.
  ASSERT_TRUE(got);
  ASSERT_EQ(got->size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const CreditYear& row = (*got)[i];
    SCOPED_TRACE("year " + std::to_string(expected[i].year));
    EXPECT_EQ(row.year, expected[i].year);
    EXPECT_EQ(row.yearEndBalance, expected[i].balance);
    EXPECT_EQ(row.basis, expected[i].basis);
    EXPECT_EQ(row.credit, expected[i].credit);
    // Without caps the whole credit is booked as taken from income tax, so nothing may be left for
    // resident tax or as unused. Rows worked out with caps therefore cannot be checked with this
    // helper.
    EXPECT_EQ(row.fromIncomeTax, row.credit);
    EXPECT_EQ(row.fromResidentTax, 0);
    EXPECT_EQ(row.unused, 0);
  }
}

// The credits alone, year by year.
std::vector<std::int64_t> creditsOf(const std::vector<CreditYear>& years) {
  std::vector<std::int64_t> credits;
  for (const CreditYear& year : years) credits.push_back(year.credit);
  return credits;
}

// 30,000,000 yen, 35 years, 1.5 %, 四捨五入: 91,855 yen a month.
Schedule windowLoan(const Plan& plan = {}) {
  // The result is dereferenced without a check, so a plan passed here must be one the scheduler
  // accepts. The default plan holds no prepayments.
  return *scheduleEqualInstallmentPlan("30,000,000", "35", "1.5", Rounding::HalfUp, plan);
}
// 元金均等, so that a balance is the loan less a rounded share of it: after
// payment k, 30,000,000 − round(30,000,000 × k / (12 × years)).
Schedule equalPrincipalLoan(const char* term, const Plan& plan = {}) {
  // Straight-line balances can be worked out by hand: over 35 years, payment 24 leaves 30,000,000
  // − 30,000,000 × 24 / 420 = 28,285,714 yen. As in windowLoan, the plan must be one the scheduler
  // accepts.
  return *scheduleEqualPrincipalPlan("30,000,000", term, "1.5", Rounding::HalfUp, plan);
}

// A 省エネ基準適合住宅, general household, moved into in December 2025: a
// limit of 30,000,000 yen for 13 years.
std::optional<std::vector<CreditYear>> energySavingDecember2025(const Schedule& schedule,
                                                                std::optional<std::int64_t> price = std::nullopt,
                                                                std::optional<TaxCaps> caps = std::nullopt) {
  // The two false arguments are the child-rearing household and the early permit, in that order.
  // Both are plain bools, so the compiler would not notice a swap.
  return mortgageCredit(schedule, 2025, 12, HomeKind::NewEnergySaving, false, false, price, caps);
}

TEST(MortgageCreditRule, LimitsAndYearsOfEveryKindForEveryEntryYear) {
  struct Limits {
    std::int64_t general, childRearing;  // 万円
    int years;
  };
  // One row covers two entry years and holds the limits twice, without and with an early permit.
  // In this table the permit changes nothing except for NewOther, which goes from no years at all
  // to ten.
  struct Case {
    int firstYear, lastYear;
    HomeKind kind;
    const char* name;
    Limits plain, earlyPermit;
  };
  const Case cases[] = {
      {2024, 2025, HomeKind::NewCertified, "新築 認定住宅", {4'500, 5'000, 13}, {4'500, 5'000, 13}},
      {2024, 2025, HomeKind::NewZeh, "新築 ZEH", {3'500, 4'500, 13}, {3'500, 4'500, 13}},
      {2024, 2025, HomeKind::NewEnergySaving, "新築 省エネ基準", {3'000, 4'000, 13}, {3'000, 4'000, 13}},
      {2024, 2025, HomeKind::NewOther, "新築 その他", {0, 0, 0}, {2'000, 2'000, 10}},
      {2024, 2025, HomeKind::UsedCertifiedOrZeh, "既存 認定・ZEH", {3'000, 3'000, 10}, {3'000, 3'000, 10}},
      {2024, 2025, HomeKind::UsedEnergySaving, "既存 省エネ基準", {3'000, 3'000, 10}, {3'000, 3'000, 10}},
      {2024, 2025, HomeKind::UsedOther, "既存 その他", {2'000, 2'000, 10}, {2'000, 2'000, 10}},
      {2026, 2027, HomeKind::NewCertified, "新築 認定住宅", {4'500, 5'000, 13}, {4'500, 5'000, 13}},
      {2026, 2027, HomeKind::NewZeh, "新築 ZEH", {3'500, 4'500, 13}, {3'500, 4'500, 13}},
      {2026, 2027, HomeKind::NewEnergySaving, "新築 省エネ基準", {2'000, 3'000, 13}, {2'000, 3'000, 13}},
      {2026, 2027, HomeKind::NewOther, "新築 その他", {0, 0, 0}, {2'000, 2'000, 10}},
      {2026, 2027, HomeKind::UsedCertifiedOrZeh, "既存 認定・ZEH", {3'500, 4'500, 13}, {3'500, 4'500, 13}},
      {2026, 2027, HomeKind::UsedEnergySaving, "既存 省エネ基準", {2'000, 3'000, 13}, {2'000, 3'000, 13}},
      {2026, 2027, HomeKind::UsedOther, "既存 その他", {2'000, 2'000, 10}, {2'000, 2'000, 10}},
  };
  // Each row is tried for both of its years and the four combinations of the flags, 112 lookups in
  // all. The trace names the combination, since the line of a failed check would not tell them
  // apart.
  for (const Case& c : cases) {
    for (int year = c.firstYear; year <= c.lastYear; ++year) {
      for (bool childRearing : {false, true}) {
        for (bool earlyPermit : {false, true}) {
          SCOPED_TRACE(std::to_string(year) + " " + c.name + (childRearing ? ", 子育て" : "") +
                       (earlyPermit ? ", early 建築確認" : ""));
          const Limits& limits = earlyPermit ? c.earlyPermit : c.plain;
          auto rule = mortgageCreditRule(year, c.kind, childRearing, earlyPermit);
          // A rule has to be found even where the limit and the years are 0: a new house of the
          // other kind without an early permit is a covered case that yields nothing, not an
          // unknown one.
          ASSERT_TRUE(rule);
          EXPECT_EQ(rule->limit, (childRearing ? limits.childRearing : limits.general) * man);
          EXPECT_EQ(rule->years, limits.years);
        }
      }
    }
  }
}

TEST(MortgageCreditRule, NoRuleOutsideTheEntryYearsOrTheKinds) {
  // 2023 and 2028 are the nearest years on either side of the range. The smallest and largest int
  // would expose a lookup that does arithmetic on the year before checking it.
  for (int year : {2023, 2028, 0, -2025, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
    SCOPED_TRACE(year);
    EXPECT_FALSE(mortgageCreditRule(year, HomeKind::NewCertified, false, false));
    EXPECT_FALSE(mortgageCreditRule(year, HomeKind::UsedOther, true, true));
  }
  // The cast makes enum values that must not match any kind. They have to end in no rule rather
  // than in the limit of some default kind.
  for (int kind : {-1, 7}) {
    SCOPED_TRACE(kind);
    EXPECT_FALSE(mortgageCreditRule(2025, static_cast<HomeKind>(kind), false, false));
  }
}

TEST(MortgageCreditRule, TheEntryYearsCoveredAndTheirEarlyPermitDeadlines) {
  EXPECT_EQ(mortgageCreditEntryYears(), std::pair(2024, 2027));
  // The deadline goes by pairs of entry years: 2024 and 2025 share 2023, 2026 and 2027 share 2025.
  // Years outside the range have no deadline, matching the rule lookup, which finds nothing for
  // them.
  const std::pair<int, std::optional<int>> cases[] = {{2023, std::nullopt}, {2024, 2023}, {2025, 2023},
                                                      {2026, 2025},         {2027, 2025}, {2028, std::nullopt}};
  for (const auto& [year, deadline] : cases) {
    SCOPED_TRACE(year);
    EXPECT_EQ(earlyPermitDeadline(year), deadline);
  }
}

// The figure to hold: 2025's year-end balance is the loan, no payment made
// yet; then the balances after 12, 24, … payments (the schedule's own).
TEST(MortgageCredit, ThirtyMillionOverThirtyFiveYearsMovingInDecember) {
  // Each credit is 0.7 % of the basis floored to 100 yen: 29,343,237 × 0.7 % = 205,402.66 gives
  // 205,400. The limit equals the loan, so it never cuts the basis here. Thirteen years from 2025
  // end in 2037, after 144 payments.
  expectYears(energySavingDecember2025(windowLoan()), {
                                                          {2025, 30'000'000, 30'000'000, 210'000},
                                                          {2026, 29'343'237, 29'343'237, 205'400},
                                                          {2027, 28'676'554, 28'676'554, 200'700},
                                                          {2028, 27'999'803, 27'999'803, 195'900},
                                                          {2029, 27'312'831, 27'312'831, 191'100},
                                                          {2030, 26'615'482, 26'615'482, 186'300},
                                                          {2031, 25'907'601, 25'907'601, 181'300},
                                                          {2032, 25'189'029, 25'189'029, 176'300},
                                                          {2033, 24'459'603, 24'459'603, 171'200},
                                                          {2034, 23'719'161, 23'719'161, 166'000},
                                                          {2035, 22'967'534, 22'967'534, 160'700},
                                                          {2036, 22'204'554, 22'204'554, 155'400},
                                                          {2037, 21'430'053, 21'430'053, 150'000},
                                                      });
}

// 60,000,000 yen, above every limit, moved into in December: the first
// year's basis is the limit, and the rows are the rule's years.
TEST(MortgageCredit, TheLimitOfEachKindAndHouseholdCapsTheBasis) {
  struct Case {
    int entryYear;
    HomeKind kind;
    const char* name;
    bool childRearing, earlyPermit;
    std::int64_t basis;
    std::size_t years;
  };
  const Case cases[] = {
      {2025, HomeKind::NewCertified, "新築 認定住宅", false, false, 45'000'000, 13},
      {2025, HomeKind::NewCertified, "新築 認定住宅, 子育て", true, false, 50'000'000, 13},
      {2024, HomeKind::NewZeh, "新築 ZEH, 子育て", true, false, 45'000'000, 13},
      {2024, HomeKind::NewEnergySaving, "新築 省エネ基準, 子育て", true, false, 40'000'000, 13},
      {2026, HomeKind::NewEnergySaving, "新築 省エネ基準", false, false, 20'000'000, 13},
      {2027, HomeKind::NewEnergySaving, "新築 省エネ基準, 子育て", true, false, 30'000'000, 13},
      {2024, HomeKind::NewOther, "新築 その他, early 建築確認, 子育て", true, true, 20'000'000, 10},
      {2025, HomeKind::UsedCertifiedOrZeh, "既存 認定・ZEH, 子育て (no top-up)", true, false, 30'000'000, 10},
      {2026, HomeKind::UsedCertifiedOrZeh, "既存 認定・ZEH, 子育て", true, false, 45'000'000, 13},
      {2027, HomeKind::UsedEnergySaving, "既存 省エネ基準", false, true, 20'000'000, 13},
      {2026, HomeKind::UsedOther, "既存 その他, 子育て (no top-up)", true, false, 20'000'000, 10},
  };
  // One loan serves all the rows because a schedule knows payment numbers, not calendar years; the
  // entry year given to mortgageCredit ties the two together.
  auto loan = scheduleEqualInstallment("60,000,000", "", "35", "1.5", Rounding::HalfUp);
  ASSERT_TRUE(loan);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.entryYear) + " " + c.name);
    auto years =
        mortgageCredit(*loan, c.entryYear, 12, c.kind, c.childRearing, c.earlyPermit, std::nullopt, std::nullopt);
    ASSERT_TRUE(years);
    // The row count is checked before front() and back() are used, which would be undefined on an
    // empty list.
    ASSERT_EQ(years->size(), c.years);
    EXPECT_EQ(years->front().yearEndBalance, 60'000'000);
    EXPECT_EQ(years->front().basis, c.basis);
    // Flooring to 100 yen can be left out of this product, since each basis in the table is a
    // whole number of millions: 45,000,000 × 7 / 1,000 = 315,000.
    EXPECT_EQ(years->front().credit, c.basis * 7 / 1'000);
    // The entry year counts as the first of the rule's years, so thirteen years from 2025 end in
    // 2037, not 2038.
    EXPECT_EQ(years->back().year, c.entryYear + static_cast<int>(c.years) - 1);
  }
}

TEST(MortgageCredit, ANewOtherHouseWithoutAnEarlyPermitHasNoRows) {
  for (int year : {2024, 2025, 2026, 2027}) {
    for (bool childRearing : {false, true}) {
      SCOPED_TRACE(std::to_string(year) + (childRearing ? " 子育て" : ""));
      // The caps are generous on purpose: ample tax to deduct from must not bring a row into being
      // when the rule has no years.
      auto years = mortgageCredit(windowLoan(), year, 3, HomeKind::NewOther, childRearing, false, std::nullopt,
                                  TaxCaps{1'000'000, 10'000'000});
      // The list must be present and empty. A nullopt here would tell the caller that the input
      // was wrong, although the house merely earns no credit.
      ASSERT_TRUE(years);
      EXPECT_TRUE(years->empty());
    }
  }
}

TEST(MortgageCredit, ThePriceIsACeilingBesideTheLimit) {
  struct Case {
    const char* name;
    std::optional<std::int64_t> price;
    Expected first, second;
  };
  // The basis is the smallest of balance, limit and price, taken afresh each year. A price of
  // 29,500,000 caps 2025 at 206,500 yen, but by 2026 the balance of 29,343,237 is below it and
  // counts instead. A price of 0 is a real ceiling that leaves no basis, unlike an absent price,
  // which sets none.
  const Case cases[] = {
      {"no price", std::nullopt, {2025, 30'000'000, 30'000'000, 210'000}, {2026, 29'343'237, 29'343'237, 205'400}},
      {"below both balances",
       25'000'000,
       {2025, 30'000'000, 25'000'000, 175'000},
       {2026, 29'343'237, 25'000'000, 175'000}},
      {"between the balances",
       29'500'000,
       {2025, 30'000'000, 29'500'000, 206'500},
       {2026, 29'343'237, 29'343'237, 205'400}},
      {"above the limit", 40'000'000, {2025, 30'000'000, 30'000'000, 210'000}, {2026, 29'343'237, 29'343'237, 205'400}},
      {"0 yen", 0, {2025, 30'000'000, 0, 0}, {2026, 29'343'237, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto years = energySavingDecember2025(windowLoan(), c.price);
    ASSERT_TRUE(years);
    // The price must not change the number of rows, even at 0 yen where no credit is left. The
    // check also guards the two indexed reads below.
    ASSERT_EQ(years->size(), 13U);
    expectYears(std::vector<CreditYear>{(*years)[0], (*years)[1]}, {c.first, c.second});
  }
}

// Loans of these amounts owe all of it at the end of a December entry's year.
TEST(MortgageCredit, TheCreditIsFlooredTo100Yen) {
  struct Case {
    const char* amount;
    std::int64_t balance, credit;
  };
  // The pairs lie one yen apart around a multiple of 100. The exact product has to be floored in
  // one go: 14,285 yen give 99.995, which rounding to the yen first would lift to 100 and so to a
  // credit of 100 instead of 0.
  const Case cases[] = {
      {"14,285", 14'285, 0},           // 99.995
      {"14,286", 14'286, 100},         // 100.002
      {"28,571", 28'571, 100},         // 199.997
      {"28,572", 28'572, 200},         // 200.004
      {"1,014,285", 1'014'285, 7'000}  // 7,099.995
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    auto loan = scheduleEqualInstallment(c.amount, "", "35", "1.5", Rounding::HalfUp);
    ASSERT_TRUE(loan);
    auto years = energySavingDecember2025(*loan);
    ASSERT_TRUE(years);
    // Checked beside the credit so that a failure shows whether the balance or the flooring is
    // wrong.
    EXPECT_EQ(years->front().yearEndBalance, c.balance);
    EXPECT_EQ(years->front().credit, c.credit);
  }
}

// 元金均等 over 35 years: the entry year has 12 − month payments, each
// later year 12 more.
TEST(MortgageCredit, TheEntryMonthSetsThePaymentsOfEachYear) {
  struct Case {
    int month;
    Expected first, second, last;
  };
  // Moving in in June leaves 6 payments in 2025, so 30,000,000 × 6 / 420 = 428,571 yen are repaid
  // and 29,571,429 are owed. The thirteenth year ends after 6 + 12 × 12 = 150 payments, with
  // 19,285,714 owed.
  const Case cases[] = {
      {1,  // 11 payments, 23, 155
       {2025, 29'214'286, 29'214'286, 204'500},
       {2026, 28'357'143, 28'357'143, 198'500},
       {2037, 18'928'571, 18'928'571, 132'400}},
      {6,  // 6, 18, 150
       {2025, 29'571'429, 29'571'429, 207'000},
       {2026, 28'714'286, 28'714'286, 201'000},
       {2037, 19'285'714, 19'285'714, 134'900}},
      {11,  // 1, 13, 145
       {2025, 29'928'571, 29'928'571, 209'400},
       {2026, 29'071'429, 29'071'429, 203'500},
       {2037, 19'642'857, 19'642'857, 137'400}},
      {12,  // none, 12, 144
       {2025, 30'000'000, 30'000'000, 210'000},
       {2026, 29'142'857, 29'142'857, 203'900},
       {2037, 19'714'286, 19'714'286, 138'000}},
  };
  Schedule loan = equalPrincipalLoan("35");
  for (const Case& c : cases) {
    SCOPED_TRACE("moving in in month " + std::to_string(c.month));
    auto years =
        mortgageCredit(loan, 2025, c.month, HomeKind::NewEnergySaving, false, false, std::nullopt, std::nullopt);
    ASSERT_TRUE(years);
    ASSERT_EQ(years->size(), 13U);
    // The first, second and last rows are enough to pin both the entry year's shorter count and
    // the step of 12 after it.
    expectYears(std::vector<CreditYear>{(*years)[0], (*years)[1], (*years)[12]}, {c.first, c.second, c.last});
  }
}

// With a bonus share the loan is both ledgers' balances.
TEST(MortgageCredit, ADecemberEntryOwesTheWholeLoanWithABonusShare) {
  // A third of the loan is repaid through bonus payments. Counting the monthly ledger alone would
  // give a balance of 20,000,000 and a credit of 140,000 yen.
  auto loan = scheduleEqualInstallment("30,000,000", "10,000,000", "35", "1.5", Rounding::Down);
  ASSERT_TRUE(loan);
  auto years = energySavingDecember2025(*loan);
  ASSERT_TRUE(years);
  EXPECT_EQ(years->front().yearEndBalance, 30'000'000);
  EXPECT_EQ(years->front().credit, 210'000);
}

TEST(MortgageCredit, ALoanUnderTenYearsHasNoCreditAndAnEndedLoanNone) {
  // Too short a loan is not refused: its thirteen rows still carry balance and basis, and only the
  // credit is 0. Reading a basis as proof of a credit would therefore be wrong.
  auto nineYears = energySavingDecember2025(equalPrincipalLoan("9"));
  ASSERT_TRUE(nineYears);
  ASSERT_EQ(nineYears->size(), 13U);
  EXPECT_EQ(nineYears->front().yearEndBalance, 30'000'000);
  EXPECT_EQ(nineYears->front().basis, 30'000'000);
  EXPECT_EQ(creditsOf(*nineYears), std::vector<std::int64_t>(13, 0));

  // Ten years exactly qualify; the last payment is December 2035's.
  auto tenYears = energySavingDecember2025(equalPrincipalLoan("10"));
  ASSERT_TRUE(tenYears);
  ASSERT_EQ(tenYears->size(), 13U);
  // Index 9 is 2034, after 108 of the 120 payments, when 3,000,000 yen are still owed. The loan
  // ends in 2035, yet rows go on to 2037 with zeros, because their number follows the rule and not
  // the schedule.
  expectYears(std::vector<CreditYear>{(*tenYears)[0], (*tenYears)[9], (*tenYears)[10], (*tenYears)[12]},
              {{2025, 30'000'000, 30'000'000, 210'000},
               {2034, 3'000'000, 3'000'000, 21'000},
               {2035, 0, 0, 0},
               {2037, 0, 0, 0}});
}

// 元金均等 over 35 years from December 2025: payment 24 is December 2027's.
// After it 28,285,714 yen are owed; 21,428,571 yen shorten the term by 300
// payments to 120, 21,500,000 by 301 to 119.
TEST(MortgageCredit, APrepaymentBringingThePeriodUnderTenYearsEndsTheCreditFromItsYear) {
  struct Case {
    const char* name;
    std::vector<Prepayment> prepayments;
    int lastPayment;
    std::vector<std::int64_t> credits;  // 2025 … 2037
  };
  // What counts is the number of the last payment, that is the whole period since the first one,
  // not the payments still ahead. With 120 the credit goes on, although only 96 follow payment 24;
  // with 119 it ends. Years before the prepayment keep their credit: the one after payment 30
  // falls in June 2028, so 2027 still has 197,900 yen. In the fourth row the first prepayment
  // leaves exactly 120, and the second takes one more payment off and ends the credit in 2028.
  const Case cases[] = {
      {"ten years left",
       {{24, 21'428'571, shorten}},
       120,
       {210'000, 203'900, 48'000, 42'000, 35'900, 29'900, 23'900, 18'000, 12'000, 6'000, 0, 0, 0}},
      {"in December, zeroing its own year",
       {{24, 21'500'000, shorten}},
       119,
       {210'000, 203'900, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"in June 2028, after December's credit",
       {{30, 27'000'000, shorten}},
       42,
       {210'000, 203'900, 197'900, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"the second of two, in December 2028",
       {{24, 21'428'571, shorten}, {36, 100'000, shorten}},
       119,
       {210'000, 203'900, 48'000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"paying off in December 2030",
       {{60, 30'000'000, shorten}},
       60,
       {210'000, 203'900, 197'900, 191'900, 186'000, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Schedule loan = equalPrincipalLoan("35", Plan{c.prepayments, {}});
    // Makes sure the prepayments shortened the schedule as planned before the credit is judged.
    // Otherwise a change in the scheduler would look like a fault in the credit.
    ASSERT_EQ(loan.rows.back().number, c.lastPayment);
    auto years = energySavingDecember2025(loan);
    ASSERT_TRUE(years);
    EXPECT_EQ(creditsOf(*years), c.credits);
  }
}

// The prepayment counts in the month it follows: December's is in that
// year's balance, whose credit it ends.
TEST(MortgageCredit, ADecemberPrepaymentIsInItsYearEndBalance) {
  struct Case {
    const char* name;
    Schedule loan;
    Expected december;
  };
  // A lost credit still shows its balance and basis: 28,285,714 − 21,500,000 = 6,785,714 yen, with
  // a credit of 0. Reducing the payments keeps the term, so the second loan still qualifies;
  // 8,285,714 × 0.7 % = 57,999.998 is floored to 57,900.
  const Case cases[] = {
      {"元金均等, 119 payments left",
       equalPrincipalLoan("35", Plan{{{24, 21'500'000, shorten}}, {}}),
       {2027, 6'785'714, 6'785'714, 0}},
      {"元金均等, reduced payments",
       equalPrincipalLoan("35", Plan{{{24, 20'000'000, reduce}}, {}}),
       {2027, 8'285'714, 8'285'714, 57'900}},
      // 25,000,000 yen cover the principal of 359 payments, 24,979,877 yen, leaving 61.
      {"元利均等, 61 payments left",
       windowLoan(Plan{{{12, 25'000'000, shorten}}, {}}),
       {2026, 4'363'360, 4'363'360, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto years = energySavingDecember2025(c.loan);
    ASSERT_TRUE(years);
    // Rows are consecutive from the entry year, so the distance from 2025 is the index: 2027 is
    // row 2.
    auto december = static_cast<std::size_t>(c.december.year - 2025);
    ASSERT_GT(years->size(), december);
    expectYears(std::vector<CreditYear>{(*years)[december]}, {c.december});
  }
}

TEST(MortgageCredit, CapsTakeTheCreditFromIncomeTaxThenResidentTax) {
  // A taxable income this large must not be multiplied by 5 before the division, as the product
  // would not fit in 64 bits. A third of it already overflows when multiplied by 5.
  constexpr std::int64_t huge = std::numeric_limits<std::int64_t>::max();
  struct Case {
    const char* name;
    TaxCaps caps;
    std::int64_t fromIncomeTax, fromResidentTax, unused;  // of 2025's 210,000 yen
  };
  // Income tax is used up first; the rest comes from resident tax, up to the lower of 5 % of
  // taxable income and 97,500 yen. With 50,000 of income tax and 2,000,000 of taxable income, 5 %
  // would be 100,000, so 97,500 is taken and 210,000 − 50,000 − 97,500 = 62,500 stays unused. In
  // each row the three parts add up to the credit.
  const Case cases[] = {
      {"income tax covers it", {300'000, 5'000'000}, 210'000, 0, 0},
      {"income tax exactly", {210'000, 0}, 210'000, 0, 0},
      {"resident tax takes the rest", {150'000, 3'000'000}, 150'000, 60'000, 0},
      {"5 % of taxable income, floored", {50'000, 1'000'019}, 50'000, 50'000, 110'000},
      {"97,500 at most", {50'000, 2'000'000}, 50'000, 97'500, 62'500},
      {"no tax", {0, 0}, 0, 0, 210'000},
      {"largest taxable income", {0, huge}, 0, 97'500, 112'500},
      {"a taxable income whose 5 % would overflow as a product", {0, huge / 3}, 0, 97'500, 112'500},
      {"largest income tax", {huge, huge}, 210'000, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto years = energySavingDecember2025(windowLoan(), std::nullopt, c.caps);
    ASSERT_TRUE(years);
    const CreditYear& first = years->front();
    // The caps split the credit but do not lower it: the full 210,000 stays in the row, and what
    // could not be deducted shows in unused.
    EXPECT_EQ(first.credit, 210'000);
    EXPECT_EQ(first.fromIncomeTax, c.fromIncomeTax);
    EXPECT_EQ(first.fromResidentTax, c.fromResidentTax);
    EXPECT_EQ(first.unused, c.unused);
  }
}

TEST(MortgageCredit, CapsHoldEveryYearAndTakeNothingOfALostCredit) {
  // The same caps apply afresh to each year, with nothing carried over from the year before. For
  // 2026 that means 205,400 − 100,000 − 97,500 = 7,900 yen unused.
  TaxCaps caps{100'000, 1'950'000};  // 5 %: 97,500
  auto years = energySavingDecember2025(windowLoan(), std::nullopt, caps);
  ASSERT_TRUE(years);
  const CreditYear& second = (*years)[1];
  EXPECT_EQ(second.credit, 205'400);
  EXPECT_EQ(second.fromIncomeTax, 100'000);
  EXPECT_EQ(second.fromResidentTax, 97'500);
  EXPECT_EQ(second.unused, 7'900);

  // There is tax to deduct from, but the nine-year loan earns no credit, so none of the three
  // parts may be filled from the caps alone.
  auto lost = energySavingDecember2025(equalPrincipalLoan("9"), std::nullopt, caps);
  ASSERT_TRUE(lost);
  for (const CreditYear& year : *lost) {
    SCOPED_TRACE(year.year);
    EXPECT_EQ(year.fromIncomeTax, 0);
    EXPECT_EQ(year.fromResidentTax, 0);
    EXPECT_EQ(year.unused, 0);
  }
}

TEST(MortgageCredit, Refusals) {
  const Schedule loan = windowLoan();
  // A copy of a good loan with only its rows removed, so that the missing rows are the sole reason
  // for the refusal.
  Schedule empty = loan;
  empty.rows.clear();
  // Fifteen years is long enough to qualify, so it is the add-on method and not the term that has
  // to be refused.
  auto addOn = scheduleAddOn("3,000,000", "", "15", "2", Rounding::HalfUp);
  ASSERT_TRUE(addOn);
  struct Case {
    const char* name;
    // Held by pointer, so the loans declared above must outlive the table.
    const Schedule* schedule;
    int entryYear, entryMonth;
    std::optional<std::int64_t> price;
    std::optional<TaxCaps> caps;
  };
  // Each row spoils one input of an otherwise acceptable call. Negative figures are refused,
  // whereas a price of 0 and caps of 0 are accepted in the tests above, so the border lies between
  // −1 and 0.
  const Case cases[] = {
      {"moving in in 2023", &loan, 2023, 12, std::nullopt, std::nullopt},
      {"moving in in 2028", &loan, 2028, 1, std::nullopt, std::nullopt},
      {"month 0", &loan, 2025, 0, std::nullopt, std::nullopt},
      {"month 13", &loan, 2025, 13, std::nullopt, std::nullopt},
      {"month -1", &loan, 2025, -1, std::nullopt, std::nullopt},
      {"an add-on loan", &*addOn, 2025, 12, std::nullopt, std::nullopt},
      {"a schedule without rows", &empty, 2025, 12, std::nullopt, std::nullopt},
      {"a negative price", &loan, 2025, 12, -1, std::nullopt},
      {"a negative income tax", &loan, 2025, 12, std::nullopt, TaxCaps{-1, 0}},
      {"a negative taxable income", &loan, 2025, 12, std::nullopt, TaxCaps{0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The home kind is one that has a rule in 2025, so a refusal in those rows comes from the
    // input named in the trace and not from the kind.
    EXPECT_FALSE(
        mortgageCredit(*c.schedule, c.entryYear, c.entryMonth, HomeKind::NewCertified, false, false, c.price, c.caps));
  }
}

}  // namespace
}  // namespace nomorika
