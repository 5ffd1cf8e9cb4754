#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "schedule/schedule.h"

// 住宅ローン控除: the yearly tax credit on a mortgage's year-end balance, by
// the rules for the year of moving in, from a repayment schedule.
namespace nomorika {

enum class HomeKind {
  NewCertified,        // 新築・買取再販: 認定長期優良住宅・認定低炭素住宅
  NewZeh,              // 新築・買取再販: ZEH水準省エネ住宅
  NewEnergySaving,     // 新築・買取再販: 省エネ基準適合住宅
  NewOther,            // 新築: その他の住宅
  UsedCertifiedOrZeh,  // 既存: 認定住宅・ZEH水準省エネ住宅
  UsedEnergySaving,    // 既存: 省エネ基準適合住宅
  UsedOther            // 既存: その他の住宅
};
struct CreditRule {
  std::int64_t limit;  // 借入限度額, yen; 0: no credit
  int years;           // 控除期間; 0 when the limit is 0
};
// The rule for moving in during `entryYear` (2024 … 2027); nothing for another year. `childRearing`:
// 子育て世帯・若者夫婦世帯; `earlyPermit`: a 新築 その他の住宅 whose 建築確認 came by the date that the
// year's rules name (credit/rules.cpp). Each flag is ignored where it does not apply.
std::optional<CreditRule> mortgageCreditRule(int entryYear, HomeKind kind, bool childRearing, bool earlyPermit);
// The first and last years of moving in that the rules cover.
std::pair<int, int> mortgageCreditEntryYears();
// The year by whose end a 新築 その他の住宅's 建築確認 is early for moving in during `entryYear`; nothing for a
// year without rules.
std::optional<int> earlyPermitDeadline(int entryYear);

struct TaxCaps {
  std::int64_t incomeTax;      // the year's 所得税 before the credit
  std::int64_t taxableIncome;  // 課税総所得金額等
};
struct CreditYear {
  int year;  // calendar year
  std::int64_t yearEndBalance;
  std::int64_t basis;            // min(balance, price, limit)
  std::int64_t credit;           // basis × 0.7 %, floored to 100 yen; 0 once the credit is lost
  std::int64_t fromIncomeTax;    // with caps: the part taken from 所得税, else = credit
  std::int64_t fromResidentTax;  // with caps: the part taken from 住民税, else 0
  std::int64_t unused;           // with caps: what neither takes, else 0
};
// Year by year, `years` rows of the rule (none when it gives no credit), for a schedule whose first
// payment falls in the month after moving in (`entryMonth`, 1 … 12, of `entryYear`). `price`: 取得対価
// (nothing: not a ceiling; 0 is a ceiling of 0). `caps`: the same every year.
// Refused (nothing): an entry year without rules, a month outside 1 … 12, an add-on schedule, a schedule
// without rows, and a negative price or tax figure.
std::optional<std::vector<CreditYear>> mortgageCredit(const Schedule& schedule, int entryYear, int entryMonth,
                                                      HomeKind kind, bool childRearing, bool earlyPermit,
                                                      std::optional<std::int64_t> price, std::optional<TaxCaps> caps);

}  // namespace nomorika
