#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// How much a household can borrow: the largest 元利均等 loan whose payments
// fit what its income, or its own monthly budget, leaves for them.
namespace nomorika {

enum class BurdenRule {
  LongTermFixed,  // 年収 400万円未満 30 %, 400万円以上 35 % (the housing finance agency's long-term fixed loans)
  BankGuide,  // 年収 300万円以下 25 %, 300万円超 400万円以下 30 %, 400万円超 700万円以下 35 %, 700万円超 40 %
  Custom  // the percentage given
};
struct BorrowingLimit {
  std::int64_t amount;            // whole yen, a multiple of 10,000 (lenders lend in 1万円 steps); 0 when none
  std::int64_t monthlyAllowance;  // what may go to this loan each month (the monthly budget, from a budget);
                                  // may be 0 or below: nothing is left for this loan
  std::int64_t monthlyPayment;    // 元利均等's 毎月返済額 of `amount` with `bonusShare` as its bonus share,
                                  // at the rate, as the calculator shows it; 0 when `amount` is 0
  std::int64_t bonusShare;        // the part repaid from bonuses (from a budget only), else 0
  std::int64_t bonusPayment;      // its 賞与増額分, else 0
};
// From the household's annual income (the incomes added up), the other loans' repayments per year, a
// rule, the term in years and the screening rate. `customPercent` is read only for BurdenRule::Custom.
std::optional<BorrowingLimit> borrowingLimitFromIncome(std::span<const std::string_view> annualIncomes,
                                                       std::string_view otherAnnualRepayments, BurdenRule rule,
                                                       std::string_view customPercent, std::string_view term,
                                                       std::string_view rate);
// From what the household can pay each month and, optionally, on top in each bonus month.
std::optional<BorrowingLimit> borrowingLimitFromBudget(std::string_view monthlyBudget, std::string_view bonusBudget,
                                                       std::string_view term, std::string_view rate);

}  // namespace nomorika
