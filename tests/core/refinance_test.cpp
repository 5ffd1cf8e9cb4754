/*
 * Checks refinance, which weighs staying with a current loan against moving its balance to a new
 * one. A Call holds one set of arguments as plain data and passes them on when invoked, so tables
 * of cases can be written out and run in a loop. Fixed expected figures cover the saving and the
 * break-even, and the current loan's side is compared with the rows of its own schedule. Further
 * tests cover a new loan that ends before its costs are recovered, a move to identical terms, and
 * inputs that must give no result.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "costs/costs.h"

namespace nomorika {
namespace {

constexpr auto EI = Method::EqualInstallment;
constexpr auto EP = Method::EqualPrincipal;
constexpr std::int64_t maxYen = std::numeric_limits<std::int64_t>::max();

struct Loan {
  Method method;
  const char* amount;
  const char* term;
  const char* rate;
};
// Has no amount, because refinance works that out itself: the balance still owed, plus the costs
// when they are borrowed.
struct NewLoan {
  Method method;
  const char* term;
  const char* rate;
};
// Cash costs are taken off the saving, 2,402,755 − 500,000 = 1,902,755; borrowed costs raise the
// new loan instead, 20,000,000 + 500,000 = 20,500,000. A negative yen is a refund, which adds to
// the saving even when borrowed is set.
struct Costs {
  std::int64_t yen;
  bool borrowed;
};
struct Call {
  Loan current;
  // Valid from 0 to one less than the loan's number of payments, as there must be a payment left
  // to replace.
  int paymentsMade;
  NewLoan next;
  Costs costs;
  Rounding rounding;

  std::optional<Refinancing> operator()() const {
    return refinance(current.method, current.amount, current.term, current.rate, paymentsMade, next.method, next.term,
                     next.rate, costs.yen, costs.borrowed, rounding);
  }
};

// 20,000,000 yen over 20 years at 3.5 %, billed 115,991 a month and 116,136
// last (27,837,985 in all), moved before its first payment to 2.5 % over
// 20 years: 105,980 a month, 25,435,230 in all, 10,011 a month less.
constexpr Loan published{EI, "20,000,000", "20", "3.5"};
// A new loan that is accepted with the published one, so that a refusal in a row using both comes
// from the other inputs.
constexpr NewLoan lower{EI, "20", "2.5"};
constexpr std::int64_t publishedRemaining = 239 * 115'991 + 116'136;

// Uses EXPECT rather than ASSERT so that one failing case shows every figure that differs. A
// figure added to Refinancing has to be compared here too, or the table will not check it.
void expectRefinancing(const Refinancing& actual, const Refinancing& expected) {
  EXPECT_EQ(actual.balance, expected.balance);
  EXPECT_EQ(actual.remainingPayments, expected.remainingPayments);
  EXPECT_EQ(actual.currentPayment, expected.currentPayment);
  EXPECT_EQ(actual.remainingTotal, expected.remainingTotal);
  EXPECT_EQ(actual.newAmount, expected.newAmount);
  EXPECT_EQ(actual.newPayment, expected.newPayment);
  EXPECT_EQ(actual.newTotal, expected.newTotal);
  EXPECT_EQ(actual.saving, expected.saving);
  EXPECT_EQ(actual.breakEven, expected.breakEven);
}

// The expected figures are given by position, in the order expectRefinancing compares them, from
// balance to breakEven.
struct Case {
  const char* behaviour;
  Call call;
  Refinancing expected;
};

// The saving is the remaining total less the new total and any cash costs: 27,837,985 − 25,435,230
// = 2,402,755 in the first case. A breakEven of 0 has two meanings: there was no cash to recover,
// or the payments never recover it, as with 3,000,000 yen against a gain of 2,402,755.
TEST(Refinance, PublishedCasesAndHowTheCostsArePaid) {
  const Case cases[] = {
      {"2,000万円 3.5 % → 2.5 %, no costs",
       {published, 0, lower, {0, false}, Rounding::Down},
       {20'000'000, 240, 115'991, publishedRemaining, 20'000'000, 105'980, 25'435'230, 2'402'755, 0}},
      // 3,000万円 over 35 years at 2 % after 24 payments, to 1 % over 33 years.
      {"3,000万円 2 % → 1 % after 24 payments, 切り捨て",
       {{EI, "30,000,000", "35", "2"}, 24, {EI, "33", "1"}, {0, false}, Rounding::Down},
       {28'791'924, 396, 99'378, 39'353'896, 28'791'924, 85'392, 33'815'067, 5'538'829, 0}},
      {"3,000万円 2 % → 1 % after 24 payments, 四捨五入",
       {{EI, "30,000,000", "35", "2"}, 24, {EI, "33", "1"}, {0, false}, Rounding::HalfUp},
       {28'791'909, 396, 99'379, 39'353'971, 28'791'909, 85'392, 33'815'290, 5'538'681, 0}},
      // 500,000 / 10,011 a month: covered with the 50th payment.
      {"costs in cash",
       {published, 0, lower, {500'000, false}, Rounding::Down},
       {20'000'000, 240, 115'991, publishedRemaining, 20'000'000, 105'980, 25'435'230, 1'902'755, 50}},
      {"costs in cash covered exactly",
       {published, 0, lower, {50 * 10'011, false}, Rounding::Down},
       {20'000'000, 240, 115'991, publishedRemaining, 20'000'000, 105'980, 25'435'230, 1'902'205, 50}},
      {"costs in cash a yen beyond",
       {published, 0, lower, {50 * 10'011 + 1, false}, Rounding::Down},
       {20'000'000, 240, 115'991, publishedRemaining, 20'000'000, 105'980, 25'435'230, 1'902'204, 51}},
      // Nothing paid in cash, so nothing to recover.
      {"costs borrowed",
       {published, 0, lower, {500'000, true}, Rounding::Down},
       {20'000'000, 240, 115'991, publishedRemaining, 20'500'000, 108'630, 26'071'070, 1'766'915, 0}},
      {"a refund larger than the fees, in cash",
       {published, 0, lower, {-100'000, false}, Rounding::Down},
       {20'000'000, 240, 115'991, publishedRemaining, 20'000'000, 105'980, 25'435'230, 2'502'755, 0}},
      {"a refund larger than the fees is never borrowed",
       {published, 0, lower, {-100'000, true}, Rounding::Down},
       {20'000'000, 240, 115'991, publishedRemaining, 20'000'000, 105'980, 25'435'230, 2'502'755, 0}},
      {"never breaking even",
       {published, 0, lower, {3'000'000, false}, Rounding::Down},
       {20'000'000, 240, 115'991, publishedRemaining, 20'000'000, 105'980, 25'435'230, -597'245, 0}},
      {"the largest costs in cash, not wrapped",
       {published, 0, lower, {maxYen, false}, Rounding::Down},
       {20'000'000, 240, 115'991, publishedRemaining, 20'000'000, 105'980, 25'435'230, 2'402'755 - maxYen, 0}},
      // 188,539 a month for 10 years is 8,705,799 more than 120 × 115,991;
      // the current loan's payments then go on being saved: 84 more cover
      // 8,705,799 + 1,000,000.
      {"breaking even after the new loan's last payment",
       {published, 0, {EI, "10", "2.5"}, {1'000'000, false}, Rounding::Down},
       {20'000'000, 240, 115'991, publishedRemaining, 20'000'000, 188'539, 22'624'719, 4'213'266, 204}},
      // 39,021 a month less covers 300,000 with the 8th payment, but the
      // longer loan costs more in all.
      {"breaking even on a longer loan that costs more",
       {published, 0, {EI, "35", "3"}, {300'000, false}, Rounding::Down},
       {20'000'000, 240, 115'991, publishedRemaining, 20'000'000, 76'970, 32'327'082, -4'789'097, 8}},
      {"only the last payment left",
       {published, 239, lower, {0, false}, Rounding::Down},
       {115'799, 1, 116'136, 116'136, 115'799, 613, 147'154, -31'018, 0}},
      // 10,000,000 / 120 = 83,333 a month of principal, floored: 9,000,004
      // left after 12 payments. The interest saved, 6,000 with the first and
      // less with each as both balances fall, covers 200,000 with the 41st.
      {"元金均等 to 元金均等",
       {{EP, "10,000,000", "10", "2"}, 12, {EP, "9", "1.2"}, {200'000, false}, Rounding::Down},
       {9'000'004, 108, 98'333, 9'817'456, 9'000'004, 92'333, 9'490'468, 126'988, 41}},
      {"元金均等 to 元利均等",
       {{EP, "10,000,000", "10", "2"}, 12, {EI, "9", "1.2"}, {0, false}, Rounding::Down},
       {9'000'004, 108, 98'333, 9'817'456, 9'000'004, 87'955, 9'499'190, 318'266, 0}},
      {"元金均等 with its costs borrowed, 四捨五入",
       {{EP, "10,000,000", "10", "2"}, 12, {EP, "9", "1.2"}, {200'000, true}, Rounding::HalfUp},
       {9'000'000, 108, 98'333, 9'817'500, 9'200'000, 94'385, 9'701'400, 116'100, 0}},
  };
  for (const auto& [behaviour, call, expected] : cases) {
    SCOPED_TRACE(behaviour);
    auto refinancing = call();
    ASSERT_TRUE(refinancing);
    expectRefinancing(*refinancing, expected);
  }
}

// Builds the current loan's schedule without a bonus share. Whatever is not equal principal is
// treated as equal installment, so an add-on loan must not be passed in.
std::optional<Schedule> scheduleOf(const Loan& loan, Rounding rounding) {
  if (loan.method == EP) return scheduleEqualPrincipal(loan.amount, loan.term, loan.rate, rounding);
  return scheduleEqualInstallment(loan.amount, "", loan.term, loan.rate, rounding);
}

// Takes the expected figures from the schedule's rows instead of fixed numbers, so refinance has
// to agree with it to the yen at the start, after one payment, halfway and with one payment left.
TEST(Refinance, TheCurrentLoanGoesOnAsItsOwnScheduleBillsIt) {
  // Loans whose last payments differ from the others, so that a fresh
  // annuity of the balance would not give the rows still to come.
  const Loan loans[] = {published, {EP, "10,000,000", "10", "2"}, {EI, "1,000", "1", "12"}, {EP, "1,000", "35", "5"}};
  for (const Loan& loan : loans) {
    for (Rounding rounding : {Rounding::Down, Rounding::HalfUp}) {
      auto schedule = scheduleOf(loan, rounding);
      ASSERT_TRUE(schedule);
      const std::vector<ScheduleRow>& rows = schedule->rows;
      const int last = static_cast<int>(rows.size());
      for (int made : {0, 1, last / 2, last - 1}) {
        SCOPED_TRACE(std::string{loan.amount} + " over " + loan.term + " years at " + loan.rate + " %, " +
                     (rounding == Rounding::Down ? "切り捨て" : "四捨五入") + ", after " + std::to_string(made));
        auto r = Call{loan, made, {EI, "10", "1"}, {0, false}, rounding}();
        ASSERT_TRUE(r);
        std::int64_t paidSoFar = 0;
        for (int i = 0; i < made; ++i) paidSoFar += rows[static_cast<std::size_t>(i)].payment;
        auto next = static_cast<std::size_t>(made);
        // Adding the next row's principal back to its balance gives what is owed before it, which
        // also works with no payments made, when there is no earlier row to read.
        EXPECT_EQ(r->balance, rows[next].balance + rows[next].principal);
        EXPECT_EQ(r->remainingPayments, last - made);
        EXPECT_EQ(r->currentPayment, rows[next].payment);
        EXPECT_EQ(r->remainingTotal, schedule->totalPaid - paidSoFar);
        EXPECT_EQ(r->newAmount, r->balance);
      }
    }
  }
}

// Moved to 10 years, the new loan costs more a month until it ends, then nothing: the costs are
// recovered when the current payments from payment 121 on, less nothing, have made up for the first 120
// and the costs: with payment 220 here.
TEST(Refinance, OnceALoanHasEndedItsPaymentsAreNothing) {
  auto current = scheduleEqualInstallment("20,000,000", "", "20", "3.5", Rounding::Down);
  auto next = scheduleEqualInstallment("20,000,000", "", "10", "2.5", Rounding::Down);
  ASSERT_TRUE(current && next);
  // The sum below reads next->rows up to index 119.
  ASSERT_EQ(next->rows.size(), 120U);
  std::int64_t savedBy220 = 0;
  // By payment 120 the new loan has cost 8,705,799 more; 100 further payments of 115,991 bring the
  // sum to 11,599,100 − 8,705,799 = 2,893,301. With exactly that as cash costs, payment 219 is
  // still 115,991 short and payment 220 covers them.
  for (std::size_t k = 0; k < 220; ++k) savedBy220 += current->rows[k].payment - (k < 120 ? next->rows[k].payment : 0);
  // Costs of 0 or less would give a breakEven of 0, leaving nothing to recover.
  ASSERT_GT(savedBy220, 0);
  auto r = Call{published, 0, {EI, "10", "2.5"}, {savedBy220, false}, Rounding::Down}();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->breakEven, 220);
}

// No payments are made before the move, as a balance taken partway and spread anew could round to
// other payments. Identical terms must then give identical figures, the 0 % loan included.
TEST(Refinance, TheSameLoanAgainSavesNothing) {
  const Loan loans[] = {published, {EP, "10,000,000", "10", "2"}, {EI, "30,000,000", "35", "0"}};
  for (const Loan& loan : loans) {
    for (Rounding rounding : {Rounding::Down, Rounding::HalfUp}) {
      SCOPED_TRACE(std::string{loan.amount} + " at " + loan.rate + " %");
      auto r = Call{loan, 0, {loan.method, loan.term, loan.rate}, {0, false}, rounding}();
      ASSERT_TRUE(r);
      EXPECT_EQ(r->newPayment, r->currentPayment);
      EXPECT_EQ(r->newTotal, r->remainingTotal);
      EXPECT_EQ(r->saving, 0);
      EXPECT_EQ(r->breakEven, 0);
    }
  }
}

TEST(Refinance, RefusesWhatCannotBeComputed) {
  struct Refusal {
    const char* behaviour;
    Call call;
  };
  // The limits sit beside accepted values: 240 payments made is refused where 239 is accepted
  // above. Borrowing maxYen overflows once the 20,000,000 balance is added, and a refund of maxYen
  // overflows the saving, 2,402,755 + maxYen, while paying maxYen in cash only takes the saving
  // far below zero.
  const Refusal refusals[] = {
      {"an add-on loan refinanced", {{Method::AddOn, "3,000,000", "5", "4.5"}, 0, lower, {0, false}, Rounding::Down}},
      {"an add-on loan taken", {published, 0, {Method::AddOn, "20", "2.5"}, {0, false}, Rounding::Down}},
      {"payments made below 0", {published, -1, lower, {0, false}, Rounding::Down}},
      {"every payment made", {published, 240, lower, {0, false}, Rounding::Down}},
      {"more payments made than the loan has", {published, 241, lower, {0, false}, Rounding::Down}},
      {"no current rate", {{EI, "20,000,000", "20", ""}, 0, lower, {0, false}, Rounding::Down}},
      {"a current amount of 0", {{EP, "0", "20", "3.5"}, 0, lower, {0, false}, Rounding::Down}},
      {"a current term of 0", {{EI, "20,000,000", "0", "3.5"}, 0, lower, {0, false}, Rounding::Down}},
      // 100 yen in 420 parts rounded half up leaves the last part 0.
      {"nothing left owed", {{EP, "100", "35", "5"}, 419, lower, {0, false}, Rounding::HalfUp}},
      {"a new term of 0", {published, 0, {EI, "0", "2.5"}, {0, false}, Rounding::Down}},
      {"no new term", {published, 0, {EP, "", "2.5"}, {0, false}, Rounding::Down}},
      {"a new rate above 100 %", {published, 0, {EI, "20", "100.5"}, {0, false}, Rounding::Down}},
      {"a malformed new rate", {published, 0, {EI, "20", "2,5"}, {0, false}, Rounding::Down}},
      {"borrowed costs beyond 64 bits", {published, 0, lower, {maxYen, true}, Rounding::Down}},
      {"borrowed costs beyond an amount", {published, 0, lower, {1'000'000'000'000'000, true}, Rounding::Down}},
      {"a saving beyond 64 bits", {published, 0, lower, {-maxYen, false}, Rounding::Down}},
  };
  for (const auto& [behaviour, call] : refusals) {
    SCOPED_TRACE(behaviour);
    EXPECT_FALSE(call());
  }
}

}  // namespace
}  // namespace nomorika
