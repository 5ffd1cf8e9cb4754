/*
 * Checks schedules with several prepayments and rate changes, mostly by building the expected rows
 * from plain schedules: a loan without prepayments, or a new loan of the balance over the years
 * left. A prepayment has a row of its own that repeats the number of the payment before it.
 * Payment n is therefore at rows[n - 1] until the first prepayment and moves one index further
 * with each one made, which the fixed indices in these tests rely on. Plans may list prepayments
 * in any order, and the outcomes come back sorted by payment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "schedule/schedule.h"
#include "tests/core/plan_checks.h"

namespace nomorika {
namespace {

// Shortening takes whole payments out and leaves newPayment at 0; reducing keeps the number of
// payments and recomputes what each one bills.
constexpr auto shorten = PrepaymentType::ShortenTerm;
constexpr auto reduce = PrepaymentType::ReducePayment;

// Anything but EqualPrincipal goes to the equal installment functions, so only those two methods
// may be passed here.
std::optional<Schedule> planOf(Method method, const std::string& amount, const char* term, const char* rate,
                               Rounding rounding, const Plan& plan) {
  if (method == Method::EqualPrincipal) return scheduleEqualPrincipalPlan(amount, term, rate, rounding, plan);
  return scheduleEqualInstallmentPlan(amount, term, rate, rounding, plan);
}
// The same loan without prepayments, which the tests take as the reference for rows and total
// interest.
std::optional<Schedule> fixedOf(Method method, const std::string& amount, const char* term, const char* rate,
                                Rounding rounding) {
  if (method == Method::EqualPrincipal) return scheduleEqualPrincipal(amount, term, rate, rounding);
  return scheduleEqualInstallment(amount, "", term, rate, rounding);
}

const char* nameOf(Method method) { return method == Method::EqualPrincipal ? "元金均等" : "元利均等"; }

// The rows from index `from` on bill what `expected`'s first `count` rows bill.
void expectRowsBill(const Schedule& s, std::size_t from, const Schedule& expected, std::size_t count) {
  // A fatal assertion leaves only this helper and the calling test goes on. Both sizes are checked
  // first because the loop indexes without bounds checks. Row numbers are not compared: a
  // reference loan counts from 1, while the plan's rows carry on from the payments already made.
  ASSERT_GE(s.rows.size(), from + count);
  ASSERT_GE(expected.rows.size(), count);
  for (std::size_t i = 0; i < count; ++i) {
    const ScheduleRow &row = s.rows[from + i], &want = expected.rows[i];
    SCOPED_TRACE("row " + std::to_string(row.number));
    EXPECT_FALSE(row.prepayment);
    EXPECT_EQ(row.payment, want.payment);
    EXPECT_EQ(row.principal, want.principal);
    EXPECT_EQ(row.interest, want.interest);
    EXPECT_EQ(row.balance, want.balance);
  }
}

TEST(Plan, ShorteningTakesTheCoveredPaymentsOutOfTheFixedSchedule) {
  struct Case {
    Method method;
    Rounding rounding;
    std::vector<Prepayment> prepayments;  // in any order
  };
  // In the last case a payment has about 83,333 yen of principal, so 300,000 yen covers three of
  // them. Six payments made and three taken out use up nine of the fixed schedule, and 40 rounds
  // of nine are its 360 payments. The plan ends with payment 240.
  const Case cases[] = {
      {Method::EqualInstallment, Rounding::HalfUp, {{60, 2'000'000, shorten}, {24, 1'000'000, shorten}}},
      {Method::EqualInstallment, Rounding::Down, {{24, 1'000'000, shorten}, {25, 200'000, shorten}}},
      {Method::EqualPrincipal, Rounding::Down, {{300, 5'000'000, shorten}, {12, 700'000, shorten}}},
      {Method::EqualInstallment, Rounding::Down, regularPrepayments(12, 12, 10, 500'000, shorten)},
      // The last one pays off the 250,000 yen left.
      {Method::EqualPrincipal, Rounding::HalfUp, regularPrepayments(6, 6, 40, 300'000, shorten)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string{nameOf(c.method)} + ", " + std::to_string(c.prepayments.size()) + " prepayments");
    auto fixed = fixedOf(c.method, "30,000,000", "30", "3", c.rounding);
    auto s = planOf(c.method, "30,000,000", "30", "3", c.rounding, Plan{c.prepayments, {}});
    ASSERT_TRUE(s);
    ASSERT_EQ(s->prepayments.size(), c.prepayments.size());
    expectFixedLessCoveredPayments(*s, *fixed);
    int shortened = 0;
    for (const PrepaymentOutcome& made : s->prepayments) {
      // The outcomes are sorted and the list need not be, so they are matched by payment number.
      // That is unambiguous because a plan with two prepayments after one payment is refused.
      auto listed = std::find_if(c.prepayments.begin(), c.prepayments.end(),
                                 [&](const Prepayment& p) { return p.afterPayment == made.afterPayment; });
      ASSERT_NE(listed, c.prepayments.end());
      // Only the principal of whole payments is taken, so what is left of the amount is not paid.
      // The same holds for a pay-off larger than the balance.
      EXPECT_LE(made.paid, listed->amount);
      EXPECT_GT(made.monthsShortened, 0);
      EXPECT_EQ(made.newPayment, 0);
      shortened += made.monthsShortened;
    }
    EXPECT_TRUE(std::is_sorted(s->prepayments.begin(), s->prepayments.end(),
                               [](auto& a, auto& b) { return a.afterPayment < b.afterPayment; }));
    EXPECT_EQ(s->monthsShortened, shortened);
    // Payments are numbered as they are made, without gaps for those taken out, so the last number
    // drops by the sum of all shortenings.
    EXPECT_EQ(s->rows.back().number, 360 - shortened);
    EXPECT_EQ(s->newPayment, 0);
    EXPECT_EQ(s->interestSaved, fixed->totalInterest - s->totalInterest);
  }
}

// 30,000,000 over 30 years at 3 %, reduced after payments 120 and 240: each
// time the rest is a new loan of what is owed over the years left.
TEST(Plan, ReducingThePaymentRepaysTheRestAsANewLoanOverTheYearsLeft) {
  for (Method method : {Method::EqualInstallment, Method::EqualPrincipal}) {
    for (Rounding rounding : {Rounding::HalfUp, Rounding::Down}) {
      SCOPED_TRACE(std::string{nameOf(method)} + (rounding == Rounding::Down ? " 切り捨て" : " 四捨五入"));
      Plan plan{{{240, 1'000'000, reduce}, {120, 3'000'000, reduce}}, {}};
      auto s = planOf(method, "30,000,000", "30", "3", rounding, plan);
      auto fixed = fixedOf(method, "30,000,000", "30", "3", rounding);
      ASSERT_TRUE(s && fixed);
      // 360 payments and two prepayment rows, since a reduction removes no payment. The
      // prepayments are at indices 120 and 241, the second one moved by the first. Payments 121 to
      // 240 are at 121 to 240, and payments 241 to 360 at 242 to 361.
      ASSERT_EQ(s->rows.size(), 362U);
      ASSERT_EQ(s->prepayments.size(), 2U);
      expectRowsBill(*s, 0, *fixed, 120);
      const ScheduleRow& first = s->rows[120];
      ASSERT_TRUE(first.prepayment);
      EXPECT_EQ(first.number, 120);
      EXPECT_EQ(first.payment, 3'000'000);
      EXPECT_EQ(first.balance, fixed->rows[119].balance - 3'000'000);
      // The second reference loan starts from the first one's result, so the order matters: the
      // 20-year loan gives the balance after payment 240, and that less 1,000,000 yen is the
      // 10-year loan.
      auto twentyYears = fixedOf(method, std::to_string(first.balance), "20", "3", rounding);
      const ScheduleRow& second = s->rows[241];
      ASSERT_TRUE(second.prepayment);
      EXPECT_EQ(second.number, 240);
      EXPECT_EQ(second.balance, twentyYears->rows[119].balance - 1'000'000);
      auto lastTen = fixedOf(method, std::to_string(second.balance), "10", "3", rounding);
      expectRowsBill(*s, 121, *twentyYears, 120);
      expectRowsBill(*s, 242, *lastTen, 120);
      EXPECT_EQ(s->prepayments[0].newPayment, twentyYears->rows[0].payment);
      EXPECT_EQ(s->prepayments[1].newPayment, lastTen->rows[0].payment);
      // The schedule's own newPayment is that of the last reduction, not of the first.
      EXPECT_EQ(s->newPayment, lastTen->rows[0].payment);
      EXPECT_EQ(s->monthsShortened, 0);
      EXPECT_EQ(s->interestSaved, fixed->totalInterest - s->totalInterest);
    }
  }
}

// The housing ministry's loan, its rate rising to 5.375 % from payment 13:
// under the five-year rule 58,680 yen of interest is unpaid after payment 24.
std::optional<Schedule> ministryPlan(std::vector<Prepayment> prepayments) {
  // The payment stays as it was when the rate rises, and from payment 13 it falls short of the
  // interest. Over the twelve payments to 24 that makes 58,680 yen, or 4,890 each. The same
  // shortfall over the 48 payments to 60 makes the 234,720 yen used further down.
  return scheduleEqualInstallmentPlan("10,000,000", "30", "2.375", Rounding::Down,
                                      Plan{std::move(prepayments), {{13, "5.375"}}, true});
}

TEST(Plan, APrepaymentFirstSettlesTheUnpaidInterest) {
  auto without = ministryPlan({});
  ASSERT_TRUE(without);
  ASSERT_EQ(without->rows[23].unpaidInterest, 58'680);
  // The balance is principal only; unpaid interest is kept beside it and has to be added to get
  // the whole debt.
  std::int64_t owed = without->rows[23].balance;
  // 返済額軽減型: the rest is a loan of what is owed over 28 years at 5.375 %,
  // which the reviews at 61, 121, … leave as it is (the rate has not changed since).
  auto reduced = ministryPlan({{24, 1'000'000, reduce}});
  ASSERT_TRUE(reduced);
  const ScheduleRow& row = reduced->rows[24];
  EXPECT_TRUE(row.prepayment);
  EXPECT_EQ(row.payment, 1'000'000);
  EXPECT_EQ(row.interest, 58'680);
  // 941,320 yen is left for principal once the interest is settled, and only this part lowers the
  // balance the new loan starts from.
  EXPECT_EQ(row.principal, 1'000'000 - 58'680);
  EXPECT_EQ(row.unpaidInterest, 0);
  auto newLoan = scheduleEqualInstallment(std::to_string(row.balance), "", "28", "5.375", Rounding::Down);
  // 24 payments and the prepayment come first, then the 336 payments of 28 years.
  ASSERT_EQ(reduced->rows.size(), 25 + newLoan->rows.size());
  expectRowsBill(*reduced, 25, *newLoan, newLoan->rows.size());
  EXPECT_EQ(reduced->prepayments.at(0).paid, 1'000'000);
  EXPECT_EQ(reduced->newPayment, newLoan->rows[0].payment);
  // This counts only unpaid interest collected with the last payment, not what a prepayment has
  // settled.
  EXPECT_EQ(reduced->unpaidInterestSettled, 0);

  // Less than what is unpaid: all of it settles interest, and the payment is
  // still recomputed, so that no more goes unpaid; the rest waits for the last payment.
  auto settling = ministryPlan({{24, 50'000, reduce}});
  ASSERT_TRUE(settling);
  EXPECT_EQ(settling->rows[24].interest, 50'000);
  EXPECT_EQ(settling->rows[24].principal, 0);
  EXPECT_EQ(settling->rows[24].unpaidInterest, 8'680);
  // No principal was repaid, so the new payment is worked out from the balance after payment 24.
  // The 8,680 yen still unpaid is not part of that loan and does not raise its payment.
  auto sameBalance = scheduleEqualInstallment(std::to_string(owed), "", "28", "5.375", Rounding::Down);
  EXPECT_EQ(settling->prepayments.at(0).newPayment, sameBalance->rows[0].payment);
  // Index 300 is payment 300, moved by the one prepayment. The amount is still the same there, so
  // it neither grows nor is paid off on the way.
  EXPECT_EQ(settling->rows[300].unpaidInterest, 8'680);
  EXPECT_EQ(settling->rows.back().payment, sameBalance->rows.back().payment + 8'680);
  EXPECT_EQ(settling->unpaidInterestSettled, 8'680);

  // Paying off: the unpaid interest and the balance.
  auto paidOff = ministryPlan({{24, 20'000'000, shorten}});
  ASSERT_TRUE(paidOff);
  ASSERT_EQ(paidOff->rows.size(), 25U);
  // Of the 20,000,000 yen offered only the debt is taken, and all 336 payments after 24 fall away.
  EXPECT_EQ(paidOff->rows.back().payment, 58'680 + owed);
  EXPECT_EQ(paidOff->rows.back().interest, 58'680);
  EXPECT_EQ(paidOff->prepayments.at(0).paid, 58'680 + owed);
  EXPECT_EQ(paidOff->prepayments.at(0).monthsShortened, 336);
  EXPECT_EQ(paidOff->unpaidInterestSettled, 0);
  // The saving is measured against the plan with the same rate change and no prepayment, not
  // against the loan at its first rate.
  EXPECT_EQ(paidOff->interestSaved, without->totalInterest - paidOff->totalInterest);

  // While the payment does not cover the interest, no payment has principal for 期間短縮型 to take over.
  EXPECT_FALSE(ministryPlan({{24, 1'000'000, shorten}}));
}

// 30,000,000 over 30 years at 3 %, 3,000,000 yen 返済額軽減型 after payment
// 100 or 120 and the rate changing after it.
TEST(Plan, AReducedPaymentMeetsTheRateChangesAfterIt) {
  struct Case {
    const char* name;
    int after;
    const char* newRate;
    bool fiveYearRule;
    bool capped;  // the review at payment 121 rises by a quarter at most
  };
  // The rate changes with the payment right after the prepayment. Without the rule the payment
  // follows at once, which is why that case prepays after 120. With it, a change from payment 101
  // reaches the payment only at the review at 121.
  const Case cases[] = {
      {"without the rule, at once", 120, "4", false, false},
      {"the rule's review, under the cap", 100, "3.5", true, false},
      {"the rule's review, capped at 125 % of the new payment", 100, "6", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Plan plan{{{c.after, 3'000'000, reduce}}, {{c.after + 1, c.newRate}}, c.fiveYearRule};
    auto s = scheduleEqualInstallmentPlan("30,000,000", "30", "3", Rounding::HalfUp, plan);
    ASSERT_TRUE(s);
    const auto prepaymentRow = static_cast<std::size_t>(c.after);
    ASSERT_TRUE(s->rows[prepaymentRow].prepayment);
    std::int64_t reducedTo = s->rows[prepaymentRow + 1].payment;
    EXPECT_EQ(s->newPayment, reducedTo);
    // Recomputed at the prepayment's own payment's rate, as if the rate stayed.
    auto atOldRate = scheduleEqualInstallment("30,000,000", "", "30", "3", Rounding::HalfUp, plan.prepayments[0]);
    // Without the rule the next payment already bills the new rate, so there is no payment at the
    // old rate to compare with.
    if (c.fiveYearRule) {
      EXPECT_EQ(reducedTo, atOldRate->newPayment);
    }
    // Payment 121, row 122: over the 240 payments left at the new rate.
    std::int64_t owed = s->rows[120].balance;
    // Index 120 holds the balance just before payment 121 in every case: it is the prepayment's
    // own row when that follows payment 120, and payment 120 when it follows payment 100.
    auto atNewRate = scheduleEqualInstallment(std::to_string(owed), "", "20", c.newRate, Rounding::HalfUp);
    std::int64_t reviewed = s->rows[121].payment;
    if (c.capped) {
      // Makes sure the cap really applies; otherwise the next check would say nothing about it.
      EXPECT_LT(reducedTo * 5 / 4, atNewRate->rows[0].payment);
      // Five quarters rounded half up in whole numbers: 2 gives 12 / 4 = 3 for 2.5, and 1 gives 7
      // / 4 = 1 for 1.25.
      EXPECT_EQ(reviewed, (reducedTo * 5 + 2) / 4);
    } else {
      EXPECT_EQ(reviewed, atNewRate->rows[0].payment);
    }
    if (!c.fiveYearRule) expectRowsBill(*s, 121, *atNewRate, atNewRate->rows.size());
  }
}

// 期間短縮型 covers the payments as the loan would run on at its own
// payment's rate: a change from the next payment on does not alter what it removes.
TEST(Plan, AShorteningCountsPaymentsAtItsOwnPaymentsRate) {
  Prepayment prepayment{120, 3'000'000, shorten};
  auto fixed = scheduleEqualInstallment("30,000,000", "", "30", "3", Rounding::HalfUp, prepayment);
  ASSERT_TRUE(fixed);
  for (bool fiveYearRule : {true, false}) {
    SCOPED_TRACE(fiveYearRule ? "5年ルール" : "without");
    // At 6 % less of each payment would be principal, so the same amount would cover more
    // payments. Equal counts therefore show that 3 % was used, with or without the rule.
    Plan plan{{prepayment}, {{121, "6"}}, fiveYearRule};
    auto s = scheduleEqualInstallmentPlan("30,000,000", "30", "3", Rounding::HalfUp, plan);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->prepayments.at(0).monthsShortened, fixed->monthsShortened);
    EXPECT_EQ(s->prepayments.at(0).paid, fixed->prepayments.at(0).paid);
  }
}

// The ministry's loan, its payment capped at payment 61 with 234,720 yen of
// 未払利息 owed: a reduction after it is a review that was not capped, so the
// reviews at 121, 181, … at the same rate leave its payment as it is.
TEST(Plan, AReductionIsAReviewThatWasNotCapped) {
  // The first amount is less than the unpaid interest and leaves 134,720 yen for the last payment.
  // The second settles all of it and puts 65,280 yen into principal.
  const std::pair<int, std::int64_t> cases[] = {{70, 100'000}, {61, 300'000}};
  for (const auto& [after, amount] : cases) {
    SCOPED_TRACE(after);
    auto s = ministryPlan({{after, amount, reduce}});
    ASSERT_TRUE(s);
    // No prepayment comes before payment 61 in either case, so its index is not moved.
    ASSERT_EQ(s->rows[60].payment, 48'581);  // capped
    const auto prepaymentRow = static_cast<std::size_t>(after);
    ASSERT_TRUE(s->rows[prepaymentRow].prepayment);
    EXPECT_EQ(s->rows[prepaymentRow].interest, std::min<std::int64_t>(amount, 234'720));  // unpaid interest first
    // The last row is left out because it clears what remains, including unpaid interest, and may
    // differ from the regular payment.
    for (std::size_t i = prepaymentRow + 1; i + 1 < s->rows.size(); ++i) {
      ASSERT_EQ(s->rows[i].payment, s->newPayment) << i;
    }
    EXPECT_EQ(s->unpaidInterestSettled, std::max<std::int64_t>(234'720 - amount, 0));
  }
}

TEST(Plan, APayOffEndsTheLoanAndLaterPrepaymentsAreNotMade) {
  // In order of payment: the reduction after 60 is made, the one after 120 pays off, and those
  // after 180 and 240 are skipped without the plan being refused.
  Plan plan{{{240, 5'000'000, shorten}, {60, 1'000'000, reduce}, {180, 1, reduce}, {120, 100'000'000, shorten}}, {}};
  auto s = scheduleEqualInstallmentPlan("30,000,000", "30", "3", Rounding::HalfUp, plan);
  auto fixed = scheduleEqualInstallment("30,000,000", "", "30", "3", Rounding::HalfUp);
  ASSERT_TRUE(s);
  ASSERT_EQ(s->rows.size(), 122U);
  const ScheduleRow& last = s->rows.back();
  EXPECT_TRUE(last.prepayment);
  EXPECT_EQ(last.number, 120);
  EXPECT_EQ(last.balance, 0);
  ASSERT_EQ(s->prepayments.size(), 2U);
  EXPECT_EQ(s->prepayments[1].afterPayment, 120);
  // Index 120 is payment 120, moved by the reduction after 60. Its balance is the whole debt, so
  // that is paid and not the 100,000,000 yen offered.
  EXPECT_EQ(s->prepayments[1].paid, s->rows[120].balance);
  EXPECT_EQ(s->prepayments[1].monthsShortened, 240);
  EXPECT_EQ(s->prepayments[1].newPayment, 0);
  EXPECT_EQ(s->monthsShortened, 240);
  EXPECT_EQ(s->newPayment, s->prepayments[0].newPayment);  // the last 返済額軽減型 that did not pay off
  EXPECT_EQ(s->interestSaved, fixed->totalInterest - s->totalInterest);

  // Shortened to end with payment 6: those after 6 and 8 follow the loan's end.
  Plan shortened{{{8, 100, reduce}, {3, 2'000, shorten}, {6, 100, shorten}}, {}};
  // Each payment repays 300 yen, so 2,700 is owed after payment 3. The 2,000 yen covers six
  // payments, 1,800 yen, and the 900 left is repaid with payments 4 to 6. The rows are those six
  // payments and one prepayment.
  auto p = scheduleEqualPrincipalPlan("3,600", "1", "12", Rounding::HalfUp, shortened);
  ASSERT_TRUE(p);
  ASSERT_EQ(p->prepayments.size(), 1U);
  EXPECT_EQ(p->prepayments[0].paid, 1'800);
  EXPECT_EQ(p->monthsShortened, 6);
  ASSERT_EQ(p->rows.size(), 7U);
  EXPECT_EQ(p->rows.back().number, 6);
  EXPECT_EQ(p->rows.back().balance, 0);
}

TEST(Plan, RefusedWhenAnyPrepaymentCannotBeMade) {
  struct Case {
    const char* name;
    Method method;
    const char *amount, *term, *rate;
    std::vector<Prepayment> prepayments;
    std::vector<RateChange> changes = {};
  };
  // One bad entry refuses the whole plan, even one after a pay-off that would never be made. The
  // amounts sit just past a limit: 83,332 yen is short of a principal of about 83,333, so it
  // covers no payment. In the last case the loan is repaid early by rounding and not by a
  // prepayment, and then a later prepayment is refused, not skipped.
  const Case cases[] = {
      {"of 0 yen, even after a pay-off",
       Method::EqualInstallment,
       "30,000,000",
       "30",
       "3",
       {{120, 100'000'000, shorten}, {180, 0, reduce}}},
      {"after payment 0", Method::EqualInstallment, "30,000,000", "30", "3", {{0, 1'000, reduce}}},
      {"after the last payment", Method::EqualInstallment, "30,000,000", "30", "3", {{360, 1'000, reduce}}},
      {"after the term", Method::EqualPrincipal, "30,000,000", "30", "3", {{400, 1'000, reduce}}},
      {"two after one payment",
       Method::EqualInstallment,
       "30,000,000",
       "30",
       "3",
       {{24, 1'000'000, reduce}, {24, 1'000'000, shorten}}},
      {"two after one payment, as regular ones", Method::EqualPrincipal, "30,000,000", "30", "3",
       regularPrepayments(12, 0, 2, 1'000'000, reduce)},
      {"with a rate change refused",
       Method::EqualInstallment,
       "30,000,000",
       "30",
       "3",
       {{24, 1'000'000, reduce}},
       {{1, "2"}}},
      {"期間短縮型 short of the next payment's principal, after another",
       Method::EqualPrincipal,
       "30,000,000",
       "30",
       "3",
       {{12, 1'000'000, shorten}, {13, 83'332, shorten}}},
      // 912 yen owed after payment 3: 8 yen for 9 payments.
      {"返済額軽減型 under 1 yen a payment", Method::EqualInstallment, "1,200", "1", "12", {{3, 904, reduce}}},
      // 1 yen over 1,188 payments is repaid with payment 594.
      {"with nothing owed", Method::EqualPrincipal, "1", "99", "3", {{600, 1, reduce}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(planOf(c.method, c.amount, c.term, c.rate, Rounding::HalfUp, Plan{c.prepayments, c.changes}));
  }
}

TEST(Plan, RegularPrepaymentsRepeatEveryGivenNumberOfPayments) {
  struct Case {
    int firstAfter, every, count;
    std::vector<int> after;
  };
  // The payment numbers are simply firstAfter plus a multiple of the interval. A count of 0 gives
  // an empty list and a negative interval counts down; whether the numbers suit a loan is decided
  // when the plan is scheduled.
  const Case cases[] = {
      {12, 12, 3, {12, 24, 36}},
      {6, 6, 1, {6}},
      {7, 12, 0, {}},
      {100, -30, 3, {100, 70, 40}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.firstAfter) + " every " + std::to_string(c.every));
    auto prepayments = regularPrepayments(c.firstAfter, c.every, c.count, 50'000, shorten);
    ASSERT_EQ(prepayments.size(), c.after.size());
    for (std::size_t i = 0; i < c.after.size(); ++i) {
      EXPECT_EQ(prepayments[i].afterPayment, c.after[i]);
      EXPECT_EQ(prepayments[i].amount, 50'000);
      EXPECT_EQ(prepayments[i].type, shorten);
    }
  }
  // Every year: each reduction lowers the payment again.
  auto s = scheduleEqualInstallmentPlan("30,000,000", "30", "3", Rounding::Down,
                                        Plan{regularPrepayments(12, 12, 29, 300'000, reduce), {}});
  ASSERT_TRUE(s);
  // The 29th comes after payment 348. A 30th would come after payment 360, the last one, and the
  // plan would be refused.
  ASSERT_EQ(s->prepayments.size(), 29U);
  for (std::size_t i = 1; i < s->prepayments.size(); ++i) {
    EXPECT_LT(s->prepayments[i].newPayment, s->prepayments[i - 1].newPayment) << i;
  }
  EXPECT_EQ(s->newPayment, s->prepayments.back().newPayment);
  // Even 29 reductions leave the term as it was.
  EXPECT_EQ(s->rows.back().number, 360);
}

TEST(Plan, EverySchedulesMethodIsRecorded) {
  const std::pair<std::optional<Schedule>, Method> cases[] = {
      {scheduleEqualInstallment("1,200", "600", "1", "12", Rounding::HalfUp), Method::EqualInstallment},
      {scheduleEqualInstallment("1,200", "", "1", "12", Rounding::HalfUp, Prepayment{3, 100, reduce}),
       Method::EqualInstallment},
      {scheduleEqualInstallmentVariable("1,200", "1", "12", Rounding::HalfUp, {}, true), Method::EqualInstallment},
      {scheduleEqualInstallmentPlan("1,200", "1", "12", Rounding::HalfUp, {}), Method::EqualInstallment},
      {scheduleEqualPrincipal("1,200", "1", "12", Rounding::HalfUp), Method::EqualPrincipal},
      {scheduleEqualPrincipalVariable("1,200", "1", "12", Rounding::HalfUp, {}), Method::EqualPrincipal},
      {scheduleEqualPrincipalPlan("1,200", "1", "12", Rounding::HalfUp, {}), Method::EqualPrincipal},
      {scheduleAddOn("1,200", "600", "1", "12", Rounding::HalfUp), Method::AddOn},
  };
  for (const auto& [schedule, method] : cases) {
    // Fatal, because the next line reads through the optional and must not do so when it is empty.
    ASSERT_TRUE(schedule);
    EXPECT_EQ(schedule->method, method);
  }
}

}  // namespace
}  // namespace nomorika
