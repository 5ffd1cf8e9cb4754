// Arbitrary bytes as the four field texts, split at NUL bytes, through every
// method, the patterns, the schedules and the borrowing limits, with a
// prepayment (or the other loans' repayments) read from the fifth piece, rate
// changes (or a custom share) from the sixth and a plan's prepayments from the
// seventh. A crash, a sanitizer report, a result that is not a shown figure, a
// schedule whose rows do not add up or a plan whose account of its prepayments
// disagrees with its rows is a finding.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "budget/budget.h"
#include "methods/methods.h"
#include "schedule/schedule.h"

namespace {

std::vector<std::string_view> fieldTexts(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes{reinterpret_cast<const char*>(data), size};
  std::vector<std::string_view> texts;
  for (int i = 0; i < 7; ++i) {
    auto end = bytes.find('\0');
    texts.push_back(bytes.substr(0, end));
    bytes = end == std::string_view::npos ? std::string_view{} : bytes.substr(end + 1);
  }
  return texts;
}

void checkShown(const nomorika::Outcome& outcome) {
  if (!outcome) return;
  for (const auto& text : *outcome) {
    if (nomorika::renderPattern(std::string_view{text}, nomorika::resultPattern) != text) std::abort();
  }
}

// A prepayment hashed from the fifth piece's bytes, of any payment number and
// amount, refusable ones included; a piece shorter than three bytes: none.
std::optional<nomorika::Prepayment> prepaymentOf(std::string_view text) {
  if (text.size() < 3) return std::nullopt;
  unsigned seed = 0;
  for (char c : text) seed = seed * 31 + static_cast<unsigned char>(c);
  auto type = (seed & 1) ? nomorika::PrepaymentType::ShortenTerm : nomorika::PrepaymentType::ReducePayment;
  return nomorika::Prepayment{static_cast<int>(seed % 1200) - 2, static_cast<std::int64_t>(seed >> 1) - 1000, type};
}

// A limit is a step of 1万円 within the largest loan whose payment fits what a month leaves.
void checkLimit(const std::optional<nomorika::BorrowingLimit>& limit) {
  if (!limit) return;
  if (limit->amount % 10'000 != 0 || limit->amount < 0 || limit->amount > 9'999'990'000) std::abort();
  if (limit->bonusShare < 0 || limit->bonusShare > limit->amount) std::abort();
  if (limit->monthlyPayment < 0 || limit->monthlyPayment > std::max<std::int64_t>(limit->monthlyAllowance, 0)) {
    std::abort();
  }
}

// A plan's prepayments from the seventh piece, six bytes each: after which
// payment, an amount of any size, the type; a first byte 'R' adds regular ones.
std::vector<nomorika::Prepayment> prepaymentsOf(std::string_view text) {
  std::vector<nomorika::Prepayment> prepayments;
  auto byte = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(text[i])); };
  for (std::size_t i = 0; i + 6 <= text.size() && prepayments.size() < 64; i += 6) {
    int after = static_cast<int>((byte(i) << 8 | byte(i + 1)) % 1300) - 2;
    std::int64_t amount = static_cast<std::int64_t>(byte(i + 2) << 16 | byte(i + 3) << 8 | byte(i + 4))
                          << (byte(i + 5) % 24);
    auto type = (byte(i + 5) & 0x80) ? nomorika::PrepaymentType::ShortenTerm : nomorika::PrepaymentType::ReducePayment;
    prepayments.push_back({after, amount - 1, type});
  }
  if (text.size() >= 4 && text[0] == 'R') {
    auto regular =
        nomorika::regularPrepayments(static_cast<int>(byte(1)), static_cast<int>(byte(2) % 25) - 1,
                                     static_cast<int>(byte(3) % 100), 1'000'000, nomorika::PrepaymentType::ShortenTerm);
    prepayments.insert(prepayments.end(), regular.begin(), regular.end());
  }
  return prepayments;
}

// The plan's prepayments as its rows show them: one row each, after its payment, paying what it says.
void checkPlan(const std::optional<nomorika::Schedule>& schedule) {
  if (!schedule) return;
  std::size_t made = 0;
  int shortened = 0, number = 0;
  for (const auto& row : schedule->rows) {
    if (!row.prepayment) {
      if (row.number != ++number) std::abort();
      continue;
    }
    if (made == schedule->prepayments.size()) std::abort();
    const auto& outcome = schedule->prepayments[made++];
    if (outcome.afterPayment != number || row.number != number || outcome.paid != row.payment) std::abort();
    shortened += outcome.monthsShortened;
  }
  if (made != schedule->prepayments.size() || shortened != schedule->monthsShortened) std::abort();
}

void checkLedger(const std::optional<nomorika::Schedule>& schedule, std::string_view amount) {
  if (!schedule) return;
  std::int64_t owed = nomorika::fromText(amount).count() / nomorika::Money::scale, paid = 0;
  for (const auto& row : schedule->rows) {
    if (row.payment != row.principal + row.interest || row.principal < 0 || row.interest < 0) std::abort();
    if (row.balance != owed - row.principal || row.unpaidInterest < 0) std::abort();
    owed = row.balance;
    paid += row.payment;
  }
  if (owed != 0 || paid != schedule->totalPaid) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto f = fieldTexts(data, size);
  checkShown(nomorika::calcEqualInstallment(f[0], f[1], f[2], f[3]));
  checkShown(nomorika::calcEqualPrincipal(f[0], f[2], f[3]));
  checkShown(nomorika::calcAddOn(f[0], f[1], f[2], f[3]));
  for (auto rounding : {nomorika::Rounding::HalfUp, nomorika::Rounding::Down}) {
    auto prepayment = prepaymentOf(f[4]);
    checkLedger(nomorika::scheduleEqualInstallment(f[0], f[1], f[2], f[3], rounding, prepayment), f[0]);
    checkLedger(nomorika::scheduleEqualPrincipal(f[0], f[2], f[3], rounding, prepayment), f[0]);
    checkLedger(nomorika::scheduleAddOn(f[0], f[1], f[2], f[3], rounding), f[0]);
  }
  // Rate changes from the sixth piece: "payment:rate" pairs split at spaces.
  std::vector<std::string> changeTexts;
  std::vector<nomorika::RateChange> changes;
  std::string_view rest = f[5];
  while (!rest.empty() && changes.size() < 64) {
    auto end = rest.find(' ');
    std::string_view pair = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    auto colon = pair.find(':');
    if (colon == std::string_view::npos || colon > 5) continue;
    int payment = 0;
    for (char c : pair.substr(0, colon)) payment = payment * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
    changes.push_back({payment, pair.substr(colon + 1)});
  }
  for (auto rounding : {nomorika::Rounding::HalfUp, nomorika::Rounding::Down}) {
    for (bool rule : {true, false}) {
      checkLedger(nomorika::scheduleEqualInstallmentVariable(f[0], f[2], f[3], rounding, changes, rule), f[0]);
    }
    checkLedger(nomorika::scheduleEqualPrincipalVariable(f[0], f[2], f[3], rounding, changes), f[0]);
  }
  nomorika::Plan plan{prepaymentsOf(f[6]), changes, !f[6].empty() && (f[6].back() & 1)};
  for (auto rounding : {nomorika::Rounding::HalfUp, nomorika::Rounding::Down}) {
    for (const auto& schedule : {nomorika::scheduleEqualInstallmentPlan(f[0], f[2], f[3], rounding, plan),
                                 nomorika::scheduleEqualPrincipalPlan(f[0], f[2], f[3], rounding, plan)}) {
      checkLedger(schedule, f[0]);
      checkPlan(schedule);
    }
  }
  const std::string_view incomes[] = {f[0], f[1]};
  for (auto rule :
       {nomorika::BurdenRule::LongTermFixed, nomorika::BurdenRule::BankGuide, nomorika::BurdenRule::Custom}) {
    checkLimit(nomorika::borrowingLimitFromIncome(incomes, f[4], rule, f[5], f[2], f[3]));
  }
  checkLimit(nomorika::borrowingLimitFromBudget(f[0], f[1], f[2], f[3]));
  if (auto rate = nomorika::addOnAnnualPercentageRate(f[0], f[1], f[2], f[3]); rate && !(*rate >= 0)) std::abort();
  for (auto pattern : {nomorika::resultPattern, nomorika::amountFieldPattern, nomorika::termFieldPattern}) {
    auto once = nomorika::renderPattern(f[0], pattern);
    if (nomorika::renderPattern(std::string_view{once}, pattern) != once) std::abort();
  }
  return 0;
}
