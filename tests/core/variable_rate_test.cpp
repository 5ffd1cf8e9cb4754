/*
 * Builds repayment schedules for loans whose rate changes part-way and checks them against known
 * totals, hand-worked figures and general ledger rules. Named cases come first, with the five-year
 * rule on and off; a randomised test then compares schedules without changes to the fixed-rate
 * ones and adds up the rows of changing ones. Payments are numbered from 1 but rows are indexed
 * from 0, so a change from payment 13 first shows in rows[12]. A refused loan comes back as an
 * empty optional.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "methods/methods.h"
#include "schedule/schedule.h"

namespace nomorika {
namespace {

// The housing ministry's example: 10,000,000 yen over 30 years at 2.375 %,
// billed 切り捨て, the rate changing from payment 13.
std::optional<Schedule> ministryLoan(const char* newRate, bool fiveYearRule = true) {
  RateChange change[] = {{13, newRate}};
  return scheduleEqualInstallmentVariable("10,000,000", "30", "2.375", Rounding::Down, change, fiveYearRule);
}

// Takes the peak of the running unpaid interest, not its last value: a schedule that fell behind
// and caught up also ends at 0, so the final row would not show it.
std::int64_t mostUnpaid(const Schedule& s) {
  std::int64_t most = 0;
  for (const ScheduleRow& row : s.rows) most = std::max(most, row.unpaidInterest);
  return most;
}

TEST(VariableRate, ReproducesTheMinistrysExample) {
  struct Case {
    const char* rate;
    std::int64_t total, unpaid;
  };
  const Case cases[] = {
      {"2.375", 13'991'280, 0},
      {"3.375", 15'940'991, 0},
      {"4.375", 18'299'322, 0},
      {"5.375", 21'043'742, 234'720},
  };
  for (const auto& [rate, total, unpaid] : cases) {
    SCOPED_TRACE(rate);
    auto s = ministryLoan(rate);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->rows.front().payment, 38'865);
    EXPECT_EQ(s->totalPaid, total);
    // About 9.77 million is owed at payment 13. A month's interest on that is roughly 35,600 at
    // 4.375 %, within the 38,865 paid, but 43,755 at 5.375 %, so the last case alone leaves
    // interest unpaid.
    EXPECT_EQ(mostUnpaid(*s), unpaid);
    EXPECT_EQ(s->unpaidInterestSettled, unpaid);
    EXPECT_EQ(s->rows.back().unpaidInterest, 0);
  }
}

TEST(VariableRate, TheFiveYearRuleHoldsThePaymentAndLetsInterestGoUnpaid) {
  auto s = ministryLoan("5.375");
  // 58,680 of interest a year goes unpaid from payment 13 until the review at 61.
  for (int year = 1; year <= 4; ++year) {
    SCOPED_TRACE(year);
    // Year 1 ends at index 23, payment 24. The arrears grow by 43,755 − 38,865 = 4,890 a month, in
    // a straight line: the principal stands still and unpaid interest bears no interest itself.
    EXPECT_EQ(s->rows[static_cast<std::size_t>(12 + 12 * year - 1)].unpaidInterest, 58'680 * year);
  }
  EXPECT_EQ(s->rows[59].payment, 38'865);
  EXPECT_EQ(s->rows[60].payment, 48'581);   // capped at 125 % of 38,865, rounded down
  EXPECT_EQ(s->rows[120].payment, 60'726);  // the last review was capped: 125 % again
  const ScheduleRow& unpaidMonth = s->rows[12];
  EXPECT_EQ(unpaidMonth.principal, 0);
  // The row's interest is the part collected, not what fell due; the shortfall goes to
  // unpaidInterest, so payment = principal + interest still holds.
  EXPECT_EQ(unpaidMonth.interest, unpaidMonth.payment);
}

TEST(VariableRate, TheCapIsAQuarterMoreRoundedAsTheScheduleRounds) {
  struct Case {
    const char* name;
    const char* amount;
    Rounding rounding;
    std::int64_t first, fromReview61, fromReview121;
  };
  // 30 years at 2.375 %, 5.375 % from payment 13: both reviews would ask for more than the cap.
  const Case cases[] = {
      // 77,730.5283 a month; 97,162.5 and 121,452.5 rounded down.
      {"20M 切り捨て", "20,000,000", Rounding::Down, 77'730, 97'162, 121'452},
      // 77,731 × 1.25 = 97,163.75 and 97,164 × 1.25 = 121,455, rounded a half up.
      {"20M 四捨五入", "20,000,000", Rounding::HalfUp, 77'731, 97'164, 121'455},
      {"10M 切り捨て", "10,000,000", Rounding::Down, 38'865, 48'581, 60'726},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RateChange change[] = {{13, "5.375"}};
    auto s = scheduleEqualInstallmentVariable(c.amount, "30", "2.375", c.rounding, change, true);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->rows[59].payment, c.first);
    EXPECT_EQ(s->rows[60].payment, c.fromReview61);
    EXPECT_EQ(s->rows[119].payment, c.fromReview61);
    EXPECT_EQ(s->rows[120].payment, c.fromReview121);
  }
}

TEST(VariableRate, AReviewThatLandsOnTheCapHoldsThePaymentUntilTheRateChanges) {
  // 14,000,000 over 30 years at 2.375 % pays 54,411 (54,411.3698). At 3.8293 % from payment 13 the
  // review at 61 asks 68,013.0688 on the 13,118,355 owed: exactly the cap, 54,411 × 1.25 = 68,013.75
  // rounded down. Nothing was held back, so the rate unchanged calls for no later review.
  RateChange change[] = {{13, "3.8293"}};
  auto s = scheduleEqualInstallmentVariable("14,000,000", "30", "2.375", Rounding::Down, change, true);
  ASSERT_TRUE(s);
  ASSERT_EQ(s->rows.size(), 360U);
  EXPECT_EQ(s->rows[59].payment, 54'411);
  EXPECT_EQ(s->rows[59].balance, 13'118'355);
  // Stops before the last row, whose payment clears what is left and so differs. The total agrees:
  // 60 × 54,411 + 299 × 68,013 + 67,791 = 23,668,338.
  for (std::size_t k = 60; k + 1 < s->rows.size(); ++k) {
    SCOPED_TRACE(k + 1);
    ASSERT_EQ(s->rows[k].payment, 68'013);
  }
  EXPECT_EQ(s->rows.back().payment, 67'791);
  EXPECT_EQ(s->totalPaid, 23'668'338);
  EXPECT_EQ(mostUnpaid(*s), 0);
}

TEST(VariableRate, WithoutTheRuleThePaymentFollowsTheRateAtOnce) {
  auto s = ministryLoan("5.375", false);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->rows[11].payment, 38'865);
  EXPECT_GT(s->rows[12].payment, 38'865 * 5 / 4);  // no cap
  EXPECT_EQ(mostUnpaid(*s), 0);
  EXPECT_EQ(s->rows.back().balance, 0);
}

// The earliest change, from the second payment, is followed from that payment on.
TEST(VariableRate, WithoutTheRuleAChangeFromTheSecondPaymentIsFollowedAtOnce) {
  const RateChange rise[] = {{2, "5.375"}};
  auto s = scheduleEqualInstallmentVariable("10,000,000", "30", "2.375", Rounding::Down, rise, false);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->rows[0].payment, 38'865);
  EXPECT_GT(s->rows[1].payment, 38'865 * 5 / 4);
  EXPECT_EQ(s->rows[2].payment, s->rows[1].payment);
  EXPECT_EQ(mostUnpaid(*s), 0);
}

// A payment clears the loan early only when its principal part reaches the balance: here the payment
// recomputed at the rise leaves 18,092 yen after payment 875, which the last payment repays.
TEST(VariableRate, APaymentThatLeavesSomethingOwedIsNotTheLast) {
  const RateChange rise[] = {{33, "14.551"}};
  auto s = scheduleEqualInstallmentVariable("84,819,725", "73", "2.835", Rounding::HalfUp, rise, false);
  ASSERT_TRUE(s);
  ASSERT_EQ(s->rows.size(), 876U);
  EXPECT_EQ(s->rows[874].payment, 1'016'861);
  EXPECT_EQ(s->rows[874].balance, 18'092);
  // 73 years make 876 payments, so index 875 is the last. It repays the rest plus a month's
  // interest on it: 18,092 × 14.551 % / 12 = 219.38, rounded to 219.
  EXPECT_EQ(s->rows[875].payment, 18'092 + 219);
}

TEST(VariableRate, EqualPrincipalKeepsItsPrincipalAndFollowsTheRate) {
  RateChange change[] = {{13, "3.375"}};
  auto fixed = scheduleEqualPrincipal("10,000,000", "30", "2.375", Rounding::Down);
  auto variable = scheduleEqualPrincipalVariable("10,000,000", "30", "2.375", Rounding::Down, change);
  ASSERT_TRUE(variable);
  ASSERT_EQ(variable->rows.size(), fixed->rows.size());
  for (std::size_t i : {0U, 11U, 12U, 359U}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(variable->rows[i].principal, fixed->rows[i].principal);
    EXPECT_EQ(variable->rows[i].balance, fixed->rows[i].balance);
  }
  EXPECT_EQ(variable->rows[11].interest, fixed->rows[11].interest);
  // 10,000,000 − 12 × 27,777 = 9,666,676 owed before payment 13, at 3.375 %: 27,187.5 a month.
  EXPECT_EQ(fixed->rows[11].balance, 9'666'676);
  EXPECT_EQ(variable->rows[12].interest, 27'187);
}

TEST(VariableRate, RefusesChangesThatCannotBeMade) {
  const std::vector<std::vector<RateChange>> refused = {
      {{1, "3"}},              // the first payment's rate is the loan's
      {{361, "3"}},            // after the last payment
      {{13, "3"}, {13, "4"}},  // two rates for one payment
      {{13, ""}},
      {{13, "abc"}},
      {{13, "1.2.3"}},
      {{13, "100.01"}},
  };
  for (const auto& changes : refused) {
    SCOPED_TRACE(std::to_string(changes[0].fromPayment) + " " + std::string{changes[0].rate});
    // Both repayment methods have to refuse the same lists. 30 years make 360 payments, so a
    // change may start from payment 2 to 360.
    EXPECT_FALSE(scheduleEqualInstallmentVariable("10,000,000", "30", "2.375", Rounding::Down, changes, true));
    EXPECT_FALSE(scheduleEqualPrincipalVariable("10,000,000", "30", "2.375", Rounding::Down, changes));
  }
  // Two upper limits at once are still accepted: the last payment and exactly 100 %, against the
  // refused 361 and 100.01.
  RateChange last[] = {{360, "100"}};
  EXPECT_TRUE(scheduleEqualInstallmentVariable("10,000,000", "30", "2.375", Rounding::Down, last, true));
  EXPECT_FALSE(scheduleEqualInstallmentVariable("", "30", "2.375", Rounding::Down, {}, true));
  EXPECT_FALSE(scheduleEqualPrincipalVariable("0", "30", "2.375", Rounding::Down, {}));
}

TEST(VariableRateProperty, NoChangeIsTheFixedScheduleAndLedgersAddUp) {
  // The fixed seed repeats the same loans from run to run, though another standard library may
  // draw others, since the standard leaves the distribution's algorithm open.
  std::mt19937_64 random{1122};
  auto upTo = [&](std::uint64_t max) { return std::uniform_int_distribution<std::uint64_t>{0, max}(random); };
  for (int i = 0; i < 300; ++i) {
    // The limit is drawn first: about one loan in four may reach 9,999,999,999 yen, the others
    // stop at 100,000,001. Adding 1 keeps out zero, which would be refused.
    std::string amount = std::to_string(1 + upTo(upTo(3) == 0 ? 9'999'999'998 : 100'000'000));
    // Terms run from 1 to 35 years. The fraction is not padded, so a draw of 7 reads .7, not .007,
    // and a rate of 0.0 can come up.
    std::string term = std::to_string(1 + upTo(34)), rate = std::to_string(upTo(15)) + "." + std::to_string(upTo(999));
    Rounding rounding = upTo(1) ? Rounding::HalfUp : Rounding::Down;
    SCOPED_TRACE(amount + " / " + term + " / " + rate);
    auto fixed = scheduleEqualInstallment(amount, "", term, rate, rounding);
    // The rule is switched at random because without a change it must make no difference.
    auto same = scheduleEqualInstallmentVariable(amount, term, rate, rounding, {}, upTo(1) == 1);
    ASSERT_TRUE(fixed && same);
    ASSERT_EQ(same->rows.size(), fixed->rows.size());
    for (std::size_t k = 0; k < fixed->rows.size(); ++k) {
      ASSERT_EQ(same->rows[k].payment, fixed->rows[k].payment) << k;
      ASSERT_EQ(same->rows[k].balance, fixed->rows[k].balance) << k;
    }
    EXPECT_EQ(same->totalPaid, fixed->totalPaid);
    auto principalSame = scheduleEqualPrincipalVariable(amount, term, rate, rounding, {});
    EXPECT_EQ(principalSame->totalPaid, scheduleEqualPrincipal(amount, term, rate, rounding)->totalPaid);

    // A change every year or so, up or down.
    std::vector<std::string> texts;
    std::vector<RateChange> changes;
    int months = 12 * std::stoi(term);
    // These positions only settle how many texts are made. texts is complete before changes is
    // filled, so the strings handed over stay where they are.
    for (int from = 2 + static_cast<int>(upTo(11)); from <= months; from += 1 + static_cast<int>(upTo(23))) {
      texts.push_back(std::to_string(upTo(12)) + "." + std::to_string(upTo(99)));
    }
    // The starts are drawn afresh. Steps of 1 to 24 keep them distinct and the break keeps them
    // within the term; a duplicate or late start would have the whole list refused.
    int from = 2;
    for (const std::string& text : texts) {
      changes.push_back({from, text});
      from += 1 + static_cast<int>(upTo(23));
      if (from > months) break;
    }
    for (bool rule : {true, false}) {
      auto s = scheduleEqualInstallmentVariable(amount, term, rate, rounding, changes, rule);
      ASSERT_TRUE(s);
      std::int64_t owed = std::stoll(amount), paid = 0, interest = 0;
      for (const ScheduleRow& row : s->rows) {
        ASSERT_EQ(row.payment, row.principal + row.interest);
        // Even when interest outruns the payment, principal stops at 0: the debt may stand still
        // but not grow.
        ASSERT_GE(row.principal, 0);
        ASSERT_GE(row.unpaidInterest, 0);
        ASSERT_EQ(row.balance, owed - row.principal);
        ASSERT_GE(row.balance, 0);
        owed = row.balance;
        paid += row.payment;
        interest += row.interest;
      }
      EXPECT_EQ(owed, 0);
      EXPECT_EQ(s->totalPaid, paid);
      EXPECT_EQ(s->totalInterest, interest);
    }
  }
}

}  // namespace
}  // namespace nomorika
