/*
 * Runs three repayment methods on text inputs and compares the texts they return, or Rejected.
 * Tables of LoanCase go through expectOutcomes, which calls a method by pointer; equalPrincipal
 * adapts the one method without a bonus share to that signature. The list refusedEverywhere is
 * shared by the three methods and by readLoanInputs, so they are held to the same refusals. The
 * last tests look below the texts, at the parsed inputs and at the annuity formula.
 */
#include "methods/methods.h"

#include <gtest/gtest.h>

namespace nomorika {
namespace {

// The inputs stand in the order in which expectOutcomes passes them on. They are plain texts, so
// swapping two columns would still compile.
struct LoanCase {
  const char* amount;
  const char* bonusShare;
  const char* term;
  const char* rate;
  Outcome expected;
};

std::string describe(const LoanCase& c) {
  return std::string{c.amount} + " / " + c.bonusShare + " / " + c.term + " / " + c.rate;
}

// A table of cases with no bonus share column uses "" there.
void expectOutcomes(const std::vector<LoanCase>& cases,
                    Outcome (*method)(std::string_view, std::string_view, std::string_view, std::string_view)) {
  for (const auto& c : cases) {
    SCOPED_TRACE(describe(c));
    EXPECT_EQ(method(c.amount, c.bonusShare, c.term, c.rate), c.expected);
  }
}

// The bonus share is dropped here, so a row that is wrong only in that column cannot be used with
// this adapter.
Outcome equalPrincipal(std::string_view amount, std::string_view, std::string_view term, std::string_view rate) {
  return calcEqualPrincipal(amount, term, rate);
}

// The meaning of the places depends on the method: monthly payment, bonus payment and total for
// equal installments and add-on, but first payment, last payment and total for equal principal.
Outcome texts(const char* first, const char* second, const char* third) { return ResultTexts{first, second, third}; }

// The total comes from the payment before it is rounded to the yen: 10.6619 × 12 = 127.94 gives
// 128, where 11 × 12 would give 132. With a bonus share of 60 the other 60 is repaid monthly:
// 5.331 × 12 + 32.726 × 2 = 129.42, shown as 129.
TEST(EqualInstallment, MonthlyBonusAndTotal) {
  expectOutcomes(
      {
          {"120", "", "1", "12", texts("11", "", "128")},  // m = 10.6619
          {"120", "60", "1", "12", texts("5", "33", "129")},
          {"100", "100", "1", "12", texts("", "55", "109")},
          {"12", "", "1", "0", texts("1", "", "12")},
          {"1", "", "1", "0", texts("", "", "1")},  // t = 0.9996
          {"120", "", "1", "100", texts("16", "", "194")},
          {"30,000,000", "", "35", "1.5", texts("91,855", "", "38,579,239")},
          {"30,000,000", "10,000,000", "35", "2.375", texts("70,166", "211,165", "44,251,284")},
          // The third decimal of the rate counts: 0.48 % would give 77,611.
          {"30,000,000", "", "35", "0.475", texts("77,545", "", "32,568,739")},
          {"30,000,000", "", "35", "0.48", texts("77,611", "", "32,596,512")},
      },
      calcEqualInstallment);
}

// For 600 over a year at 24 % the principal is 50 a month and the monthly rate 2 %. The first
// payment is 50 + 12 = 62, the last 50 + 1 = 51, and the interest adds up to 78, hence 678.
TEST(EqualPrincipal, FirstAndLastPaymentsCarryTheirMonthsInterest) {
  expectOutcomes(
      {
          {"600", "", "1", "24", texts("62", "51", "678")},
          {"30,000,000", "", "35", "1.5", texts("108,929", "71,518", "37,893,750")},
          {"120", "", "1", "12", texts("11", "10", "128")},
          {"120", "", "1", "0", texts("10", "10", "120")},
          {"100", "", "1", "0", texts("8", "8", "100")},  // c = 8.3333, total 99.9996
          {"1", "", "1", "1", texts("", "", "1")},
          {"12", "", "1", "100", texts("2", "1", "19")},
      },
      equalPrincipal);
}

TEST(AddOn, InterestOnTheWholePrincipalSpreadEvenly) {
  expectOutcomes(
      {
          {"24", "", "1", "25", texts("3", "", "30")},  // m = 2.5 exactly
          {"120", "", "1", "12", texts("11", "", "134")},
          {"120", "60", "1", "12", texts("6", "34", "134")},
          {"120", "120", "1", "10", texts("", "66", "132")},
          {"36", "", "3", "5", texts("1", "", "41")},
          {"100", "", "1", "0", texts("8", "", "100")},
          {"30,000,000", "", "35", "1.5", texts("108,929", "", "45,750,000")},
      },
      calcAddOn);
}

// At this rate and term the equal installment is practically the first month's interest alone,
// 9,999,999,999 / 12 = 833,333,333.25, and 1,188 of them make 989,999,999,901. An intermediate
// product that loses digits would show in these totals.
TEST(AllMethods, TenDigitAmountOverNinetyNineYearsAtOneHundredPerCent) {
  expectOutcomes(
      {
          {"9,999,999,999", "", "99", "100", texts("833,333,333", "", "989,999,999,901")},
          {"9,999,999,999", "9,999,999,999", "99", "100", texts("", "5,000,000,000", "989,999,999,901")},
      },
      calcEqualInstallment);
  expectOutcomes({{"9,999,999,999", "", "99", "100", texts("841,750,842", "9,118,967", "505,416,666,614")}},
                 equalPrincipal);
  expectOutcomes(
      {
          {"9,999,999,999", "", "99", "100", texts("841,750,842", "", "999,999,999,900")},
          {"9,999,999,999", "9,999,999,999", "99", "100", texts("", "5,050,505,050", "999,999,999,900")},
      },
      calcAddOn);
}

// Inputs every method refuses, given with a bonus share column for the
// methods that have one.
const std::vector<LoanCase> refusedEverywhere = {
    {"", "", "1", "12", Rejected},
    {"120", "", "", "12", Rejected},
    {"120", "", "1", "", Rejected},
    {"120", "", "1", "100.001", Rejected},  // the exact fraction is above 1
    {"120", "", "1", "100.005", Rejected},
    {"120", "", "1", "100.006", Rejected},
    {"120", "", "0", "12", Rejected},
    {"120", "", "00", "12", Rejected},
    {"120", "", "1", ".", Rejected},
    {"120", "", "1", "..", Rejected},
    {"120", "", "1", "1.2.3", Rejected},
    {"12.5", "", "1", "12", Rejected},
    {",120", "", "1", "12", Rejected},
    {"120,", "", "1", "12", Rejected},
    {"abc", "", "1", "12", Rejected},
    {"120", "", "1.5", "12", Rejected},
    {"120", "", "x", "12", Rejected},
    {"120", "", "1", "-5", Rejected},
    {"99999999999999999999", "", "1", "12", Rejected},
};

TEST(AllMethods, RefuseMissingMalformedAndOutOfRangeInputs) {
  expectOutcomes(refusedEverywhere, calcEqualInstallment);
  expectOutcomes(refusedEverywhere, equalPrincipal);
  expectOutcomes(refusedEverywhere, calcAddOn);
}

// The upper end of the rate is inclusive, while refusedEverywhere holds 100.001 as the first step
// beyond. Trailing zeros must not change the value read.
TEST(AllMethods, RateOfExactlyOneHundredPerCentIsAccepted) {
  for (const char* rate : {"100", "100.000", "100.00"}) {
    SCOPED_TRACE(rate);
    EXPECT_EQ(calcEqualInstallment("120", "", "1", rate), texts("16", "", "194"));
    EXPECT_NE(calcEqualPrincipal("120", "1", rate), Rejected);
    EXPECT_NE(calcAddOn("120", "", "1", rate), Rejected);
  }
}

// Equal principal is left out because it takes no bonus share. A share equal to the amount is
// allowed, as the 100 / 100 row of the equal installment test shows.
TEST(BonusShareMethods, RefuseABonusShareAboveTheAmountOrMalformed) {
  const std::vector<LoanCase> cases = {
      {"100", "101", "1", "12", Rejected},
      {"100", "1,0,1", "1", "12", Rejected},
      {"100", "1.5", "1", "12", Rejected},
      {"100", ",5", "1", "12", Rejected},
  };
  expectOutcomes(cases, calcEqualInstallment);
  expectOutcomes(cases, calcAddOn);
}

TEST(AllMethods, ResultsBeyondTheRangeAreRefusedNotWrapped) {
  // A pasted thirteen-digit amount: the add-on total passes 2^63 ten-thousandths.
  EXPECT_EQ(calcAddOn("9,999,999,999,999", "", "99", "100"), Rejected);
  // A term far beyond what the field holds overflows the power, or the month index.
  EXPECT_EQ(calcEqualInstallment("120", "", "2147483647", "12"), Rejected);
  // 2,731 years are 32,772 months, past the 32,767 a 16-bit integer holds; 2,730 years are 32,760
  // and still fit.
  EXPECT_EQ(calcEqualPrincipal("120", "2731", "12"), Rejected);
  EXPECT_NE(calcEqualPrincipal("120", "2730", "12"), Rejected);
}

// The monthly part is what the bonus share leaves, 1,200 − 200 = 1,000. The rate is held as a
// fraction in steps of 1e-8, so 2.5 % is 0.025, a count of 2,500,000. A blank share reads as zero
// money, not as a missing input.
TEST(ReadLoanInputs, SplitsTheBonusShareFromTheAmount) {
  auto in = readLoanInputs("1,200", "200", "3", "2.5");
  ASSERT_TRUE(in);
  EXPECT_EQ(in->monthlyPart, fromInteger(1000));
  EXPECT_EQ(in->bonusShare, fromInteger(200));
  EXPECT_EQ(in->years, fromInteger(3));
  EXPECT_EQ(in->rate, Rate::fromCount(2'500'000));
  EXPECT_EQ(readLoanInputs("1,200", "", "3", "2.5")->bonusShare, Money{});
}

TEST(ReadLoanInputs, RefusesWhatEveryMethodRefuses) {
  // Copied because the shared list is const and the rows added below concern the bonus share,
  // which equalPrincipal would ignore.
  std::vector<LoanCase> refused = refusedEverywhere;
  refused.push_back({"100", "101", "1", "12", Rejected});
  refused.push_back({"100", "99999999999999999999", "1", "12", Rejected});  // a bonus share beyond the range
  for (const auto& c : refused) {
    SCOPED_TRACE(describe(c));
    EXPECT_FALSE(readLoanInputs(c.amount, c.bonusShare, c.term, c.rate));
  }
}

// The payment has the opposite sign to the present value. A rate of 0 needs its own branch, since
// the annuity formula would divide 0 by 0 there; the result is then simply −120 / 12 = −10.
TEST(AnnuityPayment, RepaysThePresentValue) {
  EXPECT_DOUBLE_EQ(annuityPayment(0.0, 12, 120), -10.0);
  EXPECT_NEAR(annuityPayment(0.01, 12, 120), -10.6619, 0.0001);
  EXPECT_GT(annuityPayment(0.01, 12, -120), 0.0);
}

}  // namespace
}  // namespace nomorika
