#include <gtest/gtest.h>

#include <random>

#include "methods/methods.h"
#include "schedule/schedule.h"

namespace nomorika {
namespace {

struct RandomLoan {
  std::string amount, bonus, term, rate;
  Rounding rounding;
};

class RandomLoans {
 public:
  explicit RandomLoans(unsigned seed) : random_{seed} {}

  RandomLoan next() {
    std::uint64_t amount = upTo(4) == 0 ? upTo(9'999'999'999) : 1 + upTo(100'000'000);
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
    Prepayment prepayment{1 + static_cast<int>(loans.upTo(static_cast<std::uint64_t>(months) - 2)),
                          1 + static_cast<std::int64_t>(loans.upTo(static_cast<std::uint64_t>(amount))),
                          loans.upTo(1) ? PrepaymentType::ShortenTerm : PrepaymentType::ReducePayment};
    SCOPED_TRACE(loan.amount + " / " + loan.term + " / " + loan.rate + " after " +
                 std::to_string(prepayment.afterPayment) + ": " + std::to_string(prepayment.amount));
    for (auto& s : {scheduleEqualInstallment(loan.amount, "", loan.term, loan.rate, loan.rounding, prepayment),
                    scheduleEqualPrincipal(loan.amount, loan.term, loan.rate, loan.rounding, prepayment)}) {
      if (!s) continue;  // less than the next payment's principal, shortening the term
      expectConsistent(*s, amount);
      EXPECT_GE(s->interestSaved, 0);
    }
  }
}

}  // namespace
}  // namespace nomorika
