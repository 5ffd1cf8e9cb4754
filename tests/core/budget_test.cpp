/*
 * Checks the largest loan that an income or a monthly budget can carry, using the calculator
 * itself as the judge. Tables of field texts, and later random ones, go through limitOf to the
 * borrowing functions. The result then goes to expectLargestFitting, which computes the payments
 * again with calcEqualInstallment, at the limit and one step above it. Expected amounts are
 * therefore written out just for selected cases, while the fitting check covers the others.
 * Refusals are tested apart from limits of zero, which are valid answers.
 */
#include "budget/budget.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "methods/methods.h"

namespace nomorika {
namespace {

// The highest multiple of 10,000 yen with ten digits: one step more would be 10,000,000,000.
constexpr std::int64_t largestLoan = 9'999'990'000;

// One call's inputs as the fields hold them. The tables fill it by position, so the order of the
// members is part of every row. The views point into text owned elsewhere, here string literals.
struct IncomeCase {
  std::vector<std::string_view> incomes;
  const char* other;
  BurdenRule rule;
  const char* customPercent;
  const char* term;
  const char* rate;
};

// The trace text that identifies a failing row. The rule appears as its enum number.
std::string describe(const IncomeCase& c) {
  std::string text;
  for (std::string_view income : c.incomes) text += std::string{income} + " + ";
  return text + "other " + c.other + " / rule " + std::to_string(int(c.rule)) + " " + c.customPercent + " / " + c.term +
         " / " + c.rate;
}

// The overloads of limitOf and describe let the income and budget tests share the same loop shape.
std::optional<BorrowingLimit> limitOf(const IncomeCase& c) {
  return borrowingLimitFromIncome(c.incomes, c.other, c.rule, c.customPercent, c.term, c.rate);
}

// Reads a displayed amount back as a number, so "45,470,000" gives 45470000. A blank gives 0,
// which the empty bonus budgets rely on; stoll would throw on it.
std::int64_t shown(const std::string& text) {
  std::string digits;
  for (char ch : text) {
    if (ch != ',') digits += ch;
  }
  return digits.empty() ? 0 : std::stoll(digits);
}

// 元利均等's 毎月返済額 and 賞与増額分 as the calculator shows them.
std::pair<std::int64_t, std::int64_t> calculatorPayments(std::int64_t amount, std::int64_t bonusShare,
                                                         std::string_view term, std::string_view rate) {
  // The first argument is the whole loan, bonus share included, not the monthly part alone.
  Outcome texts = calcEqualInstallment(std::to_string(amount), std::to_string(bonusShare), term, rate);
  if (!texts) ADD_FAILURE() << "the calculator refuses " << amount << " / " << bonusShare;
  // ADD_FAILURE does not stop the test, so a refusal still has to return something: a pair of
  // zeros.
  return texts ? std::pair{shown((*texts)[0]), shown((*texts)[1])} : std::pair<std::int64_t, std::int64_t>{};
}

// The limit is the largest step of 1万円 that fits: its payments fit the
// allowance and the budget, and one step more passes them or the largest loan.
void expectLargestFitting(const BorrowingLimit& limit, std::int64_t bonusBudget, std::string_view term,
                          std::string_view rate) {
  EXPECT_EQ(limit.amount % 10'000, 0);
  EXPECT_LE(limit.amount, largestLoan);
  auto [monthly, bonus] = calculatorPayments(limit.amount, limit.bonusShare, term, rate);
  // Equality, not just fitting: the limit has to report the very payments the calculator shows for
  // that loan, rounding included.
  EXPECT_EQ(limit.monthlyPayment, monthly);
  EXPECT_EQ(limit.bonusPayment, bonus);
  // Other loans can push the allowance below zero. The limit is then 0 with a payment of 0, which
  // is compared with 0 and not with the negative allowance.
  EXPECT_LE(limit.monthlyPayment, std::max<std::int64_t>(limit.monthlyAllowance, 0));
  EXPECT_LE(limit.bonusPayment, bonusBudget);
  // At the cap the payments may lie far below the allowance, so one step more need not pass it,
  // and the checks below would not hold.
  if (limit.amount == largestLoan) return;
  // The two parts are tested separately. The monthly part is raised one step as a loan without a
  // bonus share, so only the monthly payment can decide.
  std::int64_t monthlyPart = limit.amount - limit.bonusShare;
  EXPECT_GT(calculatorPayments(monthlyPart + 10'000, 0, term, rate).first, limit.monthlyAllowance);
  if (bonusBudget > 0) {
    // Here the whole loan is the bonus share, which leaves no monthly part and isolates the bonus
    // payment.
    std::int64_t bonusPart = limit.bonusShare + 10'000;
    EXPECT_GT(calculatorPayments(bonusPart, bonusPart, term, rate).second, bonusBudget);
  }
}

// 35 % of 6,000,000 is 2,100,000 a year, or 175,000 a month, and the three rules agree there. With
// 360,000 of other repayments, 5,000,000 leaves 1,750,000 − 360,000 = 1,390,000 a year, so 115,833
// a month after rounding down.
TEST(BorrowingLimitFromIncome, PublishedCases) {
  struct Case {
    IncomeCase in;
    std::int64_t allowance;
    std::int64_t amount;  // 0: the largest that fits, whatever it is
  } cases[] = {
      {{{"6,000,000"}, "", BurdenRule::Custom, "35", "35", "3"}, 175'000, 45'470'000},
      {{{"6,000,000"}, "", BurdenRule::LongTermFixed, "", "35", "3"}, 175'000, 45'470'000},
      {{{"6,000,000"}, "", BurdenRule::BankGuide, "", "35", "3"}, 175'000, 45'470'000},
      // Another loan of 30,000 a month.
      {{{"5,000,000"}, "360,000", BurdenRule::Custom, "35", "35", "4"}, 115'833, 0},
      {{{"5,000,000"}, "360,000", BurdenRule::LongTermFixed, "", "35", "4"}, 115'833, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(c.in));
    auto limit = limitOf(c.in);
    ASSERT_TRUE(limit);
    EXPECT_EQ(limit->monthlyAllowance, c.allowance);
    if (c.amount != 0) {
      EXPECT_EQ(limit->amount, c.amount);
    }
    EXPECT_EQ(limit->bonusShare, 0);
    EXPECT_EQ(limit->bonusPayment, 0);
    expectLargestFitting(*limit, 0, c.in.term, c.in.rate);
  }
}

TEST(BorrowingLimitFromIncome, EachRuleTakesItsShareAtItsBoundaries) {
  struct Case {
    std::vector<std::string_view> incomes;
    BurdenRule rule;
    const char* customPercent;
    std::int64_t allowance;  // ⌊I × r / 12⌋
  } cases[] = {
      {{"3,999,999"}, BurdenRule::LongTermFixed, "", 99'999},   // 30 %
      {{"4,000,000"}, BurdenRule::LongTermFixed, "", 116'666},  // 35 %
      {{"3,000,000"}, BurdenRule::BankGuide, "", 62'500},       // 25 %
      {{"3,000,001"}, BurdenRule::BankGuide, "", 75'000},       // 30 %
      {{"4,000,000"}, BurdenRule::BankGuide, "", 100'000},      // still 30 %
      {{"4,000,001"}, BurdenRule::BankGuide, "", 116'666},      // 35 %
      {{"7,000,000"}, BurdenRule::BankGuide, "", 204'166},      // still 35 %
      {{"7,000,001"}, BurdenRule::BankGuide, "", 233'333},      // 40 %
      {{"1"}, BurdenRule::BankGuide, "", 0},                    // 0.25 yen a year
      // The incomes are added up before the rule is read.
      {{"2,500,000", "1,500,000"}, BurdenRule::LongTermFixed, "", 116'666},
      {{"3,999,999", ""}, BurdenRule::LongTermFixed, "", 99'999},
      {{"4,000,000", "3,000,001"}, BurdenRule::BankGuide, "", 233'333},
      // A custom share, to two decimals; for the named rules it is not read.
      {{"6,000,000"}, BurdenRule::Custom, "33.33", 166'650},
      {{"6,000,000"}, BurdenRule::Custom, "35.10", 175'500},
      {{"6,000,000"}, BurdenRule::Custom, ".5", 2'500},
      {{"6,000,000"}, BurdenRule::Custom, "100", 500'000},
      {{"6,000,000"}, BurdenRule::LongTermFixed, "35.100", 175'000},
      {{"6,000,000"}, BurdenRule::BankGuide, "garbage", 175'000},
  };
  for (const Case& c : cases) {
    // Other loans, term and rate stay fixed, so the allowance depends on the incomes and the share
    // alone.
    IncomeCase in{c.incomes, "", c.rule, c.customPercent, "35", "3"};
    SCOPED_TRACE(describe(in));
    auto limit = limitOf(in);
    ASSERT_TRUE(limit);
    EXPECT_EQ(limit->monthlyAllowance, c.allowance);
    expectLargestFitting(*limit, 0, in.term, in.rate);
  }
}

// The allowance is rounded towards minus infinity: 1,750,000 − 2,000,000 = −250,000 a year is
// −20,833.3 a month and gives −20,834, where plain integer division would give −20,833. The
// negative value is reported as it is, while amount and payment stay at 0.
TEST(BorrowingLimitFromIncome, NothingLeftIsAZeroLimitNotARefusal) {
  struct Case {
    const char* other;
    std::int64_t allowance;
  } cases[] = {
      {"1,750,000", 0},        // the other loans take the whole 35 % of 5,000,000
      {"1,749,900", 8},        // 100 yen a year: less than the payment of 1万円
      {"2,000,000", -20'834},  // ⌊−250,000 / 12⌋, rounded down past zero
      {"9,999,999,999", -833'187'500},
  };
  for (const Case& c : cases) {
    IncomeCase in{{"5,000,000"}, c.other, BurdenRule::Custom, "35", "35", "3"};
    SCOPED_TRACE(describe(in));
    auto limit = limitOf(in);
    ASSERT_TRUE(limit);
    EXPECT_EQ(limit->monthlyAllowance, c.allowance);
    EXPECT_EQ(limit->amount, 0);
    EXPECT_EQ(limit->monthlyPayment, 0);
  }
}

// Each row spoils one input and keeps the others valid, so the refusal can be traced to that
// input. A blank income is refused here because the total is zero; beside a positive income it
// counts as nothing. "35.100" fails for its third decimal, and only under Custom, since the named
// rules do not read that field.
TEST(BorrowingLimitFromIncome, RefusesWhatItsReadersRefuse) {
  const IncomeCase cases[] = {
      {{""}, "", BurdenRule::LongTermFixed, "", "35", "3"},  // no income
      {{}, "", BurdenRule::LongTermFixed, "", "35", "3"},
      {{"0", "0"}, "", BurdenRule::LongTermFixed, "", "35", "3"},
      {{"6,000,000", "1.5"}, "", BurdenRule::LongTermFixed, "", "35", "3"},  // amounts are whole yen
      {{"6,000,000", "abc"}, "", BurdenRule::LongTermFixed, "", "35", "3"},
      {{",600"}, "", BurdenRule::LongTermFixed, "", "35", "3"},
      {{"6,000,000"}, "-1", BurdenRule::LongTermFixed, "", "35", "3"},
      {{"6,000,000"}, "", BurdenRule::Custom, "", "35", "3"},  // custom shares
      {{"6,000,000"}, "", BurdenRule::Custom, "0", "35", "3"},
      {{"6,000,000"}, "", BurdenRule::Custom, "0.00", "35", "3"},
      {{"6,000,000"}, "", BurdenRule::Custom, "100.01", "35", "3"},
      {{"6,000,000"}, "", BurdenRule::Custom, "35.100", "35", "3"},
      {{"6,000,000"}, "", BurdenRule::Custom, "3,5", "35", "3"},
      {{"6,000,000"}, "", BurdenRule::Custom, "1.2.3", "35", "3"},
      {{"6,000,000"}, "", BurdenRule::LongTermFixed, "", "", "3"},  // terms
      {{"6,000,000"}, "", BurdenRule::LongTermFixed, "", "0", "3"},
      {{"6,000,000"}, "", BurdenRule::LongTermFixed, "", "51", "3"},
      {{"6,000,000"}, "", BurdenRule::LongTermFixed, "", "1.5", "3"},
      {{"6,000,000"}, "", BurdenRule::LongTermFixed, "", "35", ""},  // rates
      {{"6,000,000"}, "", BurdenRule::LongTermFixed, "", "35", "100.1"},
      {{"6,000,000"}, "", BurdenRule::LongTermFixed, "", "35", "1.2.3"},
      {{"6,000,000"}, "", BurdenRule::LongTermFixed, "", "35", "-1"},
  };
  for (const IncomeCase& c : cases) {
    SCOPED_TRACE(describe(c));
    EXPECT_FALSE(limitOf(c));
  }
}

// The ends are accepted values: terms of 1 and 50 years, rates of 0 and 100 %. The rows just
// outside them are in the refusal test above.
TEST(BorrowingLimitFromIncome, TheTermsAndRatesAtTheirEnds) {
  const IncomeCase cases[] = {
      {{"6,000,000"}, "", BurdenRule::LongTermFixed, "", "1", "3"},
      {{"6,000,000"}, "", BurdenRule::LongTermFixed, "", "50", "3"},
      {{"6,000,000"}, "", BurdenRule::LongTermFixed, "", "35", "0"},
      {{"6,000,000"}, "", BurdenRule::LongTermFixed, "", "35", "100"},
      {{"6,000,000"}, "", BurdenRule::LongTermFixed, "", "35", "0.475"},
  };
  for (const IncomeCase& c : cases) {
    SCOPED_TRACE(describe(c));
    auto limit = limitOf(c);
    ASSERT_TRUE(limit);
    EXPECT_GT(limit->amount, 0);
    expectLargestFitting(*limit, 0, c.term, c.rate);
  }
}

// The incomes give an allowance of 666,666,666 a month, which over 600 payments would repay about
// 400 billion yen, so the cap decides the amount and the payment follows from the capped loan.
TEST(BorrowingLimitFromIncome, NeverPassesTheLargestLoan) {
  // 40 % of ten billion a year at no interest would repay far more than the field holds.
  auto limit = borrowingLimitFromIncome(std::vector<std::string_view>{"9,999,999,999", "9,999,999,999"}, "",
                                        BurdenRule::BankGuide, "", "50", "0");
  ASSERT_TRUE(limit);
  EXPECT_EQ(limit->amount, largestLoan);
  EXPECT_EQ(limit->monthlyPayment, 16'666'650);  // 9,999,990,000 / 600
}

// The budget counterpart of IncomeCase, also filled by position. An empty bonus means no bonus
// budget.
struct BudgetCase {
  const char* monthly;
  const char* bonus;
  const char* term;
  const char* rate;
};

std::string describe(const BudgetCase& c) {
  return std::string{c.monthly} + " / " + c.bonus + " / " + c.term + " / " + c.rate;
}

std::optional<BorrowingLimit> limitOf(const BudgetCase& c) {
  return borrowingLimitFromBudget(c.monthly, c.bonus, c.term, c.rate);
}

// The monthly part is filled first, and the bonus part takes what is left below the cap. In the
// last row 12 × 750,000,000 = 9,000,000,000 leaves 999,990,000 of room, though two bonus payments
// of 4,000,000,000 could repay 8,000,000,000.
TEST(BorrowingLimitFromBudget, MonthlyAndBonusParts) {
  struct Case {
    BudgetCase in;
    std::int64_t amount;      // 0: the largest that fits, whatever it is
    std::int64_t bonusShare;  // -1: likewise
  } cases[] = {
      {{"175,000", "", "35", "3"}, 45'470'000, 0},  // the same allowance as from an income
      {{"175,000", "0", "35", "3"}, 45'470'000, 0},
      {{"100,000", "200,000", "35", "1.5"}, 0, -1},
      {{"80,000", "100,000", "25", "0.475"}, 0, -1},
      // At no interest: 12 payments of 100,000 and 2 bonus payments of 50,000.
      {{"100,000", "50,000", "1", "0"}, 1'300'000, 100'000},
      {{"1", "", "35", "3"}, 0, 0},  // too little for 1万円
      {{"9,999,999,999", "1,000,000", "1", "0"}, largestLoan, 0},
      // The largest loan's payment exactly, which the search's first guess puts a step above the allowance.
      {{"277,777,500", "", "3", "0"}, largestLoan, 0},
      // The monthly part is 9,000,000,000; the bonus part gives way to the rest.
      {{"750,000,000", "4,000,000,000", "1", "0"}, largestLoan, 999'990'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(c.in));
    auto limit = limitOf(c.in);
    ASSERT_TRUE(limit);
    // A budget is itself the allowance: no share is taken and no other loan deducted.
    EXPECT_EQ(limit->monthlyAllowance, shown(c.in.monthly));
    if (c.amount != 0) {
      EXPECT_EQ(limit->amount, c.amount);
    }
    if (c.bonusShare >= 0) {
      EXPECT_EQ(limit->bonusShare, c.bonusShare);
    }
    // Rows that reach the cap are judged by the amount and share in the table.
    if (limit->amount < largestLoan) expectLargestFitting(*limit, shown(c.in.bonus), c.in.term, c.in.rate);
  }
}

// A blank or zero monthly budget is refused, whereas a blank or zero bonus budget is accepted, as
// the table above shows.
TEST(BorrowingLimitFromBudget, RefusesWhatItsReadersRefuse) {
  const BudgetCase cases[] = {
      {"", "", "35", "3"},          {"0", "100,000", "35", "3"},   {"1.5", "", "35", "3"},
      {"100,000", "x", "35", "3"},  {"100,000", "1.5", "35", "3"}, {"100,000", "", "0", "3"},
      {"100,000", "", "51", "3"},   {"100,000", "", "", "3"},      {"100,000", "", "35", ""},
      {"100,000", "", "35", "101"}, {"100,000", "", "35", "a"},
  };
  for (const BudgetCase& c : cases) {
    SCOPED_TRACE(describe(c));
    EXPECT_FALSE(limitOf(c));
  }
}

// Over incomes, debts, terms and rates of every size the fields hold, from a
// fixed seed: one step of 1万円 more always needs more than the allowance.
TEST(BorrowingLimitProperty, OneStepMoreNeedsMoreThanTheAllowance) {
  std::mt19937_64 random{20261222};
  auto upTo = [&](std::int64_t most) { return std::uniform_int_distribution<std::int64_t>{0, most}(random); };
  const BurdenRule rules[] = {BurdenRule::LongTermFixed, BurdenRule::BankGuide, BurdenRule::Custom};
  for (int i = 0; i < 1500; ++i) {
    // About a quarter of the incomes are drawn from the full ten-digit range. The others stay
    // below about 20 million, where the shares change and other loans can use up the allowance.
    std::string income = std::to_string(1 + upTo(upTo(3) == 0 ? 9'999'999'998 : 20'000'000));
    std::string other = std::to_string(upTo(2'000'000));
    // From 1.10 to 99.99: two decimals, and within the limits of a custom share.
    std::string custom = std::to_string(1 + upTo(98)) + "." + std::to_string(10 + upTo(89));
    std::string term = std::to_string(1 + upTo(49));
    // The fraction is not padded, so 5 reads as .5 and 50 as .50. The rates run from 0.0 to
    // 15.999.
    std::string rate = std::to_string(upTo(15)) + "." + std::to_string(upTo(999));
    std::string bonus = upTo(1) ? std::to_string(upTo(2'000'000)) : "";
    // The vector holds a view of income, which must outlive the call.
    std::vector<std::string_view> incomes{income};
    SCOPED_TRACE(income + " / " + other + " / " + custom + " / " + term + " / " + rate + " / " + bonus);
    auto fromIncome = borrowingLimitFromIncome(incomes, other, rules[upTo(2)], custom, term, rate);
    // Every generated text lies within what the fields accept, so a refusal is a failure. Other
    // loans larger than the allowed share must still give a limit, namely zero.
    ASSERT_TRUE(fromIncome);
    expectLargestFitting(*fromIncome, 0, term, rate);
    auto fromBudget = borrowingLimitFromBudget(std::to_string(1 + upTo(2'000'000)), bonus, term, rate);
    ASSERT_TRUE(fromBudget);
    expectLargestFitting(*fromBudget, bonus.empty() ? 0 : shown(bonus), term, rate);
  }
}

}  // namespace
}  // namespace nomorika
