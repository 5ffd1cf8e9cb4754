/*
 * Draws random loans and plans from fixed seeds and checks rules that must hold for each schedule,
 * without needing published figures. RandomLoans supplies field texts and further draws from the
 * same stream, and randomPlan adds prepayments and rate changes to a loan. The resulting schedule
 * goes through expectConsistent for its arithmetic, expectPrepaymentsAgree for what it reports
 * about prepayments, and expectSameRows where two functions should give the same schedule. Plans
 * that are refused are skipped, so the last test also counts how many were made.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "methods/methods.h"
#include "schedule/schedule.h"
#include "tests/core/plan_checks.h"

namespace nomorika {
namespace {

struct RandomLoan {
  std::string amount, bonus, term, rate;
  Rounding rounding;
};

// The order of draws matters as much as the seed: adding or moving one changes the loans after it.
// The distribution's results may also differ between standard libraries, so a failing loan is best
// identified by its traced texts.
class RandomLoans {
 public:
  explicit RandomLoans(unsigned seed) : random_{seed} {}

  RandomLoan next() {
    // One draw in five covers all amounts up to ten digits and can be 0; the others give 1 to
    // 100,000,001.
    std::uint64_t amount = upTo(4) == 0 ? upTo(9'999'999'999) : 1 + upTo(100'000'000);
    // Never more than the amount, since a larger bonus share is refused. None is drawn a third of
    // the time, and a share of 0 is written as an empty text too.
    std::uint64_t bonus = upTo(2) == 0 ? 0 : upTo(amount);
    std::string rate = std::to_string(upTo(99)) + (upTo(1) ? "." + std::to_string(upTo(999)) : "");
    return {group(amount), bonus ? group(bonus) : "", std::to_string(1 + upTo(98)), rate,
            upTo(1) ? Rounding::HalfUp : Rounding::Down};
  }
  std::uint64_t upTo(std::uint64_t max) { return std::uniform_int_distribution<std::uint64_t>{0, max}(random_); }

 private:
  static std::string group(std::uint64_t value) { return renderPattern(std::to_string(value), amountFieldPattern); }
  std::mt19937_64 random_;
};

std::int64_t yen(const std::string& text) {
  std::string digits;
  for (char c : text) {
    if (c != ',') digits += c;
  }
  return digits.empty() ? 0 : std::stoll(digits);
}

// The ledger's own arithmetic, whatever the method.
void expectConsistent(const Schedule& s, std::int64_t amount) {
  // owed carries each balance to the next row, starting from the amount, so a wrong balance is
  // reported at the row where it first appears.
  std::int64_t owed = amount, principal = 0, paid = 0, interest = 0;
  for (const ScheduleRow& row : s.rows) {
    SCOPED_TRACE(row.number);
    ASSERT_EQ(row.payment, row.principal + row.interest);
    ASSERT_GE(row.principal, 0);
    ASSERT_GE(row.interest, 0);
    ASSERT_EQ(row.balance, owed - row.principal);
    owed = row.balance;
    principal += row.principal;
    paid += row.payment;
    interest += row.interest;
  }
  EXPECT_EQ(principal, amount);
  EXPECT_EQ(s.rows.back().balance, 0);
  EXPECT_EQ(s.totalPaid, paid);
  EXPECT_EQ(s.totalInterest, interest);
}

TEST(ScheduleProperty, EveryLedgerAddsUpToTheAmount) {
  RandomLoans loans{20261222};
  for (int i = 0; i < 400; ++i) {
    RandomLoan loan = loans.next();
    SCOPED_TRACE(loan.amount + " / " + loan.bonus + " / " + loan.term + " / " + loan.rate);
    std::int64_t amount = yen(loan.amount);
    auto installment = scheduleEqualInstallment(loan.amount, loan.bonus, loan.term, loan.rate, loan.rounding);
    ASSERT_TRUE(installment);
    expectConsistent(*installment, amount);
    // The window rounds half up, so a schedule rounded down can bill a yen less: 1,000 yen at 1 %
    // over a year is 83 a month against 84.
    if (loan.rounding == Rounding::HalfUp && loan.bonus.empty()) {
      auto figures = calcEqualInstallment(loan.amount, "", loan.term, loan.rate);
      EXPECT_EQ(installment->rows[0].payment, yen((*figures)[0]));  // the window's 毎月返済額
    }
    expectConsistent(*scheduleEqualPrincipal(loan.amount, loan.term, loan.rate, loan.rounding), amount);
    expectConsistent(*scheduleAddOn(loan.amount, loan.bonus, loan.term, loan.rate, loan.rounding), amount);
  }
}

TEST(ScheduleProperty, APrepaymentKeepsTheLedgerConsistent) {
  RandomLoans loans{1222};
  for (int i = 0; i < 400; ++i) {
    RandomLoan loan = loans.next();
    std::int64_t amount = yen(loan.amount);
    auto months = static_cast<int>(12 * std::stoi(loan.term));
    // Falls after payment 1 to months − 1, since one must remain: 1 to 11 for a one-year loan.
    // With at least 12 months the unsigned subtraction cannot wrap. The amount can exceed what is
    // owed by then, in which case only the balance is paid.
    Prepayment prepayment{1 + static_cast<int>(loans.upTo(static_cast<std::uint64_t>(months) - 2)),
                          1 + static_cast<std::int64_t>(loans.upTo(static_cast<std::uint64_t>(amount))),
                          loans.upTo(1) ? PrepaymentType::ShortenTerm : PrepaymentType::ReducePayment};
    SCOPED_TRACE(loan.amount + " / " + loan.term + " / " + loan.rate + " after " +
                 std::to_string(prepayment.afterPayment) + ": " + std::to_string(prepayment.amount));
    // The bonus text is left out because a prepayment on a loan with a bonus share is refused.
    for (auto& s : {scheduleEqualInstallment(loan.amount, "", loan.term, loan.rate, loan.rounding, prepayment),
                    scheduleEqualPrincipal(loan.amount, loan.term, loan.rate, loan.rounding, prepayment)}) {
      if (!s) continue;  // less than the next payment's principal, shortening the term
      expectConsistent(*s, amount);
      EXPECT_GE(s->interestSaved, 0);
    }
  }
}

// A random plan for a loan of `months` payments: a few prepayments, one-off
// or regular, some refusable, and sometimes rate changes.
struct RandomPlan {
  // Its rate changes refer to the texts in rates, so both have to live together; a copy's changes
  // would still refer to the original's texts.
  Plan plan;
  std::vector<std::string> rates;  // the changes' texts
};

RandomPlan randomPlan(RandomLoans& random, std::int64_t amount, int months) {
  RandomPlan p;
  auto upTo = [&](std::int64_t max) { return static_cast<std::int64_t>(random.upTo(static_cast<std::uint64_t>(max))); };
  auto somePayment = [&] { return 1 + static_cast<int>(upTo(months - 2)); };
  auto someAmount = [&] { return 1 + upTo(upTo(3) == 0 ? amount : amount / 20); };
  auto someType = [&] { return upTo(1) ? PrepaymentType::ShortenTerm : PrepaymentType::ReducePayment; };
  for (auto n = upTo(4); n > 0; --n) p.plan.prepayments.push_back({somePayment(), someAmount(), someType()});
  if (upTo(3) == 0) {
    auto regular = regularPrepayments(somePayment(), 12, 1 + static_cast<int>(upTo(10)), someAmount(), someType());
    p.plan.prepayments.insert(p.plan.prepayments.end(), regular.begin(), regular.end());
  }
  if (upTo(1)) {
    // Starts at payment 2 to 61 and steps by 1 to 61, so changes come in ascending order without
    // duplicates; a short loan may have none.
    for (int from = 2 + static_cast<int>(upTo(59)); from <= months && p.rates.size() < 8; from += 1 + upTo(60)) {
      p.rates.push_back(std::to_string(upTo(12)) + "." + std::to_string(upTo(99)));
      // Left empty until rates stops growing, because a reallocation can move a short string's
      // characters.
      p.plan.rateChanges.push_back({from, {}});
    }
    // Viewed once they are all in place; moving the plan keeps them where they are.
    for (std::size_t i = 0; i < p.rates.size(); ++i) p.plan.rateChanges[i].rate = p.rates[i];
  }
  p.plan.fiveYearRule = upTo(1) == 1;
  return p;
}

// What a plan's schedule says of its prepayments agrees with its rows.
void expectPrepaymentsAgree(const Schedule& s, const Schedule& without) {
  int number = 0, shortened = 0;
  std::size_t made = 0;
  for (std::size_t i = 0; i < s.rows.size(); ++i) {
    const ScheduleRow& row = s.rows[i];
    SCOPED_TRACE(row.number);
    ASSERT_GE(row.unpaidInterest, 0);
    if (!row.prepayment) {
      ASSERT_EQ(row.number, ++number);  // one on from the last payment, a prepayment in between or not
      continue;
    }
    // A prepayment repeats the number of the payment it follows, as in 1, 2, 3, 3, 4, and the
    // outcomes are listed in the same order as these rows.
    ASSERT_EQ(row.number, number);
    ASSERT_LT(made, s.prepayments.size());
    const PrepaymentOutcome& outcome = s.prepayments[made++];
    EXPECT_EQ(outcome.afterPayment, row.number);
    EXPECT_EQ(outcome.paid, row.payment);
    // Skips prepayments that report no new payment; for the others the row right after must bill
    // it, and at throws if there is no such row.
    if (outcome.newPayment > 0) {
      EXPECT_EQ(outcome.newPayment, s.rows.at(i + 1).payment);
    }
    shortened += outcome.monthsShortened;
  }
  EXPECT_EQ(made, s.prepayments.size());
  EXPECT_EQ(s.monthsShortened, shortened);
  EXPECT_EQ(s.interestSaved, without.totalInterest - s.totalInterest);
}

void expectSameRows(const std::optional<Schedule>& a, const std::optional<Schedule>& b) {
  // Two refusals count as the same result.
  ASSERT_EQ(a.has_value(), b.has_value());
  if (!a) return;
  ASSERT_EQ(a->rows.size(), b->rows.size());
  for (std::size_t k = 0; k < a->rows.size(); ++k) {
    const ScheduleRow &x = a->rows[k], &y = b->rows[k];
    ASSERT_EQ(std::tie(x.number, x.payment, x.principal, x.interest, x.balance, x.prepayment, x.unpaidInterest),
              std::tie(y.number, y.payment, y.principal, y.interest, y.balance, y.prepayment, y.unpaidInterest))
        << "row " << k;
  }
  EXPECT_EQ(std::tie(a->totalPaid, a->totalInterest, a->interestSaved, a->monthsShortened, a->newPayment),
            std::tie(b->totalPaid, b->totalInterest, b->interestSaved, b->monthsShortened, b->newPayment));
}

TEST(ScheduleProperty, EveryPlanKeepsTheLedgerAndItsAccount) {
  RandomLoans loans{2026};
  int made = 0;
  for (int i = 0; i < 300; ++i) {
    RandomLoan loan = loans.next();
    std::int64_t amount = yen(loan.amount);
    if (amount == 0) continue;
    int months = 12 * std::stoi(loan.term);
    RandomPlan random = randomPlan(loans, amount, months);
    const Plan& plan = random.plan;
    SCOPED_TRACE(loan.amount + " / " + loan.term + " / " + loan.rate + ", " + std::to_string(plan.prepayments.size()) +
                 " prepayments, " + std::to_string(plan.rateChanges.size()) + " changes");
    for (Method method : {Method::EqualInstallment, Method::EqualPrincipal}) {
      auto schedule = [&](const Plan& p) {
        if (method == Method::EqualPrincipal) {
          return scheduleEqualPrincipalPlan(loan.amount, loan.term, loan.rate, loan.rounding, p);
        }
        return scheduleEqualInstallmentPlan(loan.amount, loan.term, loan.rate, loan.rounding, p);
      };
      auto fixed = method == Method::EqualPrincipal
                       ? scheduleEqualPrincipal(loan.amount, loan.term, loan.rate, loan.rounding)
                       : scheduleEqualInstallment(loan.amount, "", loan.term, loan.rate, loan.rounding);
      expectSameRows(schedule({}), fixed);
      // Keeps the rate changes and the five-year rule, so interestSaved measures the prepayments
      // alone.
      auto without = schedule(Plan{{}, plan.rateChanges, plan.fiveYearRule});
      ASSERT_TRUE(without);
      auto s = schedule(plan);
      if (!s) continue;  // a refusable prepayment or two after one payment
      ++made;
      expectConsistent(*s, amount);
      expectPrepaymentsAgree(*s, *without);
      // Rate changes or reduced payments would bill other amounts than the fixed schedule. all_of
      // is also true of an empty list, so plans without prepayments are compared here as well.
      if (plan.rateChanges.empty() &&
          std::all_of(plan.prepayments.begin(), plan.prepayments.end(),
                      [](const Prepayment& p) { return p.type == PrepaymentType::ShortenTerm; })) {
        expectFixedLessCoveredPayments(*s, *fixed);
      }
    }

    // A plan of one event is the function for that event.
    if (!plan.prepayments.empty()) {
      const Prepayment& one = plan.prepayments.front();
      expectSameRows(scheduleEqualInstallmentPlan(loan.amount, loan.term, loan.rate, loan.rounding, Plan{{one}, {}}),
                     scheduleEqualInstallment(loan.amount, "", loan.term, loan.rate, loan.rounding, one));
      expectSameRows(scheduleEqualPrincipalPlan(loan.amount, loan.term, loan.rate, loan.rounding, Plan{{one}, {}}),
                     scheduleEqualPrincipal(loan.amount, loan.term, loan.rate, loan.rounding, one));
    }
    Plan changes{{}, plan.rateChanges, plan.fiveYearRule};
    expectSameRows(scheduleEqualInstallmentPlan(loan.amount, loan.term, loan.rate, loan.rounding, changes),
                   scheduleEqualInstallmentVariable(loan.amount, loan.term, loan.rate, loan.rounding, plan.rateChanges,
                                                    plan.fiveYearRule));
    // The variable function takes no five-year rule, so this also checks that the flag in the plan
    // makes no difference to equal principal.
    expectSameRows(scheduleEqualPrincipalPlan(loan.amount, loan.term, loan.rate, loan.rounding, changes),
                   scheduleEqualPrincipalVariable(loan.amount, loan.term, loan.rate, loan.rounding, plan.rateChanges));
  }
  // Out of at most 600 tries, 300 loans by two methods; without this, a refusal of each plan with
  // prepayments would go unnoticed.
  EXPECT_GT(made, 100);  // the plans made, not only refused
}

}  // namespace
}  // namespace nomorika
