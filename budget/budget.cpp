#include "budget/budget.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "methods/methods.h"

namespace nomorika {
namespace {

constexpr std::int64_t lendingStep = 10'000;                     // lenders lend in 1万円 steps
constexpr std::int64_t mostSteps = 9'999'990'000 / lendingStep;  // what the 借入額 field holds, in steps
constexpr int longestTerm = 50;
constexpr std::int64_t man = 10'000;

// A whole-yen amount read as the 借入額 field is; an empty text is 0.
std::optional<Int128> yenOrZero(std::string_view text) {
  if (text.empty()) return 0;
  if (!isGroupedDigits(text)) return std::nullopt;
  Money value = fromText(text);
  if (!value.isValid()) return std::nullopt;
  return value.count() / Money::scale;
}

bool isLendingTerm(std::string_view term) {
  Money years = termValue(term);
  return years.isValid() && years >= fromInteger(1) && years <= fromInteger(longestTerm);
}

constexpr Rate percent(int p) { return Rate::fromCount(p * Rate::scale / 100); }

Rate ruleShare(BurdenRule rule, Int128 income) {
  if (rule == BurdenRule::LongTermFixed) return percent(income < 400 * man ? 30 : 35);
  if (income <= 300 * man) return percent(25);
  if (income <= 400 * man) return percent(30);
  return percent(income <= 700 * man ? 35 : 40);
}

// A share typed as a percentage: above 0, at most 100, to at most two decimals.
std::optional<Rate> customShare(std::string_view text) {
  Rate share = rateFraction(text);
  auto point = text.find('.');
  bool twoDecimalsAtMost = point == std::string_view::npos || text.size() - point - 1 <= 2;
  if (!share.isValid() || !twoDecimalsAtMost || share == Rate{} || share > percent(100)) return std::nullopt;
  return share;
}

// ⌊n / d⌋ for d > 0, negative n too.
Int128 floorDivide(Int128 n, Int128 d) { return n / d - (n % d != 0 && n < 0 ? 1 : 0); }

// A figure as the calculator shows it, "" being 0.
std::int64_t shownYen(const std::string& text) { return text.empty() ? 0 : fromText(text).count() / Money::scale; }

struct Payments {
  std::int64_t monthly, bonus;
};

// 元利均等's 毎月返済額 and 賞与増額分 of a loan in whole yen, by the calculator itself.
Payments paymentsOf(std::int64_t amount, std::int64_t bonusShare, std::string_view term, std::string_view rate) {
  Outcome shown = calcEqualInstallment(std::to_string(amount), std::to_string(bonusShare), term, rate);
  return shown ? Payments{shownYen((*shown)[0]), shownYen((*shown)[1])} : Payments{-1, -1};
}

// The largest k in 0 … most for which fits(k) holds, fits(0) always holding and
// fits(k) implying fits(k − 1): from a close guess, outwards in doubling
// reaches until it is bracketed, then halving. A good guess costs two probes.
template <typename Fits>
std::int64_t largestFitting(std::int64_t guess, std::int64_t most, Fits fits) {
  std::int64_t low = 0, high = most + 1;  // fits(low); high does not fit or is past the end
  guess = std::clamp<std::int64_t>(guess, 0, most);
  if (fits(guess)) {
    low = guess;
    std::int64_t reach = 1;
    for (; low + reach < high && fits(low + reach); reach *= 2) low += reach;
    high = std::min(high, low + reach);
  } else {
    high = guess;
    std::int64_t reach = 1;
    for (; high - reach > 0 && !fits(high - reach); reach *= 2) high -= reach;
    low = std::max<std::int64_t>(0, high - reach);
  }
  while (high - low > 1) {
    std::int64_t middle = low + (high - low) / 2;
    (fits(middle) ? low : high) = middle;
  }
  return low;
}

// The steps of 1万円 whose payment, at `periodsPerYear` payments a year, should
// come to `limit` by the annuity formula: the search's starting point only.
std::int64_t guessedSteps(std::int64_t limit, std::int16_t periodsPerYear, const LoanInputs& hundredMillion) {
  constexpr double principal = 100'000'000;
  Money payment = installmentPayment(hundredMillion.monthlyPart, hundredMillion.rate, periodsPerYear,
                                     timesInt(periodsPerYear, hundredMillion.years));
  double steps = std::floor(static_cast<double>(limit) * principal / toDouble(payment) / lendingStep);
  return std::isfinite(steps) ? static_cast<std::int64_t>(std::clamp(steps, 0.0, double(mostSteps))) : 0;
}

class LimitSearch {
 public:
  // Nothing when the calculator refuses the term or the rate.
  static std::optional<LimitSearch> forLoan(std::string_view term, std::string_view rate) {
    if (!isLendingTerm(term)) return std::nullopt;
    auto probe = readLoanInputs("100000000", "", term, rate);  // the calculator's own checks
    if (!probe) return std::nullopt;
    return LimitSearch{term, rate, *probe};
  }

  // The most steps, up to `most`, whose 毎月返済額 is at most `allowance`.
  std::int64_t monthlySteps(std::int64_t allowance, std::int64_t most = mostSteps) const {
    if (allowance <= 0) return 0;
    return largestFitting(guessedSteps(allowance, 12, probe_), most, [&](std::int64_t steps) {
      std::int64_t payment = paymentsOf(steps * lendingStep, 0, term_, rate_).monthly;
      return payment >= 0 && payment <= allowance;
    });
  }
  // The most steps, up to `most`, whose 賞与増額分 as a bonus share is at most `budget`.
  std::int64_t bonusSteps(std::int64_t budget, std::int64_t most) const {
    if (budget <= 0 || most <= 0) return 0;
    return largestFitting(guessedSteps(budget, 2, probe_), most, [&](std::int64_t steps) {
      std::int64_t payment = paymentsOf(steps * lendingStep, steps * lendingStep, term_, rate_).bonus;
      return payment >= 0 && payment <= budget;
    });
  }

  BorrowingLimit limit(std::int64_t allowance, std::int64_t steps, std::int64_t bonusSteps) const {
    std::int64_t amount = steps * lendingStep, bonusShare = bonusSteps * lendingStep;
    Payments payments = amount > 0 ? paymentsOf(amount, bonusShare, term_, rate_) : Payments{0, 0};
    return {amount, allowance, payments.monthly, bonusShare, payments.bonus};
  }

 private:
  LimitSearch(std::string_view term, std::string_view rate, LoanInputs probe)
      : term_{term}, rate_{rate}, probe_{probe} {}

  std::string_view term_, rate_;
  LoanInputs probe_;  // 1億円 at the term and rate, for the search's guesses
};

}  // namespace

std::optional<BorrowingLimit> borrowingLimitFromIncome(std::span<const std::string_view> annualIncomes,
                                                       std::string_view otherAnnualRepayments, BurdenRule rule,
                                                       std::string_view customPercent, std::string_view term,
                                                       std::string_view rate) {
  Int128 income = 0;
  for (std::string_view text : annualIncomes) {
    auto yen = yenOrZero(text);
    if (!yen) return std::nullopt;
    income += *yen;
  }
  auto other = yenOrZero(otherAnnualRepayments);
  if (income == 0 || income > std::numeric_limits<std::int64_t>::max() || !other) return std::nullopt;
  std::optional<Rate> share = rule == BurdenRule::Custom ? customShare(customPercent) : ruleShare(rule, income);
  auto search = LimitSearch::forLoan(term, rate);
  if (!share || !search) return std::nullopt;
  // M = ⌊(I × r − D) / 12⌋, exactly: r is a count of hundred-millionths.
  auto allowance =
      static_cast<std::int64_t>(floorDivide(income * share->count() - *other * Rate::scale, Int128{12} * Rate::scale));
  return search->limit(allowance, search->monthlySteps(allowance), 0);
}

std::optional<BorrowingLimit> borrowingLimitFromBudget(std::string_view monthlyBudget, std::string_view bonusBudget,
                                                       std::string_view term, std::string_view rate) {
  auto monthly = yenOrZero(monthlyBudget);
  auto bonus = yenOrZero(bonusBudget);
  auto search = LimitSearch::forLoan(term, rate);
  if (!monthly || *monthly == 0 || !bonus || !search) return std::nullopt;
  auto allowance = static_cast<std::int64_t>(*monthly);
  std::int64_t steps = search->monthlySteps(allowance);
  // The monthly part first: past the largest loan, the bonus part gives way.
  std::int64_t bonusSteps = search->bonusSteps(static_cast<std::int64_t>(*bonus), mostSteps - steps);
  return search->limit(allowance, steps + bonusSteps, bonusSteps);
}

}  // namespace nomorika
