// The 住宅ローン控除's limits and periods by the year of moving in: the one
// place that changes when a tax reform does.
#include <algorithm>
#include <array>
#include <iterator>

#include "credit/mortgage_credit.h"

namespace nomorika {
namespace {

constexpr std::int64_t man = 10'000;  // 万円 in yen

struct Limits {
  std::int64_t general;       // 万円
  std::int64_t childRearing;  // 万円, 子育て世帯・若者夫婦世帯 (the general limit where there is no top-up)
  int years;
};

// The rules for moving in from `firstYear` to `lastYear`.
struct EntryRules {
  int firstYear, lastYear;
  std::array<Limits, 7> byKind;  // in HomeKind's order
  Limits earlyPermitOther;       // a 新築 その他の住宅 with an early 建築確認
  int permitDeadline;            // early: a 建築確認 by the end of this year
};

// Each row: entry years, then {general, 子育て, years} in 万円 for 新築 認定住宅, ZEH水準, 省エネ基準, その他;
// 既存 認定住宅・ZEH水準, 省エネ基準, その他; then 新築 その他 with an early 建築確認, and the year that early ends.
// clang-format off
constexpr EntryRules entryRules[] = {
    // 令和4年度税制改正, with the 子育て top-up of the 令和6年度 and 令和7年度 reforms; early 建築確認: by 2023-12-31.
    {2024, 2025, {{{4'500, 5'000, 13}, {3'500, 4'500, 13}, {3'000, 4'000, 13}, {0, 0, 0},
                   {3'000, 3'000, 10}, {3'000, 3'000, 10}, {2'000, 2'000, 10}}}, {2'000, 2'000, 10}, 2023},
    // 令和8年度税制改正; early 建築確認: by 2025-12-31.
    {2026, 2027, {{{4'500, 5'000, 13}, {3'500, 4'500, 13}, {2'000, 3'000, 13}, {0, 0, 0},
                   {3'500, 4'500, 13}, {2'000, 3'000, 13}, {2'000, 2'000, 10}}}, {2'000, 2'000, 10}, 2025},
};
// clang-format on

const EntryRules* rulesFor(int entryYear) {
  auto rules = std::find_if(std::begin(entryRules), std::end(entryRules),
                            [&](const EntryRules& r) { return r.firstYear <= entryYear && entryYear <= r.lastYear; });
  return rules == std::end(entryRules) ? nullptr : rules;
}

}  // namespace

std::optional<CreditRule> mortgageCreditRule(int entryYear, HomeKind kind, bool childRearing, bool earlyPermit) {
  const EntryRules* rules = rulesFor(entryYear);
  auto index = static_cast<std::size_t>(kind);
  if (!rules || index >= rules->byKind.size()) return std::nullopt;
  const Limits& limits = kind == HomeKind::NewOther && earlyPermit ? rules->earlyPermitOther : rules->byKind[index];
  return CreditRule{(childRearing ? limits.childRearing : limits.general) * man, limits.years};
}

std::pair<int, int> mortgageCreditEntryYears() {
  return {std::begin(entryRules)->firstYear, std::prev(std::end(entryRules))->lastYear};
}

std::optional<int> earlyPermitDeadline(int entryYear) {
  const EntryRules* rules = rulesFor(entryYear);
  return rules ? std::optional{rules->permitDeadline} : std::nullopt;
}

}  // namespace nomorika
